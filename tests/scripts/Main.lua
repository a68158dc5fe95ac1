-- What the Lua tests are written with. A file named *Test.lua is one test in an application of its own; its
-- cases run in order, in a coroutine, so they can wait. A frame lasts 0.02 s. `Test` (see
-- tests/LuaWarps/ScriptHost.cpp) announces warnings and errors, and knows the directories.
local cases, done = {}, false

function Main() end
LuaGame = { OnApplicationQuit = function() end }
-- Letter and function keys reach this from every frame of the host.
CustomKeyEvent = { OnCustomKeyDown = function() end }

function case(name, body)
    cases[#cases + 1] = { name = name, body = body }
end

function equal(actual, expected)
    if actual ~= expected then
        error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2)
    end
end

-- For numbers and vector values.
function near(actual, expected, tolerance)
    local difference = actual - expected
    difference = type(difference) == "number" and math.abs(difference) or difference.magnitude
    if not (difference <= (tolerance or 1e-4)) then
        error(("expected about %s, got %s"):format(tostring(expected), tostring(actual)), 2)
    end
end

-- `body(...)` must raise an error whose text contains `part`.
function raises(part, body, ...)
    local ok, problem = pcall(body, ...)
    if ok or not tostring(problem):find(part, 1, true) then
        error(("expected an error with '%s', got %s"):format(part, ok and "none" or problem), 2)
    end
end

-- The items of a native list, joined by spaces.
function items(list)
    local seen = {}
    for i = 0, list.Count - 1 do
        seen[#seen + 1] = list[i]
    end
    return table.concat(seen, " ")
end

-- A new scene object at `position`, the origin by default; gives its transform.
function placeObject(name, position)
    local object = Engine.SceneObject.New(name)
    object.transform.position = position or Vector3.zero
    return object.transform
end

-- The colour that this frame shows, through `camera`, at a point of the world.
function colorAt(camera, x, y)
    WaitForEndOfFrame()
    local point, pixel = camera:WorldToScreenPoint(Vector3(x, y, 0)), Engine.Texture2D.New(1, 1)
    pixel:ReadPixels(Engine.Rect.New(point.x, point.y, 1, 1))
    return pixel:GetPixel(0, 0)
end

function waitFrames(count)
    for _ = 1, count or 1 do
        WaitForNextFrame()
    end
end

-- For work on other threads. The test fails when it is not over within a minute.
function waitUntil(condition)
    while not condition() do
        WaitForNextFrame()
    end
end

-- Packs `{ ["Assets/Hero.prefab"] = "{}", ... }` and gives the ResourceHelper that loads from it.
function useResources(project)
    local paths, contents = {}, {}
    for path, content in pairs(project) do
        paths[#paths + 1], contents[#contents + 1] = path, content
    end
    return Test.UseResources(paths, contents)
end

function RunCases()
    assert(#cases > 0, "the file has no case")
    StartCoroutine(function()
        WaitForNextFrame()
        for _, each in ipairs(cases) do
            local ok, problem = xpcall(each.body, debug.traceback)
            if not ok then
                Test.Fail(each.name .. ": " .. tostring(problem))
            end
        end
        done = true
    end)
end

function AreCasesDone()
    return done
end
