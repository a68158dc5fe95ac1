local SceneObject, Object = Engine.SceneObject, Engine.Object

local resources = useResources {
    ["Assets/Units/Still.anim"] = [[{"tracks": []}]],
    ["Assets/Units/Soldier.controller"] = [[{"parameters": {"moving": "Bool", "orientation": "Float"},
        "states": [{"name": "Idle", "clip": "Assets/Units/Still.anim"}]}]],
    ["Assets/Units/Soldier.prefab"] = [[{"children": [
        {"name": "Sprite", "components": [{"type": "SpriteRenderer"},
            {"type": "Animator", "controller": "Assets/Units/Soldier.controller"}]}]}]],
    ["Assets/Units/Troop.prefab"] = [[{"children": [{"name": "positionNode", "children": [{"name": "rotationNode"}]}]}]],
    ["Assets/Units/Sway.prefab"] = [==[{"components": [{"type": "CurveContainer", "curve": [[0, 0], [0.5, 1], [1, 0]]}]}]==],
}

local function newSoldier()
    local soldier = SoldierController.New()
    soldier:SetGameObject(resources:LoadGameObject("Assets/Units/Soldier.prefab"))
    return soldier
end

-- A troop of `count` soldiers in a row across its heading.
local function newTroop(count)
    local troop = TroopController.New()
    troop:SetGameObject(resources:LoadGameObject("Assets/Units/Troop.prefab"))
    local soldiers = {}
    for i = 1, count do
        soldiers[i] = newSoldier()
        troop:AddSoldier(soldiers[i], Vector3(i - 1, 0, 0))
    end
    return troop, soldiers
end

local function tick(troop, frames)
    for _ = 1, frames do
        WaitForNextFrame()
        troop:Update()
    end
end

case("the statics are each class's own, and the soldier's MoveTo is the unit's", function()
    near(ObjController.stoppingDistance, 0.01, 1e-9)
    near(TroopController.stoppingDistance, 0.01, 1e-9)
    TroopController.stoppingDistance = 0.5
    near(ObjController.stoppingDistance, 0.01, 1e-9)
    near(SoldierController.stoppingDistance, 0.01, 1e-9)
    TroopController.stoppingDistance = 0.01
    equal(RoleController.angleOffset, 22.5)
    equal(TroopController.angularSpeed, 180)
    equal(TroopController.sortingOrder, 0)
    SoldierController.angleOffset = 0
    equal(RoleController.angleOffset, 0)
    RoleController.angleOffset = 22.5

    local soldier = newSoldier()
    soldier.offY = 3
    soldier:MoveTo(Vector3(0, 2, 5))
    equal(soldier.moving, true)
    soldier:UpdateMove()
    -- Not lifted to offY: the unit's own MoveTo keeps the height it is given.
    near(soldier._transform.position, Vector3(0, 0, 0.02 * 1))
    equal(soldier.InstantMoveTo, nil)
    equal(soldier.SetPosition, nil)
end)

case("each way point's speed reaches the listener before the soldiers", function()
    local troop, soldiers = newTroop(2)
    troop.soldierMoveSpeedScale = 1.5
    local heard = {}
    troop.onChangeSpeedCallback = function(speed)
        heard[#heard + 1] = { speed, troop.soldierMoveSpeed, soldiers[1].moveSpeed }
    end
    troop:PushMovePosition(Vector3(0, 0, 0.5), 3)
    troop:PushMovePosition(Vector3(0.5, 0, 0.5), 4)
    troop:PushMovePosition(Vector3(0.5, 0, 1), 4)
    -- An unchanged speed is not news.
    troop:SetMoveSpeed(3)
    equal(#heard, 1)
    tick(troop, 200)
    near(troop._positionNode.position, Vector3(0.5, 0, 1))
    equal(#heard, 2)
    equal(heard[1][1], 3)
    equal(heard[1][2], 4.5)
    -- The soldiers were still at the speed of before.
    equal(heard[1][3], 2)
    equal(heard[2][1], 4)
    equal(heard[2][2], 6)
    equal(heard[2][3], 4.5)
    equal(soldiers[2].moveSpeed, 6)
end)

case("a listener may clear the path, lengthen it, or end the troop", function()
    local troop = newTroop(1)
    -- Cleared, the way point under way is still walked to.
    troop:PushMovePosition(Vector3(0, 0, 0.1), 5)
    troop:PushMovePosition(Vector3(0, 0, 0.2), 6)
    troop.onChangeSpeedCallback = function() troop:ClearMovePoint() end
    tick(troop, 30)
    near(troop._positionNode.position, Vector3(0, 0, 0.2))
    troop.onChangeSpeedCallback = nil
    troop:PushMovePosition(Vector3(0, 0, 0.3), 5)
    troop:PushMovePosition(Vector3(0, 0, 0.4), 6)
    troop.onChangeSpeedCallback = function(speed)
        if speed == 6 then
            troop:PushMovePosition(Vector3(0.1, 0, 0.4), 7)
        end
    end
    tick(troop, 60)
    near(troop._positionNode.position, Vector3(0.1, 0, 0.4))
    equal(troop.moveSpeed, nil)

    troop:PushMovePosition(Vector3(0, 0, 0.1), 5)
    troop:PushMovePosition(Vector3(0, 0, 0.2), 6)
    troop.onChangeSpeedCallback = function()
        Object.DestroyImmediate(troop._go)
    end
    tick(troop, 20)
    equal(Object.IsAlive(troop._transform), false)

    local registry = ControllerManager.GetInstance()
    local other, walker = newTroop(1)
    local watched = newSoldier()
    registry:Add("a troop", other)
    registry:Add("b rival", BaseController.New())
    registry:Add("c walker", watched)
    watched:MoveTo(Vector3(0, 0, 5))
    other:PushMovePosition(Vector3(0, 0, 0.1), 5)
    other:PushMovePosition(Vector3(0, 0, 0.2), 6)
    other.onChangeSpeedCallback = function()
        registry:Remove("b rival")
    end
    Test.ExpectError("the registry of controllers changed while it was being walked")
    for _ = 1, 30 do
        WaitForNextFrame()
    end
    near(other._positionNode.position, Vector3(0, 0, 0.2))
    assert(watched._transform.position.z > 0.3)
    registry:Remove("a troop")
    registry:Remove("c walker")
end)

case("the curve of a template sways a soldier's curved move", function()
    Test.ExpectWarning("Can not find asset bundle path in resource map by path:Assets/Units/Nothing.prefab")
    SoldierController.LoadCurve("Assets/Units/Nothing.prefab")
    SoldierController.LoadCurve("Assets/Units/Soldier.prefab")
    local troop, soldiers = newTroop(1)
    local soldier = soldiers[1]
    soldier:PushTargetPosition(Vector3(1, 0, 0), 1, "", 1)
    -- Without a curve it walks straight.
    for _ = 1, 3 do
        WaitForNextFrame()
        soldier:UpdateShapeMove(troop._rotationNode)
    end
    equal(soldier._transform.position.z, 0)
    soldier:ClearMoveTargets()

    SoldierController.LoadCurve("Assets/Units/Sway.prefab")
    local other = newSoldier()
    other:PushTargetPosition(Vector3(1, 0, 0), 1, "", 3)
    local sway = 0
    while other:UpdateShapeMove(troop._rotationNode) do
        WaitForNextFrame()
        sway = math.max(sway, other._transform.position.z)
    end
    assert(sway > 0.8, sway)
    near(other._transform.position, Vector3(1, 0, 0), 0.011)
    raises("null reference", other.UpdateShapeMove, other, nil)
end)

case("a model tells the script of its events until it is given back", function()
    local model = ModelController.New()
    local go = SceneObject.New("Model")
    model:SetGameObject(go)
    equal(model._animator, nil)
    model:SetAttackRandom()
    local heard = {}
    model.onAnimationEvent = function(name) heard[#heard + 1] = name end
    model.isChangeForward = false
    model:SetRotation(Quaternion.Euler(0, 90, 0))
    near(model._transform.rotation.eulerAngles, Vector3.zero)
    model:OnDeSpawn()
    equal(model.onAnimationEvent, nil)
    ObjController.OnSpawn(model)
    Object.Destroy(go)
end)
