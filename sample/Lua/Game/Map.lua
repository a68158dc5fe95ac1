-- The world map: a meadow with a castle, a village and a forest under the fog of war, seen through
-- the map camera. A troop marches out of the castle and opens the fog along its way; a tap on the
-- ground sends it elsewhere. Two alliances' borders lie on the ground, the markers over the castle
-- and the troop keep their size readable at every zoom, and a button turns the day to night.
--
-- Everything the map loads goes through one resource node, so that leaving gives those bundle
-- references back. The sorter orders what it knows by its path: the buildings, the trees and the
-- troop.
local Palette = require("Game.Palette")
local Ui = require("Game.Ui")
local SceneObject, Object, UI = Engine.SceneObject, Engine.Object, Engine.UI

local Map = {}

-- The fog covers 8 units about its parent's origin, and a border's cells are 16 of its own units
-- wide. The ground's parent turns the 8 units into 96 world units about CENTER, and a border's
-- parent turns a cell into half of a fog unit, so that the fog is 16 cells across: one cell is 6
-- world units. Everything stands at positive x and z, where the sorter's trees grow.
local CENTER, SCALE = Vector3(64, 0, 64), 12
local FOG_HALF = 4
local CELL, CELL_UNITS = 16, 0.5
local HOME = Vector3(64, 0, 54)
-- Revealer areas, for the fog's RemoveRevealers.
local HOME_AREA = 1
-- The troop sees 5 world units about itself, and walks 4 a second.
local TROOP_SIGHT, TROOP_SPEED = 5 / SCALE, 4
-- The markers' scale configurations. Up to MAX_FOV the camera widens its view as it zooms out, and
-- then backs away: the field of view decides the scale below it, the height above it. At rest the
-- camera (its template) sees 38 degrees from 64 units away, 49 up.
local CITY_MARKER, TROOP_MARKER = 1, 2
local MAX_FOV, REST_FOV, REST_HEIGHT = 46, 38, 49
-- The border styles. Borders are known through the fog: their templates draw them over it.
local SHARP, DOTTED = 1, 2
local TREES = 60

local MOODS = {
    { name = "Day" },
    { name = "Dusk", ambient = Color(0.46, 0.36, 0.38, 1), sun = Color(1, 0.62, 0.4, 1), intensity = 0.7 },
    { name = "Night", ambient = Color(0.2, 0.25, 0.42, 1), sun = Color(0.45, 0.55, 0.9, 1), intensity = 0.5 },
}

local node, ground, hud, camera, controller, lighting, moodButton
local fog, fogRender, troop, route, markers
local lastHeight, lastFov, ambientBefore
local mood = 1

-- The cells of columns x0 to x1 and rows y0 to y1 but a hole, and of an island.
local function lands(x0, x1, y0, y1, hole, island)
    local cells = {}
    for x = x0, x1 do
        for y = y0, y1 do
            if not (x == hole[1] and y == hole[2]) then
                cells[#cells + 1] = { x, y }
            end
        end
    end
    for _, cell in ipairs(island) do
        cells[#cells + 1] = cell
    end
    return cells
end

-- Cell (x, y) has the key x * 100000 + y.
local function keys(cells)
    local list = {}
    for i, cell in ipairs(cells) do
        list[i] = cell[1] * 100000 + cell[2]
    end
    return list
end

local function drawBorder(template, cells, type, isRound)
    local border = node:LoadGameObject(template)
    border.transform:SetParent(ground, false)
    -- Cell 0's corner lies on the fog's corner, a little over the ground.
    border.transform.localPosition = Vector3(-FOG_HALF, 0.002, -FOG_HALF)
    border.transform.localScale = Vector3(CELL_UNITS / CELL, 1, CELL_UNITS / CELL)
    local mesh = Engine.Mesh.New()
    border:GetComponent(Engine.MeshFilter).sharedMesh = mesh
    local helper = CTerritoryHelper.New()
    helper:SetCfgData(CELL)
    helper:CreateTerritory(mesh, keys(cells), type, isRound)
end

local function place(path, position, name)
    local object = node:LoadGameObject(path)
    object.transform:SetParent(node.transform)
    object.transform.position = position
    if name then
        object.name = name
    end
    return object
end

-- A forest that grows the same every time, clear of the castle's yard.
local function plantForest(count)
    local seed = 12345
    local function random()
        seed = (seed * 1103515245 + 12345) % 2147483648
        return seed / 2147483648
    end
    local planted = 0
    while planted < count do
        local at = Vector3(22 + random() * 84, 0, 22 + random() * 84)
        if (at - HOME).magnitude > 16 then
            local kind = random() < 0.5 and "TreeOak" or "TreePine"
            place("Assets/Art/Scene/Decorations/" .. kind .. ".prefab", at)
            planted = planted + 1
        end
    end
end

-- What stands on the map, in the frame after the castle: the sorter starts with the first mark
-- that starts, the castle's own, and from then on the loader marks what it makes.
local function placeAll(trees)
    local village = {
        { "Building/House", Vector3(56, 0, 50) }, { "Building/House", Vector3(71, 0, 48.5) },
        { "Building/House", Vector3(60, 0, 61) }, { "Building/Tower", Vector3(76, 0, 61) },
        { "Building/Tower", Vector3(50, 0, 63) },
        -- Trees in front of the houses and a tower, and a pair that overlaps.
        { "Decorations/TreeOak", Vector3(56.9, 0, 48.7) }, { "Decorations/TreePine", Vector3(70.2, 0, 47.3) },
        { "Decorations/TreeOak", Vector3(76.8, 0, 59.8) }, { "Decorations/TreePine", Vector3(61.2, 0, 59.6) },
        { "Decorations/TreePine", Vector3(45.5, 0, 53), "Back tree" },
        { "Decorations/TreeOak", Vector3(46.3, 0, 51.6), "Front tree" },
    }
    for _, each in ipairs(village) do
        place("Assets/Art/Scene/" .. each[1] .. ".prefab", each[2], each[3])
    end
    plantForest(trees or TREES)

    local body = place("Assets/Art/Role/Troop.prefab", HOME - Vector3(0, 0, 1.5))
    troop = CityPeopleController.New()
    troop:SetGameObject(body)
    troop:SetProperty(true, TROOP_SPEED, 0.05)
    -- Out of the gate, east past the village and round to the north, into the unknown.
    local curve = BezierPath.GetBezierPath({ HOME - Vector3(0, 0, 1.5), Vector3(100, 0, 42),
        Vector3(104, 0, 84), Vector3(78, 0, 100) }, 8)
    route = { next = 1 }
    for i = 0, curve.Length - 1 do
        route[i + 1] = curve[i]
    end

    markers.troop = place("Assets/Art/Scene/Markers/TroopMarker.prefab", body.transform.position)
    LodScaleManager.New(markers.troop, TROOP_MARKER, 2)
end

local function groundPoint(screen)
    local ray = camera:ScreenPointToRay(screen)
    if ray.direction.y >= 0 then
        return nil
    end
    return ray:GetPoint(-ray.origin.y / ray.direction.y)
end

-- Sends the troop to a world point on the ground, within the fog's square.
function Map.MarchTo(point)
    local low, high = CENTER.x - FOG_HALF * SCALE + 1, CENTER.x + FOG_HALF * SCALE - 1
    route = { next = 1, Vector3(math.max(low, math.min(high, point.x)), 0,
        math.max(low, math.min(high, point.z))) }
    -- It turns at once, wherever it was going.
    troop:SetMoveState(false)
end

local function onTap(event)
    local point = groundPoint(event.position)
    if point then
        Map.MarchTo(point)
    end
end

-- Walks the troop along its route, a point after the other.
local function march()
    if troop.isMoving and troop:UpdateMove() then
        return
    end
    while route[route.next] do
        local target = route[route.next]
        route.next = route.next + 1
        -- A point where the troop stands already is passed over.
        if troop:MoveTo(target, 0, TROOP_SPEED) then
            return
        end
    end
    if troop.isMoving then
        troop:SetMoveState(false)
    end
end

-- The markers follow what they mark, and take their scale from the camera when it zooms.
local function followAndScale()
    local body = troop._transform
    markers.troop.transform.position = body:TransformPoint(Vector3(0, 1.6, 0))
    local height, fov = camera.transform.position.y, camera.fieldOfView
    if height ~= lastHeight or fov ~= lastFov then
        lastHeight, lastFov = height, fov
        LodScaleManager.Scale(MAX_FOV, 1, height, fov)
    end
end

local function update()
    if not troop then
        return
    end
    march()
    followAndScale()
    fog:UpdateTroopRevealer(ground:InverseTransformPoint(troop._transform.position), TROOP_SIGHT)
    fog:Update(math.floor(Engine.Time.deltaTime * 1000 + 0.5))
end

function Map.SetMood(name)
    for i, each in ipairs(MOODS) do
        if each.name == name then
            mood = i
        end
    end
    local chosen = MOODS[mood]
    if chosen.ambient then
        lighting:ChangeLighting(chosen.ambient, chosen.sun, chosen.intensity)
    else
        lighting:SetDefault()
    end
    moodButton.text = chosen.name
end

local function nextMood()
    Map.SetMood(MOODS[mood % #MOODS + 1].name)
end

local function buildHud(canvas, onLeave)
    -- The whole screen is the camera's touch surface; the bar and its buttons lie over it.
    hud = Ui.rect(canvas, "MapHud", Vector2.zero, Vector2.one)
    hud.gameObject:AddComponent(UI.Image).color = Color(0, 0, 0, 0)
    local top = Ui.panel(hud, "Bar", Vector2(0, 1), Vector2(1, 1), { 0, -76, 0, 0 }).transform
    Ui.label(top, "World Map", 34, Palette.gold, nil, nil, nil, { 32, 0, 0, 0 })
    local right = Vector2(1, 0.5)
    Ui.button(top, "Back", onLeave, right, right, { -176, -24, 24, -24 })
    local _, caption = Ui.button(top, "Time of day", nextMood, right, right, { -376, -24, 224, -24 })
    moodButton = caption
    Ui.label(hud, "Drag to pan, pinch or roll the wheel to zoom, tap the ground to send the troop.",
        22, Palette.text, Engine.TextAnchor.LowerLeft, Vector2(0, 0), Vector2(1, 0), { 32, 32, 32, -64 })
end

function Map.Enter(canvas, onLeave, trees)
    node = SceneObject.New("WorldMap"):AddComponent(ResourceNode)
    local world = node:LoadGameObject("Assets/Art/Scene/Map.prefab")
    world.transform:SetParent(node.transform)
    ambientBefore = Engine.RenderSettings.ambientLight
    lighting = world.transform:Find("Lighting"):GetComponent(ImageEffects.DayAndNightEffect)

    local eye = node:LoadGameObject("Assets/Art/Scene/MapCamera.prefab")
    eye.transform:SetParent(node.transform)
    camera, controller = eye:GetComponent(Engine.Camera), eye:GetComponent(CameraController)
    controller:LookAt(HOME + Vector3(0, 0, 8))
    controller.OnClick = onTap

    ground = SceneObject.New("Ground", node.transform).transform
    ground.position, ground.localScale = CENTER, Vector3(SCALE, 1, SCALE)
    fog = FOWLogicMgr.Instance
    fog:Init(ground)
    fogRender = ground:GetChild(0):GetComponent(Engine.MeshRenderer)
    -- The castle's yard and the village are known land.
    fog:AddRectRevealer(ground:InverseTransformPoint(HOME - Vector3(16, 0, 14)),
        ground:InverseTransformPoint(HOME + Vector3(16, 0, 15)), FOWCityState.All, HOME_AREA)
    -- Ours holds the village but for a meadow, and an island beyond no one's land; the rivals hold
    -- the north-west, with a lake and an outpost.
    drawBorder("Assets/Art/Scene/Borders/Ours.prefab",
        lands(5, 11, 4, 9, { 10, 8 }, { { 13, 10 }, { 14, 10 }, { 14, 11 } }), SHARP, false)
    drawBorder("Assets/Art/Scene/Borders/Rivals.prefab", lands(0, 3, 9, 13, { 1, 11 }, { { 2, 15 } }),
        DOTTED, true)

    markers = {}
    -- Both are 1 at rest, grow as the view widens and then with the height, without a jump: the
    -- city's in proportion, the troop's faster.
    local widest = MAX_FOV / REST_FOV
    LodScaleManager.SetFovRatio(CITY_MARKER, 0, 1 / REST_FOV)
    LodScaleManager.SetLodRatio(CITY_MARKER, 1, 0, widest / REST_HEIGHT)
    LodScaleManager.SetFovRatio(TROOP_MARKER, 1 / REST_FOV ^ 2, 0)
    LodScaleManager.SetLodRatio(TROOP_MARKER, 1, 0, widest ^ 2 / REST_HEIGHT)
    local castle = place("Assets/Art/Scene/Keep/Castle.prefab", HOME)
    markers.city = place("Assets/Art/Scene/Markers/CityMarker.prefab", castle.transform:TransformPoint(Vector3(0, 4.2, 0)))
    LodScaleManager.New(markers.city, CITY_MARKER, 2.5)

    buildHud(canvas, onLeave)
    controller.touch = hud.gameObject
    mood = 1
    Map.SetMood("Day")
    lastHeight, lastFov = nil, nil
    local entered = node
    StartCoroutine(function()
        WaitForNextFrame()
        -- The player may have left meanwhile.
        if node == entered then
            placeAll(trees)
            GameManager.GetInstance():AddUpdateDelegate(update)
        end
    end)
end

function Map.Leave()
    GameManager.GetInstance():RemoveUpdateDelegate(update)
    -- Disabling the lighting brings its default back; the rest of the game had its own.
    lighting.enabled = false
    Engine.RenderSettings.ambientLight = ambientBefore
    fog:Clear()
    fog:Dispose()
    Object.Destroy(hud.gameObject)
    Object.Destroy(node.gameObject)
    node, ground, hud, camera, controller, lighting, moodButton = nil, nil, nil, nil, nil, nil, nil
    fog, fogRender, troop, route, markers = nil, nil, nil, nil, nil
end

-- For the driver: the camera, the markers, the troop and the two trees of the overlapping pair.
function Map.Camera()
    return controller
end

function Map.Markers()
    return markers
end

function Map.Troop()
    return troop
end

function Map.Route()
    return route
end

function Map.TreePair()
    local front, back = SceneObject.Find("WorldMap/Front tree"), SceneObject.Find("WorldMap/Back tree")
    return front and front:GetComponent(Engine.SpriteRenderer), back and back:GetComponent(Engine.SpriteRenderer)
end

-- The fog's new picture at a world point: how visible and how explored, from 0 to 1; nothing
-- before its first picture.
function Map.FogAt(point)
    local texture = fogRender.sharedMaterial:GetTexture("_MainTex")
    if not texture then
        return nil
    end
    local at = ground:InverseTransformPoint(point)
    local x = math.floor((at.x + FOG_HALF) * 12.5)
    local y = math.floor((at.z + FOG_HALF) * 12.5)
    local color = texture:GetPixel(x, y)
    return color.b, color.a
end

return Map
