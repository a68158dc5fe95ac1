local SceneObject, Object = Engine.SceneObject, Engine.Object

local resources = useResources {
    ["Assets/Clips/Idle.anim"] = [[{"tracks": [
        {"path": "Body", "localPosition": [ [0, [0, 0, 0] ], [1.5, [0, 3, 0] ] ]}]}]],
    ["Assets/Clips/Attack.anim"] = [[{"tracks": [
        {"path": "Body", "localPosition": [ [0, [0, 0, 0] ], [0.5, [1, 0, 0] ] ]}]}]],
    ["Assets/Clips/Unit.controller"] = [[{"states": [
        {"name": "Idle", "clip": "Assets/Clips/Idle.anim"},
        {"name": "Attack", "clip": "Assets/Clips/Attack.anim"}]}]],
    ["Assets/Units/Unit.prefab"] = [[{"components": [
            {"type": "StepDrivenAnimatorController", "stateLengthArray": [
                {"Name": "Attack", "Length": 3}, {"Name": "Idle", "Length": 9},
                {"Name": "Attack", "Length": 2}]}],
        "children": [{"name": "Model", "active": false, "components": [
            {"type": "Animator", "controller": "Assets/Clips/Unit.controller", "cullingMode": "CullCompletely"}],
            "children": [{"name": "Body"}]}]}]],
    ["Assets/Units/Plain.prefab"] = [[{"components": [
            {"type": "Animator", "controller": "Assets/Clips/Unit.controller", "cullingMode": "CullUpdateTransforms"},
            {"type": "StepDrivenAnimatorController"}],
        "children": [{"name": "Body"}]}]],
    ["Assets/Fx/Burst.prefab"] = [[{"components": [
            {"type": "ParticleSystem", "playOnAwake": false, "emissionRate": 100, "startLifetime": 100},
            {"type": "StepDrivenParticleSystemController"}],
        "children": [
            {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                "emissionRate": 100, "startLifetime": 100}]},
            {"name": "Smoke", "active": false, "components": [{"type": "ParticleSystem"}]}]}]],
}

local function unit(path)
    local object = resources:LoadGameObject(path)
    local body = object.transform:Find("Body") or object.transform:Find("Model/Body")
    return object, object:GetComponent(StepDrivenAnimatorController), body
end

case("the animator is held still at wake-up, and moves only by steps", function()
    local object, controller, body = unit("Assets/Units/Unit.prefab")
    local animator = controller.animator
    -- Found on an inactive child, switched to animate unseen, and disabled.
    equal(animator.gameObject.name, "Model")
    equal(animator.enabled, false)
    equal(animator.cullingMode, Engine.AnimatorCullingMode.AlwaysAnimate)
    local _, plain = unit("Assets/Units/Plain.prefab")
    equal(plain.animator.enabled, false)
    equal(plain.animator.cullingMode, Engine.AnimatorCullingMode.CullUpdateTransforms)

    animator.gameObject:SetActive(true)
    controller:Play("Idle")
    waitFrames(3)
    equal(body.localPosition, Vector3.zero)
    -- Through the base class's table, the animator's own step runs.
    StepDrivenController.OnUpdate(controller, 0.75)
    near(body.localPosition.y, 1.5)
    waitFrames(2)
    near(body.localPosition.y, 1.5)
    Object.Destroy(object)
end)

case("state lengths come from the array, the later of two names first, else from the clips", function()
    local object, controller = unit("Assets/Units/Unit.prefab")
    equal(controller:GetStateLength("Attack"), 2)
    equal(controller:GetStateLength("Idle"), 9)
    equal(controller:GetStateLength("Missing"), 0)
    -- Read once: a later array is not seen.
    controller.stateLengthArray = nil
    equal(controller.stateLengthArray.Length, 0)
    equal(controller:GetStateLength("Attack"), 2)
    local _, plain = unit("Assets/Units/Plain.prefab")
    equal(plain:GetStateLength("Idle"), 1.5)
    equal(plain:GetStateLength("Attack"), 0.5)
    equal(plain:GetStateLength("Missing"), 0)
    Object.Destroy(object)
end)

case("a timed play sets the speed at which the state lasts its time; zero holds it", function()
    local object, controller = unit("Assets/Units/Unit.prefab")
    local animator = controller.animator
    for _, each in ipairs {
        { "Attack", 0.5, 4 }, { "Attack", 0, 0.001 }, { "Attack", -1, 1 }, { "Idle", 3, 3 },
        { "Attack", 0 / 0, 1 }, { "Idle", 1 / 0, 0 },
    } do
        controller:Play(each[1], each[2])
        near(animator.speed, each[3], 1e-6)
        assert(animator:GetCurrentStateInfo():IsName(each[1]), each[1])
    end
    controller:Play("Idle", 0)
    controller:Play("Attack")
    equal(animator.speed, 1)
    assert(animator:GetCurrentStateInfo():IsName("Attack"))
    Object.Destroy(object)
end)

case("setting the current state's speed stretches it, and zero rushes it", function()
    local _, controller = unit("Assets/Units/Plain.prefab")
    local animator = controller.animator
    controller:Play("Idle")
    controller:SetCurStateSpeed("Idle", 0)
    near(animator.speed, 1500, 1e-2)
    controller:SetCurStateSpeed("Idle", 3)
    near(animator.speed, 0.5)
    -- Another state is current: nothing changes.
    controller:SetCurStateSpeed("Attack", 0)
    near(animator.speed, 0.5)
end)

case("without an animator every operation does nothing", function()
    local controller = SceneObject.New("Bare"):AddComponent(StepDrivenAnimatorController)
    equal(controller.animator, nil)
    controller:OnUpdate(1)
    controller:Play("Idle")
    controller:Play("Idle", 2)
    controller:SetCurStateSpeed("Idle", 0)
    equal(controller:GetStateLength("Idle"), 0)

    local object, held = unit("Assets/Units/Unit.prefab")
    Object.DestroyImmediate(held.animator)
    held:OnUpdate(0.1)
    held:Play("Idle", 1)
    equal(held:GetStateLength("Attack"), 2)
    equal(held:GetStateLength("Idle"), 9)
    Object.Destroy(object)
end)

case("particles move only by steps, at the controller's speed, and listeners hear each", function()
    local burst = resources:LoadGameObject("Assets/Fx/Burst.prefab")
    local controller = burst:GetComponent(StepDrivenParticleSystemController)
    local systems = controller.particleSystems
    equal(systems.Length, 3)
    equal(systems[0].gameObject, burst)
    equal(systems[2].gameObject.name, "Smoke")
    local main, sparks = systems[0], systems[1]

    local heard = {}
    local function hear(self, dt) heard[#heard + 1] = self.name .. " " .. dt end
    local first, second = { name = "first" }, { name = "second" }
    controller:RegUpdateEvent(Lang.Action_float(hear, first))
    controller:RegUpdateEvent(Lang.Action_float(hear, second))
    -- The same function and self again moves to the end.
    controller:RegUpdateEvent(Lang.Action_float(hear, first))

    controller:OnUpdate(0.25)
    controller:OnUpdate(0.25)
    equal(table.concat(heard, ", "), "second 0.25, first 0.25, second 0.25, first 0.25")
    local emitted = main.particleCount
    near(emitted, 50, 1)
    equal(sparks.particleCount, emitted)
    waitFrames(3)
    equal(main.particleCount, emitted)
    assert(main.isPaused)

    controller.speed = 2
    StepDrivenController.OnUpdate(controller, 0.125)
    near(main.particleCount - emitted, 25, 1)
    equal(sparks.simulationSpeed, 2)
    equal(systems[2].simulationSpeed, 2)
    equal(controller.effectLength, 1)
    Object.Destroy(burst)
end)

case("a listener that registers or destroys during a step: the step goes on as it began", function()
    local controller = SceneObject.New("Fx"):AddComponent(StepDrivenParticleSystemController)
    equal(controller.particleSystems.Length, 0)
    local heard = {}
    local function late() heard[#heard + 1] = "late" end
    controller:RegUpdateEvent(function()
        heard[#heard + 1] = "early"
        controller:RegUpdateEvent(late)
    end)
    controller:OnUpdate(0.02)
    equal(table.concat(heard, " "), "early")
    controller:OnUpdate(0.02)
    equal(table.concat(heard, " "), "early early late")

    -- One that ends the controller: those after it hear nothing more.
    local doomed = SceneObject.New("Doomed"):AddComponent(StepDrivenParticleSystemController)
    heard = {}
    doomed:RegUpdateEvent(function() Object.DestroyImmediate(doomed) end)
    doomed:RegUpdateEvent(late)
    doomed:OnUpdate(0.02)
    equal(#heard, 0)
    equal(Object.IsAlive(doomed), false)
end)

case("the speed sync copies the animator's speed to its effects each frame", function()
    local _, animatorController = unit("Assets/Units/Plain.prefab")
    local sync = SceneObject.New("Sync"):AddComponent(EffectSyncAnimatorSpeed)
    equal(sync.particleCtrls.Count, 0)
    local one = SceneObject.New("One"):AddComponent(StepDrivenParticleSystemController)
    local two = SceneObject.New("Two"):AddComponent(StepDrivenParticleSystemController)
    sync:AddParticleCtrl(one)
    sync:AddParticleCtrl(two)
    sync:AddParticleCtrl(one)
    sync:AddParticleCtrl(nil)
    equal(sync.particleCtrls.Count, 4)

    -- No source yet: nothing is set.
    waitFrames(1)
    equal(one.speed, 1)
    sync.animatorCtrl = animatorController
    animatorController:Play("Idle", 0.5)
    equal(one.speed, 1)
    waitFrames(1)
    near(one.speed, 3)
    near(two.speed, 3)

    -- Dead entries, a missing list and a missing source are passed by.
    Object.DestroyImmediate(two)
    animatorController:Play("Idle")
    waitFrames(1)
    equal(one.speed, 1)
    sync.particleCtrls = nil
    animatorController:Play("Idle", 0)
    waitFrames(1)
    equal(one.speed, 1)
    sync:AddParticleCtrl(one)
    waitFrames(1)
    near(one.speed, 0.001)
    Object.DestroyImmediate(animatorController.animator)
    waitFrames(1)
    sync.animatorCtrl = nil
    waitFrames(1)
    near(one.speed, 0.001)
end)

case("nil fields and wild steps do nothing worse than nothing", function()
    local burst = resources:LoadGameObject("Assets/Fx/Burst.prefab")
    local controller = burst:GetComponent(StepDrivenParticleSystemController)
    local main = controller.particleSystems[0]
    controller.speed = 0 / 0
    for _, dt in ipairs { 0 / 0, -1, 0, 1 / 0 } do
        controller:OnUpdate(dt)
    end
    equal(main.particleCount, 0)
    controller.speed = 1
    controller:OnUpdate(0)
    controller.particleSystems = nil
    controller:OnUpdate(0.25)
    -- The system that is stepped was chosen at wake-up.
    near(main.particleCount, 25, 1)

    local object, animatorController = unit("Assets/Units/Unit.prefab")
    animatorController.animator = nil
    animatorController:OnUpdate(0 / 0)
    animatorController:Play("Idle", 0 / 0)
    animatorController.animator = object.transform:Find("Model"):GetComponent(Engine.Animator)
    for _, dt in ipairs { 0 / 0, -1, 1 / 0 } do
        animatorController:OnUpdate(dt)
        animatorController:SetCurStateSpeed("Idle", dt)
    end
    Object.Destroy(burst)
    Object.Destroy(object)
end)
