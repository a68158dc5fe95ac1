-- A troop of six sprite soldiers: rallied, it marches a loop of way points at the speed of each
-- leg, and at its end the soldiers walk their own curved paths into a wedge.
local Troop = {}

local ID = "Training.Troop"
local LOOP = {
    { Vector3(-7, 0, 6.5), 1.6 },
    { Vector3(-4, 0, 8.5), 3.2 },
    { Vector3(-2.5, 0, 5.5), 1.6 },
    { Vector3(-4.5, 0, 1.5), 3.2 },
    { Vector3(-4.5, 0, 4), 1.6 },
}
local START = Vector3(-7.5, 0, 2)
-- Slots about the troop's centre, across and along its heading: two ranks on the march, a wedge
-- behind its tip at the end. The first soldier leads.
local RANKS = {
    Vector3(0, 0, 0.6), Vector3(-1, 0, 0.6), Vector3(1, 0, 0.6),
    Vector3(0, 0, -0.6), Vector3(-1, 0, -0.6), Vector3(1, 0, -0.6),
}
local WEDGE = {
    Vector3(0, 0, 1.4), Vector3(-0.8, 0, 0.5), Vector3(0.8, 0, 0.5),
    Vector3(0, 0, -0.4), Vector3(-1.6, 0, -0.4), Vector3(1.6, 0, -0.4),
}
local WEDGE_SPEED = 1.4

local field, troop, soldiers, state, onSpeed, onFormed
local curveLoaded = false

-- `speedChanged` hears of the speed of each leg of the march, and `formed` of the wedge.
function Troop.Open(node, speedChanged, formed)
    field, onSpeed, onFormed = node, speedChanged, formed
    state = "none"
end

-- "none", "marching", "forming" or "wedge".
function Troop.State()
    return state
end

function Troop.Rally()
    if troop then
        return
    end
    if not curveLoaded then
        -- One sway for every soldier of the game; its template is kept with the other resources.
        SoldierController.LoadCurve("Assets/Battle/Curves/Sway.prefab")
        curveLoaded = true
    end
    troop = TroopController.New()
    local root = field:LoadGameObject("Assets/Battle/Training/Soldier/Troop.prefab")
    root.transform:SetParent(field.transform)
    troop:SetGameObject(root)
    troop:SetPosition(START)
    troop:SetRotation(Quaternion.LookRotation(LOOP[1][1] - START), false)
    soldiers = {}
    for i, slot in ipairs(RANKS) do
        local soldier = SoldierController.New()
        soldier:SetGameObject(field:LoadGameObject("Assets/Battle/Training/Soldier/Soldier.prefab"))
        troop:AddSoldier(soldier, slot, i == 1)
        soldiers[i] = soldier
    end
    troop.onChangeSpeedCallback = onSpeed
    ControllerManager.GetInstance():Add(ID, troop)
    for _, point in ipairs(LOOP) do
        troop:PushMovePosition(point[1], point[2])
    end
    state = "marching"
end

local function formWedge()
    for i, soldier in ipairs(soldiers) do
        soldier.startPosition = soldier.localPosition
        soldier:PushTargetPosition(WEDGE[i], 1, "moving", WEDGE_SPEED)
        -- The wedge is the troop's shape from now on.
        soldier.localPosition = WEDGE[i]
    end
    troop.shapeMove = true
    state = "forming"
end

function Troop.Update()
    if state == "marching" then
        local at, last = troop._positionNode.position, LOOP[#LOOP][1]
        if (at - last).magnitude < 0.05 and not troop.soldierMoving then
            formWedge()
        end
    elseif state == "forming" and not troop.shapeMove then
        state = "wedge"
        onFormed()
    end
end

function Troop.Close()
    if troop then
        ControllerManager.GetInstance():Remove(ID)
        -- The soldiers' objects go with the troop's, and the fade and the soldiers' timers with
        -- them.
        troop:Destroy()
    end
    field, troop, soldiers, onSpeed, onFormed = nil
    state = "none"
end

return Troop
