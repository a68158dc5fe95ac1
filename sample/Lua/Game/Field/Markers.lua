-- What the training field draws over its units and on its ground: damage numbers that rise from a
-- pool of tags, the golem's row of buffs, the red fan of its slam, and the ring of the bolt's reach
-- under the hero.
local Palette = require("Game.Palette")
local SceneObject, Object = Engine.SceneObject, Engine.Object

local Markers = {}

local TAGS = "Training.HurtTags"
local BOLT_RANGE = 5.5
local BURNING = 3
-- The golem rests, warns with its fan, then slams: seconds of each.
local REST, WARN = 3.2, 1.4
local SLAM_RADIUS, SLAM_ANGLE, SLAM_DAMAGE = 4.2, 80, 8

local field, camera, hero, golem, flash, buffs, burning, fan, slam, range
-- The pool makes its tags at the top of the scene, and holds them under its root only while they
-- are parked: the tags in use are kept here, to be given back when the field closes.
local pool, live, side
local phase, phaseTime, inRange

-- Tags taken from the pool and given back to it, over the whole run.
Markers.taken, Markers.returned = 0, 0

local function flat(a, b)
    local dx, dz = b.x - a.x, b.z - a.z
    return dx, dz, math.sqrt(dx * dx + dz * dz)
end

local function giveBack(item)
    if not live[item] then
        return
    end
    live[item] = nil
    item._go:SetActive(false)
    pool:AddObjectToPool(item)
    Markers.returned = Markers.returned + 1
end

-- Shows `text` rising from `target` in `color`.
function Markers.Tag(target, text, color)
    local item = pool:NextAvailableObject()
    local go = item._go
    go:SetActive(true)
    go.transform.rotation = camera.rotation
    local tag = go:GetComponent(HurtTag)
    tag.followTarget = target
    tag:SetText(text)
    tag:SetColor(color)
    tag:SetDisableCallback(function() giveBack(item) end)
    tag:StartAnim()
    live[item] = true
    Markers.taken = Markers.taken + 1
end

-- The golem took `damage` from a bolt: it flashes, shows the number and burns for a while.
function Markers.GolemHit(damage)
    flash:HitFlash()
    -- Numbers rise on either side of the golem in turn, so that two at once do not cover each
    -- other.
    side = side == "TagLeft" and "TagRight" or "TagLeft"
    Markers.Tag(golem:Find(side), ("-%d"):format(damage), Palette.gold)
    -- The burning ends with the bar, when the field closes first.
    local bar = buffs
    local icon = bar:AddBuffIcon(burning)
    Tween.Tweens.DelayedCall(BURNING, function() bar:RemoveBuffIcon(icon) end):SetTarget(bar)
end

function Markers.Open(node, eye, unit, target)
    field, camera, hero, golem = node, eye, unit, target
    live = {}
    local root = SceneObject.New("Markers", field.transform).transform
    pool = ObjectPoolManager.GetInstance():CreatePool(TAGS,
        field:LoadObject("Assets/Battle/Training/HurtTag.prefab"), root)

    flash = golem:GetComponent(RoleControl)
    buffs = golem:Find("Buffs"):GetComponent(BuffBar)
    buffs.lookTarget = camera
    burning = field:LoadSprite("Assets/Art/Training/burning.png")

    local fanObject = field:LoadGameObject("Assets/Battle/Training/Fan.prefab")
    fanObject.transform:SetParent(root)
    fanObject:SetActive(false)
    fan = fanObject:GetComponent(WarningArea)
    slam = field:LoadGameObject("Assets/Battle/Training/Slam.prefab")
    slam.transform:SetParent(root)
    slam = slam:GetComponent(Engine.ParticleSystem)

    local ring = field:LoadGameObject("Assets/Battle/Training/Range.prefab").transform
    ring:SetParent(hero, false)
    ring.localScale = Vector3(BOLT_RANGE, 1, BOLT_RANGE)
    range = ring:GetComponent(SkillRangeArea)
    phase, phaseTime, inRange = "rest", 0, nil
end

local function startWarning()
    fan.gameObject:SetActive(true)
    local at = golem.position
    fan:CreateWarning(1, Vector3(at.x, 0.03, at.z), SLAM_RADIUS, hero.position, SLAM_ANGLE)
end

local function land()
    fan:StopWarning()
    fan.gameObject:SetActive(false)
    slam.transform.position = golem.position + Vector3(0, 0.1, 0)
    slam:Play()
    -- The fan was aimed where the hero stood; one that walked out of it is spared.
    local forward = fan.transform.forward
    local dx, dz, distance = flat(golem.position, hero.position)
    local facing = distance > 0 and (dx * forward.x + dz * forward.z) / distance or 1
    if distance <= SLAM_RADIUS and math.deg(math.acos(math.min(1, facing))) <= SLAM_ANGLE / 2 then
        Markers.Tag(hero, ("-%d"):format(SLAM_DAMAGE), Palette.rose)
    end
end

function Markers.Update(dt)
    phaseTime = phaseTime + dt
    if phase == "rest" and phaseTime >= REST then
        phase, phaseTime = "warn", 0
        startWarning()
    elseif phase == "warn" and phaseTime >= WARN then
        phase, phaseTime = "rest", 0
        land()
    end

    local reached = Markers.InReach()
    if reached ~= inRange then
        inRange = reached
        range:SetColor(reached and 1 or 2)
    end
end

-- Whether the golem stands within the bolt's reach, which the ring under the hero shows.
function Markers.InReach()
    local _, _, distance = flat(hero.position, golem.position)
    return distance <= BOLT_RANGE
end

-- Whether the golem's fan is showing now.
function Markers.Warning()
    return phase == "warn"
end

function Markers.Close()
    for item in pairs(live) do
        giveBack(item)
    end
    ObjectPoolManager.GetInstance():DestroyPool(TAGS, true)
    field, camera, hero, golem, flash, buffs, burning, fan, slam, range = nil
    pool, live = nil, nil
end

return Markers
