-- A tower-defence wave: eight walkers leave a gate for the tower, half a second apart, each under
-- its health bar with a shield. The tower shoots the one nearest to it; the bar over the tower
-- shows what is left of the wave.
local SceneObject, Object = Engine.SceneObject, Engine.Object

local Wave = {}

local GATE, TOWER = Vector3(8.5, 0, 9.5), Vector3(4.5, 0, 3)
-- Where the walkers' templates end their walk, along the lane from the gate.
local LANE_END = 6.8
local COUNT, APART = 8, 0.5
local HEALTH, SHIELD = 50, 30
-- The tower fires every so often at walkers within its reach; its blast lands when the shot's
-- delayed part shows, and the shot is stepped for as long as it lasts.
local RELOAD, REACH, DAMAGE, BLAST, SHOT_LENGTH = 0.45, 6.5, 30, 0.2, 0.4

local field, camera, lane, bars, walkerTemplate, barTemplate, progress, shot, shotStep
local walkers, spawned, spawnTime, reload, shotTime, aimed

-- Walkers brought down and walkers that reached the tower, in this wave, and the walkers' steps.
Wave.felled, Wave.arrived, Wave.steps = 0, 0, 0

function Wave.Open(node, eye)
    field, camera = node, eye
    local tower = field:LoadGameObject("Assets/Battle/Training/Wave/Tower.prefab").transform
    tower:SetParent(field.transform)
    tower.position, tower.localScale = TOWER, Vector3(0.75, 0.75, 0.75)
    progress = tower:Find("Wave"):GetComponent(TDProgressBar)
    progress.lookTarget = camera
    progress:SetPercent(0)

    local gate = field:LoadGameObject("Assets/Battle/Training/Wave/Gate.prefab").transform
    gate:SetParent(field.transform)
    gate.position = GATE
    gate.rotation = Quaternion.LookRotation(TOWER - GATE)
    lane = SceneObject.New("Lane", field.transform).transform
    lane.position, lane.rotation = GATE, gate.rotation

    -- The walkers' bars lie in one canvas in the scene, turned to the camera.
    local canvas = SceneObject.New("Bars", field.transform)
    canvas:AddComponent(Engine.RectTransform)
    canvas:AddComponent(Engine.Canvas).renderMode = Engine.RenderMode.WorldSpace
    bars = canvas.transform
    bars.localScale, bars.rotation = Vector3(0.01, 0.01, 0.01), camera.rotation

    walkerTemplate = field:LoadObject("Assets/Battle/Training/Wave/Walker.prefab")
    barTemplate = field:LoadObject("Assets/Battle/Training/Wave/HpBar.prefab")
    local shotObject = field:LoadGameObject("Assets/Battle/Training/Wave/Shot.prefab")
    shotObject.transform:SetParent(field.transform)
    shotObject:SetActive(false)
    shot = shotObject:GetComponent(Engine.ParticleSystem)
    shotStep = shotObject:GetComponent(StepDrivenParticleSystemController)
    walkers, spawned = {}, COUNT
end

-- Whether a wave is under way.
function Wave.Running()
    return spawned < COUNT or #walkers > 0
end

function Wave.Send()
    if Wave.Running() then
        return
    end
    Wave.felled, Wave.arrived = 0, 0
    spawned, spawnTime, reload, shotTime = 0, 0, RELOAD, nil
    progress:SetPercent(1)
end

local function spawn(index)
    local go = Object.Instantiate(walkerTemplate, lane)
    go.transform.localPosition, go.transform.localRotation = Vector3.zero, Quaternion.identity
    local bar = Object.Instantiate(barTemplate, bars):GetComponent(TDHPBar)
    bar.followTarget = go.transform:Find("Top")
    local walker = { go = go, bar = bar, health = HEALTH, shield = index % 2 == 0 and SHIELD or 10 }
    -- Each footfall of the walk kicks up a little dust.
    local dust = go.transform:Find("Dust"):GetComponent(Engine.ParticleSystem)
    AnimationEventMgr.AddAnimationEvent(go:GetComponent(AnimationEventListener), function(name)
        if name == "step" then
            dust:Emit(3)
            Wave.steps = Wave.steps + 1
        end
    end)
    bar:SetValue(walker.health, walker.shield, HEALTH + SHIELD)
    walkers[#walkers + 1] = walker
end

local function remove(index)
    local walker = table.remove(walkers, index)
    Object.Destroy(walker.bar.gameObject)
    -- Its listener's callbacks end with it.
    Object.Destroy(walker.go)
    if aimed == walker then
        aimed = nil
    end
end

local function showStrength()
    local left = (COUNT - spawned) * (HEALTH + SHIELD)
    for _, walker in ipairs(walkers) do
        left = left + walker.health + walker.shield
    end
    progress:SetPercent(left / (COUNT * (HEALTH + SHIELD)))
end

-- The walker nearest the tower within its reach.
local function target()
    local best, bestDistance
    for _, walker in ipairs(walkers) do
        local distance = (walker.go.transform.position - TOWER).magnitude
        if distance <= REACH and (not bestDistance or distance < bestDistance) then
            best, bestDistance = walker, distance
        end
    end
    return best
end

local function fire(walker)
    aimed, shotTime = walker, 0
    local go = shot.gameObject
    -- Off and on again, so that its delayed part waits anew.
    go:SetActive(false)
    go.transform.position = walker.go.transform:Find("Top").position
    go:SetActive(true)
    shot:Stop(true)
    shot:Clear(true)
end

local function hit(walker)
    local taken = math.min(walker.shield, DAMAGE)
    walker.shield = walker.shield - taken
    walker.health = math.max(0, walker.health - (DAMAGE - taken))
    walker.bar:SetValue(walker.health, walker.shield, HEALTH + SHIELD)
end

local function shoot(dt)
    if shotTime then
        shotStep:OnUpdate(dt)
        local before = shotTime
        shotTime = shotTime + dt
        if before < BLAST and shotTime >= BLAST and aimed then
            hit(aimed)
        end
        if shotTime >= SHOT_LENGTH then
            shotTime = nil
            shot.gameObject:SetActive(false)
        end
    end
    reload = reload - dt
    if reload <= 0 and not shotTime then
        local walker = target()
        if walker then
            fire(walker)
            reload = RELOAD
        end
    end
end

function Wave.Update(dt)
    if not Wave.Running() and not shotTime then
        return
    end
    spawnTime = spawnTime + dt
    while spawned < COUNT and spawnTime >= spawned * APART do
        spawned = spawned + 1
        spawn(spawned)
    end
    shoot(dt)
    for i = #walkers, 1, -1 do
        local walker = walkers[i]
        if walker.health <= 0 then
            Wave.felled = Wave.felled + 1
            remove(i)
        elseif walker.go.transform.localPosition.z >= LANE_END - 0.05 then
            Wave.arrived = Wave.arrived + 1
            remove(i)
        end
    end
    showStrength()
end

function Wave.Close()
    -- The walkers, and their listeners' callbacks, end with the field.
    field, camera, lane, bars, walkerTemplate, barTemplate, progress, shot, shotStep = nil
    walkers, aimed, shotTime = nil, nil, nil
    spawned = COUNT
end

return Wave
