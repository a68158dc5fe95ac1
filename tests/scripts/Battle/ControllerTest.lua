local SceneObject = Engine.SceneObject

local resources = useResources {
    ["Assets/Units/Idle.anim"] = [[{"tracks": []}]],
    ["Assets/Units/Unit.controller"] = [[{"parameters": {"moving": "Bool", "attack": "Trigger"},
        "states": [
            {"name": "Idle", "clip": "Assets/Units/Idle.anim", "transitions": [{"to": "Attack", "when": ["attack"]}]},
            {"name": "Attack", "clip": "Assets/Units/Idle.anim"}]}]],
    ["Assets/Units/Unit.prefab"] = [[{"components": [
        {"type": "Animator", "controller": "Assets/Units/Unit.controller"}]}]],
}

local function newUnit()
    local go = resources:LoadGameObject("Assets/Units/Unit.prefab")
    local unit = ObjController.New()
    unit._go, unit._transform, unit._animator = go, go.transform, go:GetComponent(Engine.Animator)
    return unit
end

local function walking(unit)
    return unit._animator:GetBool("moving")
end

case("a unit walks over the ground to its point, and never past it", function()
    local unit = newUnit()
    unit.moveSpeed = 2
    unit:MoveTo(Vector3(1, 3, 0))
    assert(unit:IsMoving() and walking(unit))
    local steps = 0
    while unit:IsMoving() do
        WaitForNextFrame()
        unit:UpdateMove()
        steps = steps + 1
        assert(unit._transform.position.x <= 1 and unit._transform.position.y == 0)
    end
    near(unit._transform.position, Vector3(1, 0, 0))
    assert(steps >= 25 and steps <= 27, steps)

    -- Above it is as good as there: the unit starts, and stops at its next step.
    unit:MoveTo(Vector3(1, 2, 0))
    equal(unit:IsMoving(), true)
    unit:UpdateMove()
    equal(unit:IsMoving(), false)

    -- Nearer than the stopping distance, the target is only kept.
    unit:MoveTo(Vector3(1.005, 0, 0))
    equal(unit:IsMoving(), false)
    unit.moving = true
    unit:MoveTo(Vector3(1, 0, 1))
    -- A moving unit keeps moving, but to the new target.
    unit:MoveTo(Vector3(1, 0, 0.005))
    equal(unit:IsMoving(), true)
    unit:UpdateMove()
    equal(unit:IsMoving(), false)
    near(unit._transform.position, Vector3(1, 0, 0))
end)

case("a walk that stops for a moment keeps its animation; a real stop ends it 0.3 s later", function()
    local unit = newUnit()
    unit:MoveTo(Vector3(0, 0, 1))
    unit:SetMoveState(false)
    WaitForSeconds(0.2)
    equal(walking(unit), true)
    unit:MoveTo(Vector3(0, 0, 2))
    WaitForSeconds(0.2)
    equal(walking(unit), true)

    unit:SetMoveState(false)
    WaitForSeconds(0.2)
    equal(walking(unit), true)
    WaitForSeconds(0.15)
    equal(walking(unit), false)

    -- Given back to a pool, it forgets the stop that was pending.
    unit:MoveTo(Vector3(0, 0, 3))
    unit:SetMoveState(false)
    unit:OnDeSpawn()
    WaitForSeconds(0.4)
    equal(walking(unit), true)
    -- Taken into use again, its next stop runs.
    unit:OnSpawn()
    unit:SetMoveState(false)
    WaitForSeconds(0.35)
    equal(walking(unit), false)
end)

case("animator parameters are set when there is an animator, and skipped when not", function()
    local unit = newUnit()
    unit:PlayAnimation("moving")
    equal(walking(unit), true)
    unit:StopAnimation("moving")
    equal(walking(unit), false)
    unit:SetAnimationTrigger("attack")
    unit:SetSpeed(0.5)
    waitFrames(2)
    assert(unit._animator:GetCurrentStateInfo():IsName("Attack"))
    equal(unit._animator.speed, 0.5)

    local bare = ObjController.New()
    for _, member in ipairs { "PlayAnimation", "StopAnimation", "SetAnimationTrigger" } do
        bare[member](bare, "moving")
    end
    bare:SetSpeed(2)
    -- Without an object there is nothing to move.
    raises("null reference", bare.MoveTo, bare, Vector3.one)
    raises("null reference", bare.LookAt, bare, Vector3.one)
end)

case("a plain controller's own steps do nothing, and its fields are the scripts'", function()
    local unit = newUnit()
    unit:SetRotation(Quaternion.Euler(0, 90, 0))
    unit:SetRotation(Quaternion.Euler(0, 90, 0), true)
    unit:LookAt(Vector3(5, 0, 0))
    near(unit._transform.rotation.eulerAngles, Vector3.zero)
    equal(unit:UpdateShapeMove(unit._transform), false)
    unit:SetColor(Color.red)
    unit:OnStart(3)
    unit:OnSpawn()
    unit:Update()

    equal(unit.bindSkillId, nil)
    unit.bindSkillId, unit.isHero, unit.offY = "1001", true, 0.5
    unit.localPosition = Vector3(1, 0, 2)
    equal(unit.bindSkillId, "1001")
    equal(unit.isHero, true)
    equal(unit.offY, 0.5)
    near(unit.localPosition, Vector3(1, 0, 2))
    equal(unit.SetPosition, nil)
    equal(unit.moveTarget, nil)
    equal(unit.delayStop, nil)
end)

case("the stopping distance is one value for every controller", function()
    local unit = ObjController.New()
    near(ObjController.stoppingDistance, 0.01, 1e-9)
    unit.stoppingDistance = 0.5
    equal(ObjController.stoppingDistance, 0.5)
    local moved = newUnit()
    moved:MoveTo(Vector3(0.4, 0, 0))
    equal(moved:IsMoving(), false)
    ObjController.stoppingDistance = 0.01
end)

case("the registry holds one controller per id", function()
    local registry = ControllerManager.GetInstance()
    equal(registry, ControllerManager.GetInstance())
    local first, second = newUnit(), newUnit()
    registry:Add("hero", first)
    Test.ExpectWarning("Already has a role named:hero")
    registry:Add("hero", second)
    equal(registry:Find("hero"), second)
    equal(registry:Find("hero", true).moveSpeed, 1)
    equal(registry:Find("Hero"), nil)
    registry:Remove("nobody")
    registry:Add("base", BaseController.New())
    registry:Update()

    local other = ControllerManager.New()
    equal(other:Find("hero"), nil)
    other:Update()
    registry:Remove("hero")
    registry:Remove("base")
    equal(registry:Find("hero"), nil)
end)
