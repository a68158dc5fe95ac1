local Object, SceneObject, Time = Engine.Object, Engine.SceneObject, Engine.Time
local tile, tree, rock, sheet = "Assets/Map/Tile.prefab", "Assets/Map/Tree.prefab", "Assets/Map/Rock.prefab",
    "Assets/Art/sheet.png"
useResources {
    [tile] = '{"components": [{"type": "SpriteRenderer", "sprite": "Assets/Art/sheet.png#walk"}]}',
    [tree] = '{"children": [{"name": "Leaves", "components": [{"type": "SpriteRenderer", "sprite": "Assets/Art/sheet.png#run"}]}]}',
    [rock] = '{}',
    [sheet] = Test.Png(8, 8),
    [sheet .. ".json"] = '{"sprites": [{"name": "walk", "rect": [0, 0, 4, 8]}, {"name": "run"}]}',
}
local parked = Vector3(10000, 10000, 10000)

local function newView(...)
    local view = SceneObject.New("View"):AddComponent(SceneViewBase)
    for _, path in ipairs({ ... }) do
        view:AddPreload(path)
    end
    return view
end

-- Requests for `path` that note the frame and the instance that each callback gets.
local function request(view, path, count, calls, onCall)
    for i = 1, count do
        view:InstantiateAsync(path, function(instance)
            calls[#calls + 1] = { i = i, frame = Time.frameCount, instance = instance }
            if onCall then
                onCall(i, instance)
            end
        end)
    end
end

case("an instance goes back to its pool and comes out again as it was left", function()
    local view = newView()
    equal(view.OneFrameInstantiateCount, 10)
    equal(view.GCTimeS, 600)
    equal(view:AddPreload(tile), true)
    equal(view:AddPreload(tile), false)
    equal(view:GetPrefab(tile).name, "Tile")

    local a = view:Instantiate(tile, Vector3(1, 2, 3), Quaternion.Euler(0, 90, 0), Vector3(2, 2, 2))
    near(a.transform.position, Vector3(1, 2, 3))
    near(a.transform.eulerAngles, Vector3(0, 90, 0))
    view:Release(tile, a)
    equal(a.transform.parent, view.transform)
    near(a.transform.position, parked)

    -- Zero arguments are left out: the instance keeps its pose from before.
    equal(view:Instantiate(tile), a)
    equal(a.transform.parent, nil)
    near(a.transform.position, parked)
    near(a.transform.localScale, Vector3(2, 2, 2))
    view:Release(tile, a)

    local parent = SceneObject.New("Parent").transform
    parent.position = Vector3(5, 0, 0)
    parent.eulerAngles = Vector3(0, 30, 0)
    equal(view:Instantiate(tile, Vector3(1, 0, 0), Quaternion.Euler(0, 90, 0), Vector3.zero, parent), a)
    equal(a.transform.parent, parent)
    near(a.transform.localPosition, Vector3(1, 0, 0))
    near(a.transform.localEulerAngles, Vector3(0, 90, 0))
    view:Release(tile, a)
    view:Instantiate(tile, Vector3.zero, Quaternion.Euler(0, 90, 0), Vector3.zero, parent, true)
    near(a.transform.eulerAngles, Vector3(0, 90, 0))

    local other = view:Instantiate(tile)
    assert(other ~= a)
    view:AddPreload(tree)
    view:ChangeSpriteByPath(other, tree)
    equal(other:GetComponent(Engine.SpriteRenderer).sprite.name, "run")
    Test.ExpectWarning("ChangeSprite obj null")
    view:ChangeSprite(nil, view:GetPrefab(tree))
    view:ChageShader(-1, other)
    view:ChageShader(0, other, true)
end)

case("what was not preloaded, or failed to, gives nil and errors", function()
    local view = newView()
    Test.ExpectError("call Instantiate: " .. tile .. "  should preload(call AddPreload()) first!!")
    equal(view:Instantiate(tile), nil)
    local got = false
    view:InstantiateAsync(tile, function(instance) got = instance == nil end)
    assert(got)

    Test.ExpectWarning("Assets/Map/Gone.prefab")
    Test.ExpectError("Load:Assets/Map/Gone.prefab  Failed!!")
    equal(view:AddPreload("Assets/Map/Gone.prefab"), true)
    equal(view:AddPreload("Assets/Map/Gone.prefab"), false)
    Test.ExpectError("call Instantiate: Assets/Map/Gone.prefab  get null!!")
    equal(view:Instantiate("Assets/Map/Gone.prefab"), nil)

    local stray = SceneObject.New("Stray")
    Test.ExpectError("call Release: Assets/Map/Gone.prefab  but not preload please (call AddPreload()) first!!")
    view:Release("Assets/Map/Gone.prefab", stray)
    Test.ExpectError("release " .. tile .. " is null!!")
    view:Release(tile, nil)
    waitFrames()
    assert(not Object.IsAlive(stray))
    raises("invalid arguments to method: SceneViewBase.AddPreload", view.AddPreload, view, tile, 1, 2)
end)

case("twenty-five queued requests are served ten a frame, in the order of the calls", function()
    local view, calls = newView(tile), {}
    request(view, tile, 25, calls)
    equal(#calls, 0)
    waitFrames(4)
    equal(#calls, 25)
    for i, call in ipairs(calls) do
        equal(call.i, i)
        equal(call.frame - calls[1].frame, math.floor((i - 1) / 10))
        equal(call.instance.name, "Tile")
    end

    -- A parked instance is handed out at once, and a request without a callback takes none.
    view:Release(tile, calls[25].instance)
    view:InstantiateAsync(tile, nil)
    local now
    view:InstantiateAsync(tile, function(instance) now = instance end)
    equal(now, calls[25].instance)
end)

case("the preload tells its callback after every path, and waits a frame after each new one", function()
    local view, calls = newView(tree), {}
    local start = Time.frameCount
    view:BeginPreload({ tile, tree, tile, rock }, function(count) calls[#calls + 1] = { count, Time.frameCount - start } end)
    equal(#calls, 1)
    waitFrames(3)
    local seen = {}
    for _, call in ipairs(calls) do
        seen[#seen + 1] = call[1] .. "@" .. call[2]
    end
    equal(table.concat(seen, " "), "1@0 2@1 3@1 4@1")
    assert(view:GetPrefab(rock))
    view:BeginPreload({ rock }, nil)
end)

case("a second release of one instance is ignored, so that two callers never share it", function()
    local view = newView(tile)
    local a = view:Instantiate(tile)
    view:Release(tile, a)
    Test.ExpectWarning("call Release: " .. tile .. "  Tile is released already")
    view:Release(tile, a)
    local first, second = view:Instantiate(tile), view:Instantiate(tile)
    equal(first, a)
    assert(second ~= a)
end)

case("requests queued when the templates are released get nil; new templates park under the view", function()
    local view, calls = newView(tile), {}
    local kept = view:Instantiate(tile)
    request(view, tile, 3, calls)
    local waiting = view:Instantiate(tile)
    view:Release(tile, waiting)
    view:ReleasePreload()
    equal(view:GetPrefab(tile), nil)
    waitFrames(2)
    equal(#calls, 3)
    for _, call in ipairs(calls) do
        equal(call.instance, nil)
    end
    assert(not Object.IsAlive(waiting))
    assert(Object.IsAlive(kept))

    view:AddPreload(tile)
    view:Release(tile, kept)
    equal(kept.transform.parent, view.transform)
end)

case("a callback may release, queue, release the templates or end the view while the queue is served", function()
    local view, calls, later = newView(tile), {}, {}
    request(view, tile, 12, calls, function(i, instance)
        if i == 1 then
            view:Release(tile, instance)
            request(view, tile, 1, later)
        elseif i == 2 then
            view:ReleasePreload()
        end
    end)
    waitFrames(3)
    equal(#calls, 12)
    equal(later[1].instance, calls[1].instance)
    assert(calls[2].instance)
    for i = 3, 12 do
        equal(calls[i].instance, nil)
    end

    local ended = {}
    view:AddPreload(tile)
    request(view, tile, 3, ended, function() Object.DestroyImmediate(view.gameObject) end)
    waitFrames(2)
    equal(#ended, 1)
end)

case("the markers read what they were given", function()
    local node = SceneObject.New("Marker")
    equal(node:AddComponent(PlacePointInfo).AutoMatchType, 7)
    local tag = node:AddComponent(NodeTag)
    tag.id, tag.type = "gate", 3
    equal(node:GetComponent(NodeTag).id .. node:GetComponent(NodeTag).type, "gate3")
end)

RunCases()
