local Time = Engine.Time

case("waits follow the engine's clocks, and hooks are called", function()
    local calls = {}
    for _, hook in ipairs({ "FixedUpdate", "Update", "LateUpdate" }) do
        _G[hook] = function() calls[#calls + 1] = hook end
    end
    local frame = Time.frameCount
    waitFrames(3)
    WaitForEndOfFrame()
    -- Three frames of 0.02 s hold at least one fixed step of 0.05 s, which comes before the update.
    local order = table.concat(calls, " ")
    assert(order:find("FixedUpdate Update", 1, true), order)
    equal((order:gsub("FixedUpdate ", "")), "LateUpdate Update LateUpdate Update LateUpdate Update LateUpdate")
    FixedUpdate, Update, LateUpdate = nil, nil, nil

    Time.timeScale = 0.5
    WaitForSeconds(0.1)
    equal(Time.frameCount, frame + 13)
    Time.timeScale = 1
end)

case("a native routine is waited for, also one that is over", function()
    local fired = false
    local routine = Engine.SceneObject.New().transform:Invoke(function() fired = true end, 0.1)
    WaitFor(routine)
    assert(fired and routine.isDone)
    local frame = Time.frameCount
    WaitFor(routine)
    equal(Time.frameCount, frame)
end)

case("a stopped coroutine goes no further", function()
    local steps = 0
    local function count()
        while true do
            steps = steps + 1
            WaitForNextFrame()
        end
    end
    StopCoroutine(StartCoroutine(count))
    StartCoroutine(function()
        StopCoroutine(coroutine.running())
        count()
    end)
    waitFrames(3)
    equal(steps, 2)
end)

case("an error ends one coroutine, and is logged with its place", function()
    Test.ExpectError("CoroutinesTest.lua:54: lost\nstack traceback:")
    StartCoroutine(function()
        WaitForNextFrame()
        error("lost")
    end)
    waitFrames(2)

    Test.ExpectError("nested too deeply")
    local function dive() StartCoroutine(dive) end
    dive()
end)
