local SceneObject, Object = Engine.SceneObject, Engine.Object
local spark, arrow, missing = "Assets/Fx/Spark.prefab", "Assets/Fx/Arrow.prefab", "Assets/Fx/Gone.prefab"

local function skill(id, record)
    return "Assets/Art/SkillConfig/" .. id .. ".Asset", '{"type": "SkillDisplayConfig", ' .. record .. "}"
end

local function effects(id, record)
    return "Assets/Art/EffectConfig/" .. id .. ".Asset", '{"type": "EffectDisplayConfig", ' .. record .. "}"
end

local project = {
    [spark] = '{"name": "Spark", "components": [{"type": "ParticleSystem"}]}',
    [arrow] = '{"name": "Arrow"}',
    ["Assets/Units/Hero.controller"] = [[{"parameters": {"cast": "Trigger", "command": "Trigger"},
        "states": [{"name": "Idle"}]}]],
    ["Assets/Units/Hero.prefab"] = [[{"name": "Hero", "children": [{"name": "Body", "components": [
        {"type": "Animator", "controller": "Assets/Units/Hero.controller"}]}]}]],
}
local function author(path, content) project[path] = content end

-- A volley: the caster's trigger and effect, and per target an effect on the target and an arrow
-- that rises by 1 over its flight and bursts into a spark.
author(skill(1001, [["castingAnim": "cast", "commanderAnim": "command",
    "castingEffect": {"effectPath": "Assets/Fx/Spark.prefab", "duration": 0.5},
    "castList": [{"effect": {"effectPath": "Assets/Fx/Spark.prefab", "isPosTarget": true},
                  "hasBullet": true,
                  "bullet": {"bulletPath": "Assets/Fx/Arrow.prefab", "speed": 10,
                             "curve": [ [0, 1], [1, 1] ]}}],
    "hitEffect": [{"effectPath": "Assets/Fx/Spark.prefab"}] ]]))
-- Effects that last until they are stopped.
author(skill(7, [["castList": [{"effect": {"effectPath": "Assets/Fx/Spark.prefab", "duration": -1}}] ]]))
-- Two entries without looks: the callback comes at once, for each.
author(skill(8, [["castList": [{}, {}] ]]))
-- Hit effects only, replayed every second.
author(skill(20, [["nextTurnTime": 1, "hitEffect": [{"effectPath": "Assets/Fx/Spark.prefab",
    "delayTime": 0.15}] ]]))
-- Starts over when done; its hit effect cannot be loaded.
author(skill(30, [["isLoop": true, "hitEffect": [{"effectPath": "Assets/Fx/Gone.prefab",
    "delayTime": 0.5}] ]]))
-- A bullet that cannot be loaded, and one that flies slowly.
author(skill(40, [["castList": [{"hasBullet": true, "bullet": {"bulletPath": "Assets/Fx/Gone.prefab"}}] ]]))
author(skill(41, [["castList": [{"hasBullet": true, "bullet": {"bulletPath": "Assets/Fx/Arrow.prefab",
    "speed": 1}}] ]]))
-- A hit effect that calls back as it fires.
author(skill(9, [["castList": [{}], "hitEffect": [{"effectPath": "Assets/Fx/Spark.prefab"}] ]]))
-- A hit effect of no duration, on an object that nothing else loads, and one where a bullet lands.
author(skill(12, [["castList": [{}], "hitEffect": [{"effectPath": "Assets/Fx/Flash.prefab"}] ]]))
project["Assets/Fx/Flash.prefab"] = '{"name": "Flash"}'
author(skill(13, [["castList": [{"hasBullet": true, "bullet": {"bulletPath": "Assets/Fx/Arrow.prefab",
    "speed": 10}}], "hitEffect": [{"effectPath": "Assets/Fx/Burst.prefab"}] ]]))
project["Assets/Fx/Burst.prefab"] = '{"name": "Burst"}'
-- Skill ids that mark uncounted timelines.
author(skill(0, [["castList": [{"effect": {"effectPath": "Assets/Fx/Spark.prefab", "duration": -1}}] ]]))
author(effects(50, [["effectList": [{"effectPath": "Assets/Fx/Glow.prefab", "duration": 0.15}] ]]))
project["Assets/Fx/Glow.prefab"] = '{"name": "Glow"}'
author(effects(1001, [["effectList": [{"effectPath": "Assets/Fx/Spark.prefab", "duration": 0.15,
    "position": [0, 1, 0]}] ]]))
-- The same number names a skill and an effect group apart.
author(effects(8, [["effectList": [] ]]))

local resources = useResources(project)
-- Each load of the missing object says so.
Test.ExpectWarning("by path:Assets/Fx/Gone.prefab", -1)

local unit = placeObject

-- Ticks `manager` until `condition` holds, a frame between ticks so that loads can arrive.
local function tickUntil(manager, condition)
    local ticks = 0
    while not condition() do
        manager:FixedUpdate()
        ticks = ticks + 1
        assert(ticks < 400, "never happened")
        WaitForNextFrame()
    end
    return ticks
end

local function ticks(manager, count)
    for _ = 1, count do
        manager:FixedUpdate()
    end
end

-- Ticks `manager` `count` times, counting on `clock`.
local function run(manager, count, clock)
    for _ = 1, count do
        clock.tick = clock.tick + 1
        manager:FixedUpdate()
    end
end

-- Records the targets that a callback hears of, and on which tick of `clock`.
local function recorder(clock)
    local heard = { at = {} }
    return heard, function(target)
        heard[#heard + 1] = target
        heard.at[#heard] = clock and clock.tick
    end
end

-- Casts skill `id` on one new target until the limit refuses it; gives the ids.
local function castUntilRefused(manager, id)
    local ids = {}
    repeat
        ids[#ids + 1] = manager:CastSkill(id, unit("Caster"), nil, unit("Foe"))
    until ids[#ids] == "" or #ids > 10
    return ids
end


case("a volley triggers the animators, plays the effects and flies an arrow along its curve", function()
    local manager = SkillManager.New()
    local hero, chief = resources:LoadGameObject("Assets/Units/Hero.prefab"), resources:LoadGameObject("Assets/Units/Hero.prefab")
    local animators = { hero:GetComponentInChildren(Engine.Animator), chief:GetComponentInChildren(Engine.Animator) }
    for _, animator in ipairs(animators) do animator.enabled = false end
    local foe = unit("Foe", Vector3(0, 0, 2))
    local heard, heardBy = recorder()
    equal(manager:CastSkill(1001, hero.transform, chief.transform, foe, heardBy), "1")
    equal(#heard, 0)

    manager:FixedUpdate()
    assert(animators[1]:GetBool("cast") and animators[2]:GetBool("command"))
    assert(not animators[1]:GetBool("command"))
    local flying
    tickUntil(manager, function()
        flying = SceneObject.Find("Arrow")
        return flying
    end)
    -- It arrived between ticks, at its launch point; each step takes it a quarter of the way,
    -- raised by its curve.
    near(flying.transform.position, Vector3.zero)
    manager:FixedUpdate()
    near(flying.transform.position, Vector3(0, 1, 0.5))
    manager:FixedUpdate()
    near(flying.transform.position, Vector3(0, 1, 1))
    local effect = SceneObject.Find("Spark")
    assert(effect and effect.activeSelf)

    tickUntil(manager, function() return #heard > 0 end)
    equal(#heard, 1)
    equal(heard[1], foe)
    ticks(manager, 20)
    equal(#heard, 1)
end)

case("an effect of no duration is drawn by a frame, whether it loads late or comes from the pool", function()
    local manager = SkillManager.New()
    -- Ticked once a frame, as the fixed step does; a frame draws what its tick left.
    local function shownByAFrame(target, name)
        for _ = 1, 400 do
            manager:FixedUpdate()
            local shown = target:Find(name)
            if shown and shown.gameObject.activeSelf then
                return shown.gameObject
            end
            WaitForNextFrame()
        end
    end
    for _, from in ipairs({ "the loader", "the pool" }) do
        for _, cast in ipairs({ { skill = 12, effect = "Flash" }, { skill = 13, effect = "Burst" } }) do
            local foe = unit("Foe", Vector3(0, 0, 1))
            manager:CastSkill(cast.skill, unit("Caster"), nil, foe)
            local shown = shownByAFrame(foe, cast.effect)
            assert(shown, cast.effect .. " never shown, from " .. from)
            waitFrames(2)
            manager:FixedUpdate()
            assert(not shown.activeSelf, cast.effect .. " kept, from " .. from)
        end
    end
end)

case("each target of a group is hit once per cast entry", function()
    local manager, foes = SkillManager.New(), { unit("A", Vector3(1, 0, 0)), unit("B", Vector3(-1, 0, 0)) }
    local heard, heardBy = recorder()
    manager:CastSkillGroup(1001, unit("Caster"), nil, foes, heardBy)
    tickUntil(manager, function() return #heard == 2 end)
    assert(heard[1] ~= heard[2] and (heard[1] == foes[1] or heard[1] == foes[2]))

    manager:CastSkillGroup(8, unit("Caster"), nil, { foes[1], foes[2], unit("C") }, heardBy)
    equal(#heard, 8)
    -- Effect group 8 is another record than skill 8: a target is heard of once.
    manager:CastEffect(8, foes[1], Vector3.zero, 0, heardBy)
    equal(#heard, 9)
end)

case("the limit refuses with an empty id and calls back; a refused or unknown cast costs no id", function()
    local manager = SkillManager.New()
    manager:SetSkillLimit(2)
    local first, second, refused = unpack(castUntilRefused(manager, 7))
    equal(first .. " " .. second .. " [" .. refused .. "]", "1 2 []")
    local heard, heardBy = recorder()
    equal(manager:CastSkillGroup(7, unit("Caster"), nil, { unit("A"), unit("B") }, heardBy), "")
    equal(#heard, 2)

    Test.ExpectWarning("Can not find asset bundle path in resource map by path:Assets/Art/SkillConfig/404.Asset")
    equal(manager:CastSkill(404, unit("Caster"), nil, unit("Foe")), nil)
    equal(manager:CastSkillHitGroup(404, { unit("Foe") }), nil)
    Test.ExpectWarning("EffectConfig/404.Asset")
    equal(manager:CastEffectByPos(404, Vector3.zero, Vector3.zero, 0), nil)

    -- Endless effects end only when stopped; the count is released a tick after they end.
    manager:StopSkill("1")
    manager:StopSkill("")
    manager:StopSkill("no such id")
    manager:FixedUpdate()
    equal(manager:CastSkill(7, unit("Caster"), nil, unit("Foe")), "")
    manager:FixedUpdate()
    equal(manager:CastSkill(7, unit("Caster"), nil, unit("Foe")), "3")
    manager:StopSkill("2")
    manager:StopSkill("3")
    ticks(manager, 2)
end)

case("a periodic timeline replays by its period and a looping one when done, until stopped", function()
    local manager, clock = SkillManager.New(), { tick = 0 }
    local periodic, heardPeriodic = recorder(clock)
    local looping, heardLooping = recorder(clock)
    local foe = unit("Foe")
    -- 0.15 s takes 4 ticks, and a period of 1 s 20.
    local everySecond = manager:CastSkillHitGroup(20, { foe }, Vector3.zero, 0.15, heardPeriodic)
    local whenDone = manager:CastSkillHitGroup(30, { foe }, Vector3.zero, 0, heardLooping)
    for _ = 1, 50 do
        run(manager, 1, clock)
        WaitForNextFrame()
    end
    equal(table.concat(periodic.at, " "), "4 24 44")
    -- It waits only its own delay, 0.5 s, after each round.
    equal(table.concat(looping.at, " "), "1 11 21 31 41")

    manager:StopSkill(everySecond)
    manager:StopSkill(whenDone)
    run(manager, 50, clock)
    equal(#periodic + #looping, 8)
end)

case("pausing holds every countdown; a cast while paused calls back at once and starts after", function()
    local manager, clock = SkillManager.New(), { tick = 0 }
    local heard, heardBy = recorder(clock)
    manager:Pause(true)
    manager:Pause(true)
    manager:CastEffect(1001, unit("Foe"), Vector3.zero, 0, heardBy)
    equal(#heard, 1)
    manager:CastSkillHitGroup(20, { unit("Foe") }, Vector3.zero, 0.15, heardBy)
    run(manager, 10, clock)
    equal(#heard, 1)
    manager:SwitchPause()
    run(manager, 4, clock)
    equal(table.concat(heard.at, " "), "0 14")
    manager:SwitchPause()
    run(manager, 40, clock)
    equal(#heard, 2)
end)

case("pausing also holds the particles of what the timelines spawned", function()
    local manager = SkillManager.New()
    local caster = unit("Caster", Vector3(9, 0, 9))
    local id = manager:CastSkill(7, caster, nil, unit("Foe"))
    local spark
    -- Earlier cases leave sparks of their own about.
    tickUntil(manager, function()
        spark = caster:Find("Spark")
        spark = spark and spark.gameObject
        return spark and spark.transform.position.x == 9
    end)
    local particles = spark:GetComponent(Engine.ParticleSystem)
    manager:Pause(true)
    assert(particles.isPaused)
    manager:Pause(false)
    assert(particles.isPlaying and not particles.isPaused)
    manager:StopSkill(id)
    manager:FixedUpdate()
    assert(not spark.activeSelf)
end)

case("a slow bullet flies its capped time in a straight line, and a stop takes it back unlanded", function()
    local manager = SkillManager.New()
    local heard, heardBy = recorder()
    local id = manager:CastSkill(41, unit("Caster"), nil, unit("Foe", Vector3(0, 0, 30)), heardBy)
    local arrow
    tickUntil(manager, function()
        arrow = SceneObject.Find("Arrow")
        return arrow
    end)
    -- Capped at 10 s, it covers the 30 units at 3 a second; no curve is no height.
    local start = arrow.transform.position
    ticks(manager, 100)
    near(arrow.transform.position, start + Vector3(0, 0, 15), 1e-3)
    manager:StopSkill(id)
    manager:FixedUpdate()
    assert(not arrow.activeSelf)
    manager:FixedUpdate()
    ticks(manager, 150)
    equal(#heard, 0)
end)

case("a failing hit callback is logged, and its effect caster and its bullet still finish", function()
    Test.ExpectError("boom", 2)
    local manager = SkillManager.New()
    manager:SetSkillLimit(1)
    local function fail() error("boom") end
    local function ended(id)
        return function() return manager:CastSkill(id, unit("Caster"), nil, unit("Foe", Vector3(0, 0, 1))) ~= "" end
    end
    manager:CastSkill(9, unit("Caster"), nil, unit("Foe"), fail)
    tickUntil(manager, ended(9))
    manager:CastSkill(1001, unit("Caster"), nil, unit("Foe", Vector3(0, 0, 1)), fail)
    tickUntil(manager, ended(1001))
end)

case("a bullet that cannot be loaded ends its timeline, and ids of 0 and below are not counted", function()
    local manager = SkillManager.New()
    manager:SetSkillLimit(1)
    equal(manager:CastSkill(40, unit("Caster"), nil, unit("Foe", Vector3.one)), "1")
    ticks(manager, 2)
    equal(manager:CastSkill(40, unit("Caster"), nil, unit("Foe", Vector3.one)), "2")
    local first, second = manager:CastSkill(0, unit("Caster"), nil, unit("Foe")), manager:CastSkill(0, unit("Caster"), nil, unit("Foe"))
    equal(first .. " " .. second, "3 4")
    manager:StopSkill(first)
    manager:StopSkill(second)
    ticks(manager, 2)
end)

case("a reused effect keeps its scale on a scaled target, and one whose target has gone is skipped", function()
    local manager = SkillManager.New()
    local giant = unit("Giant", Vector3(3, 0, 0))
    giant.localScale = Vector3(2, 2, 2)
    for _ = 1, 3 do
        manager:CastEffect(50, giant, Vector3.zero, 0, nil)
        local glow
        tickUntil(manager, function()
            glow = SceneObject.Find("Glow")
            return glow
        end)
        equal(glow.transform.parent, giant)
        near(glow.transform.lossyScale, Vector3(2, 2, 2))
        tickUntil(manager, function() return not glow.activeSelf end)
    end

    local heard, heardBy = recorder()
    local gone = unit("Gone", Vector3(5, 0, 5))
    manager:CastEffect(50, gone, Vector3.zero, 0, heardBy)
    equal(heard[1], gone)
    Object.DestroyImmediate(gone.gameObject)
    for _ = 1, 10 do
        manager:FixedUpdate()
        WaitForNextFrame()
        equal(SceneObject.Find("Glow"), nil)
    end
end)

case("a callback may cast, stop and tick during a tick", function()
    local manager, clock = SkillManager.New(), { tick = 0 }
    local nested, heardNested = recorder(clock)
    local outer = {}
    local id
    id = manager:CastSkillHitGroup(20, { unit("Foe") }, Vector3.zero, 0.15, function()
        outer[#outer + 1] = clock.tick
        manager:FixedUpdate()
        manager:CastSkillHitGroup(20, { unit("Foe") }, Vector3.zero, 0.15, heardNested)
        manager:StopSkill(id)
    end)
    run(manager, 30, clock)
    -- The timeline cast in tick 4 starts counting in tick 5; the nested tick was dropped.
    equal(table.concat(outer, " "), "4")
    equal(table.concat(nested.at, " "), "8 28")
end)

case("a manager of its own is ticked from the fixed step only once it is started", function()
    local manager = SkillManager.New()
    local heard, heardBy = recorder()
    manager:CastSkillHitGroup(20, { unit("Foe") }, Vector3.zero, 0, heardBy)
    waitFrames(10)
    equal(#heard, 0)
    manager:Init()
    waitUntil(function() return #heard > 0 end)
end)

case("scripts reach the published surface", function()
    local manager = SkillManager.GetInstance()
    equal(SkillManager.BulletMaxTime, 10)
    equal(manager.BulletMaxTime, 10)
    local heard, self = {}, {}
    local callback = SkillManager.OnDamageCall(function(me, target) heard[#heard + 1] = me == self and target end, self)
    local foe = unit("Foe")
    manager:CastSkill(8, unit("Caster"), nil, foe, callback)
    equal(heard[1], foe)
    equal(#heard, 2)
    raises("invalid arguments to method: SkillManager.PreCastSkillGroup",
        manager.PreCastSkillGroup, manager, 8, foe, nil, { foe }, Vector3.zero)
    raises("invalid arguments to method: SkillManager.PlayEffect",
        manager.PlayEffect, manager, nil, Vector3.zero, Vector3.zero, function() end)
    manager:PlayEffect(nil, nil, Vector3.zero, nil)

    local timeLine = SkillTimeLine.New()
    equal(timeLine:Check(), false)
    timeLine.totalTime = 1
    equal(timeLine.totalTime, 1)
    assert(not pcall(SkillManager.New, 1))
end)
