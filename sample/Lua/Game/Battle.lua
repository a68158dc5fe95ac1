-- The training field: the picked hero walks where the ground is clicked, and casts a fire bolt
-- at a stone golem whose health the hits take down. The golem slams the ground in front of it
-- now and then; a troop of soldiers can be rallied, and a wave of walkers sent at a tower.
-- Everything the field loads goes through one resource node, so that leaving gives those bundle
-- references back; the bolt's looks belong to the host's skill manager and object pool, which keep
-- them for the next battle.
local Markers = require("Game.Field.Markers")
local Troop = require("Game.Field.Troop")
local Wave = require("Game.Field.Wave")
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local Ui = require("Game.Ui")
local SceneObject, Object, UI = Engine.SceneObject, Engine.Object, Engine.UI

local Battle = {}
local BOLT = 1
local GOLEM_HEALTH = 120
local DAMAGE = 15
local field, hud, unit, golem, health, healthBar, healthText, skillButton, troopText

local function showHealth()
    healthBar.fillAmount = health / GOLEM_HEALTH
    Language.Show(healthText, "%d / %d", health, GOLEM_HEALTH)
end

local function onHit()
    -- A bolt still in flight when the hero left lands on no field.
    if not field then
        return
    end
    health = math.max(0, health - DAMAGE)
    showHealth()
    Markers.GolemHit(DAMAGE)
    if health == 0 then
        if Battle.onWin then
            Battle.onWin()
        end
        health = GOLEM_HEALTH
        StartCoroutine(function()
            WaitForSeconds(0.6)
            -- The player may have left meanwhile.
            if field then
                showHealth()
            end
        end)
    end
end

local function face(point)
    local direction = point - unit._transform.position
    direction.y = 0
    if direction.magnitude > 0.01 then
        unit._transform.rotation = Quaternion.LookRotation(direction)
    end
end

-- Walks the hero to `point` on the ground.
function Battle.WalkTo(point)
    face(point)
    unit:MoveTo(point)
end

-- Casts the bolt at the golem, when the golem stands within the ring of its reach; says so over
-- the hero when not. Gives whether it cast.
function Battle.Cast()
    if not Markers.InReach() then
        Markers.Tag(unit._transform:Find("Head"), Language.Say("Too far"), Palette.text)
        return false
    end
    face(golem.position)
    SkillManager.GetInstance():CastSkill(BOLT, unit._transform, nil, golem, onHit)
    return true
end

-- A click that lands on the ground and not on the HUD.
local function groundPoint()
    if not Engine.Input.GetMouseButtonDown(0)
        or Engine.EventSystem.EventSystem.current:IsPointerOverObject() then
        return nil
    end
    local ray = Engine.Camera.main:ScreenPointToRay(Engine.Input.mousePosition)
    local hit = Engine.Physics.Raycast(ray, 100)
    return hit and hit.point
end

local function update()
    local point = groundPoint()
    if point then
        Battle.WalkTo(point)
    end
    unit:UpdateMove()
    local dt = Engine.Time.deltaTime
    Markers.Update(dt)
    Troop.Update()
    Wave.Update(dt)
end

local function showTroopSpeed(speed)
    Language.Show(troopText, "Troop marching at %.1f", speed)
end

local function showWedge()
    Language.Show(troopText, "The troop stands in its wedge.")
end

local function buildHud(canvas, hero, onLeave)
    hud = Ui.rect(canvas, "BattleHud", Vector2.zero, Vector2.one)
    local top = Ui.panel(hud, "Bar", Vector2(0, 1), Vector2(1, 1), { 0, -76, 0, 0 }).transform
    local left, middle, right = Vector2(0, 0.5), Vector2(0.5, 0.5), Vector2(1, 0.5)

    local portrait = Ui.rect(top, "Portrait", left, left, { 24, -28, -80, -28 })
    portrait.gameObject:AddComponent(UI.Image).sprite =
        field:LoadSprite("Assets/Art/UI/Icon/Hero/" .. hero.icon .. ".png")
    Ui.label(top, hero.name, 28, Palette.text, nil, Vector2(0, 0), Vector2(0.35, 1), { 96, 0, 0, 0 })
    Ui.button(top, "Back", onLeave, right, right, { -176, -24, 24, -24 })

    -- The golem's name over its health, 440 wide in the middle of the bar.
    local gauge = Ui.rect(top, "Golem", middle, middle, { -220, -28, -220, -28 })
    Ui.label(gauge, "Stone Golem", 20, Palette.muted, Engine.TextAnchor.UpperCenter)
    local bottom = { Vector2(0, 0), Vector2(1, 0) }
    Ui.panel(gauge, "Track", bottom[1], bottom[2], { 0, 2, 0, -24 }, Palette.ink)
    healthBar = Ui.panel(gauge, "Health", bottom[1], bottom[2], { 3, 5, 3, -21 }, Palette.rose)
    healthBar.sprite, healthBar.type = nil, UI.ImageType.Filled
    healthBar.fillMethod = UI.FillMethod.Horizontal
    healthText = Ui.label(gauge, "", 16, Palette.text, Engine.TextAnchor.MiddleCenter,
        bottom[1], bottom[2], { 0, 2, 0, -24 })

    Ui.label(hud, "Click the ground to walk.", 22, Palette.text, Engine.TextAnchor.LowerLeft,
        Vector2(0, 0), Vector2(0.5, 0), { 32, 32, 0, -64 })
    local caption
    skillButton, caption = Ui.button(hud, "Fire Bolt", Battle.Cast, Vector2(1, 0), Vector2(1, 0),
        { -232, 32, 32, -112 }, Palette.gold)
    caption.color = Palette.ink
    Ui.button(hud, "Wave", Wave.Send, Vector2(1, 0), Vector2(1, 0), { -400, 32, 248, -112 })
    Ui.button(hud, "Rally", Troop.Rally, Vector2(1, 0), Vector2(1, 0), { -568, 32, 416, -112 })
    troopText = Ui.label(hud, "The troop waits for a rally.", 20, Palette.muted,
        Engine.TextAnchor.LowerRight, Vector2(1, 0), Vector2(1, 0), { -568, 124, 32, -156 })
    troopText.gameObject.name = "TroopSpeed"
end

function Battle.Enter(canvas, hero, onLeave)
    field = SceneObject.New("Battle"):AddComponent(ResourceNode)
    field:LoadGameObject("Assets/Battle/Field.prefab").transform:SetParent(field.transform)
    golem = field:LoadGameObject("Assets/Battle/Units/Golem.prefab").transform
    golem:SetParent(field.transform)
    golem.position = Vector3(0, 0, 4.5)

    local body = field:LoadGameObject("Assets/Battle/Units/Hero.prefab")
    body.transform:SetParent(field.transform)
    unit = ObjController.New()
    unit._go, unit._transform = body, body.transform
    unit._animator = body:GetComponent(Engine.Animator)
    unit.moveSpeed = 3.5

    health = GOLEM_HEALTH
    buildHud(canvas, hero, onLeave)
    showHealth()
    local camera = Engine.Camera.main.transform
    Markers.Open(field, camera, unit._transform, golem)
    Troop.Open(field, showTroopSpeed, showWedge)
    Wave.Open(field, camera)
    GameManager.GetInstance():AddUpdateDelegate(update)
end

function Battle.Leave()
    GameManager.GetInstance():RemoveUpdateDelegate(update)
    Wave.Close()
    Troop.Close()
    Markers.Close()
    Object.Destroy(hud.gameObject)
    Object.Destroy(field.gameObject)
    field, hud, unit, golem, troopText = nil, nil, nil, nil, nil
end

function Battle.Unit()
    return unit
end

function Battle.SkillButton()
    return skillButton
end

-- The field's parts, for a driver that plays the game through.
Battle.Markers, Battle.Troop, Battle.Wave = Markers, Troop, Wave

return Battle
