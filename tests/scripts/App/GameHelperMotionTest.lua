local Object, Time = Engine.Object, Engine.Time

local resources = useResources {
    ["Assets/Clips/hop.anim"] = [[{"tracks": [
        {"path": "Body", "localPosition": [ [0, [0, 0, 0] ], [1, [0, 4, 0] ] ]}]}]],
    ["Assets/Clips/spin.anim"] = [[{"wrapMode": "Loop", "tracks": [
        {"path": "Body", "localPosition": [ [0, [0, 0, 0] ], [1, [0, 4, 0] ] ]}]}]],
    ["Assets/Clips/flat.anim"] = [[{"tracks": [
        {"path": "Body", "localPosition": [ [0, [0, 1, 0] ] ]}]}]],
    ["Assets/Clips/Frog.controller"] = [[{"states": [
        {"name": "Hop", "clip": "Assets/Clips/hop.anim"},
        {"name": "Spin", "clip": "Assets/Clips/spin.anim"}]}]],
    ["Assets/Units/Frog.prefab"] = [[{"children": [{"name": "Body"}], "components": [
        {"type": "Animator", "controller": "Assets/Clips/Frog.controller"},
        {"type": "Animation", "playAutomatically": false,
         "clips": ["Assets/Clips/hop.anim", "Assets/Clips/spin.anim", "Assets/Clips/flat.anim"]}]}]],
    -- From -5 to 5, and the walker keeps 0.5 from the edges.
    ["Assets/Pond/Bank.Asset"] = [[{"type": "NavMeshData",
        "floors": [ [ [0, 0, 0], [10, 0, 10] ] ]}]],
    ["Assets/Pond/Pond.prefab"] = [[{"components": [
        {"type": "NavMeshSurface", "data": "Assets/Pond/Bank.Asset"}]}]],
}

local function newFrog()
    local frog = resources:LoadGameObject("Assets/Units/Frog.prefab")
    -- Its animator would show its own pose wherever the clips leave off.
    frog:GetComponent(Engine.Animator).enabled = false
    return frog, frog:GetComponent(Engine.Animation), frog.transform:Find("Body")
end

case("clips are found by exact name, and lengths by name or place", function()
    local frog, animation = newFrog()
    equal(GameHelper.GetAnimationState(animation, "spin"), animation:GetState("spin"))
    equal(GameHelper.GetAnimationState(animation, "Spin"), nil)
    local names = GameHelper.GetAnimationNames(animation)
    equal(names.Length, 3)
    equal(names[0] .. names[1] .. names[2], "hopspinflat")

    local animator = frog:GetComponent(Engine.Animator)
    local lengths = { { "hop", 1 }, { "fly", 0 }, { 0, 1 }, { 1, 1 }, { 2, 0 }, { -1, 0 } }
    for _, each in ipairs(lengths) do
        equal(GameHelper.GetAnimationLength(animator, each[1]), each[2])
    end
    Object.DestroyImmediate(frog)
end)

case("at time scale 1 a clip plays in game time", function()
    local frog, animation, body = newFrog()
    GameHelper.PlayAnimation(animation, "hop", false)
    assert(animation:IsPlaying("hop"))
    WaitForSeconds(0.5)
    near(body.localPosition.y, 2, 0.1)
    Object.DestroyImmediate(frog)
end)

case("a paused game plays clips in real time, to their end or round and round", function()
    local _, animation, body = newFrog()
    local _, looping, spinning = newFrog()
    Time.timeScale = 0
    GameHelper.PlayAnimation(animation, "hop", false)
    GameHelper.PlayAnimation(looping, "spin", false)
    waitFrames(25)
    near(body.localPosition.y, 2, 0.1)
    waitFrames(50)
    near(body.localPosition.y, 4)
    near(spinning.localPosition.y, 2, 0.2)

    GameHelper.ResetAni(animation, "hop")
    waitFrames(5)
    near(body.localPosition.y, 0)
    equal(animation:GetState("hop").enabled, false)
    Time.timeScale = 1
end)

-- Each of these used to step for ever, failing every frame.
case("real-time play ends on a destroyed component, an unknown clip or an empty one", function()
    local frog, animation = newFrog()
    local _, flat, flatBody = newFrog()
    Time.timeScale = 0
    GameHelper.PlayAnimation(animation, "hop", false)
    GameHelper.PlayAnimation(animation, "fly", false)
    GameHelper.PlayAnimation(flat, "flat", false)
    waitFrames(2)
    Object.Destroy(frog)
    waitFrames(10)
    equal(flatBody.localPosition.y, 0)
    GameHelper.PlayAnimation(nil, "hop", false)
    GameHelper.ResetAni(flat, "fly")
    Time.timeScale = 1
end)

case("the navigation mesh answers walks, paths and nearest points", function()
    equal(GameHelper.CalculatePath(Vector3(1, 0, 1), Vector3(3, 0, 3)), nil)
    resources:LoadGameObject("Assets/Pond/Pond.prefab")
    local from = Vector3(1, 0, 1)
    equal(GameHelper.RacastNavMesh(from, Vector3(3, 0, 3)), from)
    near(GameHelper.RacastNavMesh(from, Vector3(20, 0, 1)), Vector3(4.5, 0, 1), 0.05)

    local blocked, where = GameHelper.Raycast(from, Vector3(20, 0, 1), nil)
    assert(blocked)
    near(where, Vector3(4.5, 0, 1), 0.05)
    blocked, where = GameHelper.Raycast(from, Vector3(3, 0, 3), nil)
    equal(blocked, false)
    near(where, Vector3(3, 0, 3), 0.05)

    local found, nearest = GameHelper.SamplePosition(Vector3(1, 1, 1), 2, nil)
    assert(found)
    near(nearest, Vector3(1, 0, 1), 0.05)
    equal(GameHelper.SamplePosition(Vector3(1, 50, 1), 2, nil), false)
    raises("no overload for method takes '2' arguments", GameHelper.SamplePosition, from, 2)
    local edge, distance = GameHelper.FindClosestEdge(Vector3(1, 0, 3), nil)
    assert(edge)
    near(distance, 1.5, 0.05)
    equal(GameHelper.CalculatePath(from, Vector3(3, 0, 3)).Length, 2)
end)

case("the grid searches reuse their lists", function()
    -- 5 by 5, with a wall across the middle row but for its last cell.
    local grid = {}
    for i = 0, 24 do
        grid[i + 1] = (i >= 10 and i <= 13) and 0 or 1
    end
    local path = GameHelper.FindPath(grid, 5, 0, 20, 1)
    equal(path[0], 0)
    equal(path[path.Count - 1], 20)
    assert(path.Count > 2)
    local again = GameHelper.FindPath(grid, 5, 0, 4, 1, false)
    assert(rawequal(path, again))
    equal(again.Count, 2)

    local route = GameHelper.GetAStarPath(grid, 0, 20, 5, 5, 1, false)
    equal(route[0], 0)
    equal(route[route.Count - 1], 20)
    grid[15] = 0
    equal(GameHelper.GetAStarPath(grid, 0, 20, 5, 5, 1, false).Count, 0)
    equal(GameHelper.FindPath(grid, 5, 0, 20, 1).Count, 0)
end)
