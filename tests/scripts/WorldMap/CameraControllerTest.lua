-- The map camera, driven through a surface that covers the 1280 × 720 screen: by the mouse and by
-- fingers as the device reports them, and by events handed to it straight.
local Screens = require("UI.Screens")
local cjson = require("cjson")
local Object, PointerEventData = Engine.Object, Engine.EventSystem.PointerEventData
local Phase = Engine.TouchPhase
local nan = 0 / 0
local middle = Vector2(640, 360)

-- A camera pitched 50° down, 60 units from the point it looks at, which stays within 10 units of
-- the origin (12 while dragging). `changes` replaces or (with false) drops its settings.
local function template(changes)
    local controller = {
        type = "CameraController", fovSetting = { 30, 45 }, distSetting = { 40, 100 },
        viewBorder = { -10, -10, 10, 10 }, elasticity = 2, cameraDist = 60, inertia = true,
        inertiaCurve = { { 0, 1 }, { 0.2, 1 }, { 0.3, 0 } },
    }
    for key, value in pairs(changes or {}) do
        controller[key] = value or nil
    end
    return cjson.encode({
        rotation = { 50, 0, 0 },
        components = { { type = "Camera", fieldOfView = 30.5 }, controller },
    })
end

local resources = useResources({
    ["Assets/Map/Camera.prefab"] = template(),
    ["Assets/Map/Near.prefab"] = template({ cameraDist = 40 }),
    ["Assets/Map/NoCurve.prefab"] = template({ inertiaCurve = false }),
    ["Assets/Map/Ground.prefab"] = template({
        distSetting = false, viewBorder = { -1000, -1000, 1000, 1000 },
    }),
})

local canvas = Screens.canvas()
local surface = Screens.add(canvas, Engine.UI.Image, 0, 0, 1280, 720).gameObject
local current

-- A new camera of that template, looking at the origin, which alone listens to the surface.
local function newCamera(name)
    if current then
        Object.DestroyImmediate(current.gameObject)
    end
    current = resources:LoadGameObject("Assets/Map/" .. (name or "Camera") .. ".prefab")
        :GetComponent(CameraController)
    current.touch = surface
    waitFrames()
    current:LookAt(Vector3.zero)
    return current, current.gameObject:GetComponent(Engine.Camera), current.transform
end

-- Where the ray through a screen point meets the ground.
local function ground(camera, point)
    local ray = camera:ScreenPointToRay(point)
    return ray:GetPoint(-ray.origin.y / ray.direction.y)
end

local function pointer(x, y)
    local event = PointerEventData.New()
    event.position = Vector2(x, y)
    return event
end

-- A mouse drag through `points`, each held for a frame.
local function drag(points, keep)
    Screens.mouse(points[1].x, points[1].y, true)
    for i = 2, #points do
        Test.PostMouseMove(points[i])
        waitFrames()
    end
    if not keep then
        Screens.mouse(points[#points].x, points[#points].y, false)
    end
end

-- Two fingers either side of the middle, as far from it as `spreads` say in turn: the first is
-- where they land, the last where they lift unless they `keep` to the screen.
local function pinch(spreads, keep)
    for i, spread in ipairs(spreads) do
        local phase = i == 1 and Phase.Began or Phase.Moved
        if i == #spreads and not keep then
            phase = Phase.Ended
        end
        Test.PostTouch(0, phase, Vector2(640 - spread, 360))
        Test.PostTouch(1, phase, Vector2(640 + spread, 360))
        waitFrames()
    end
end

local function counter()
    local count = { n = 0 }
    return count, function() count.n = count.n + 1 end
end

case("a pan keeps the ground under the finger, and starts once", function()
    local controller, camera = newCamera()
    local begun, countBegun = counter()
    local moved, countMoved = counter()
    controller.OnBeginMove, controller.OnMove = countBegun, countMoved
    Engine.EventSystem.EventSystem.current.dragThreshold = 0
    -- The pan begins where the pointer first moves.
    local held = ground(camera, Vector2(560, 360))
    drag({ Vector2(540, 360), Vector2(560, 360), Vector2(600, 360), Vector2(690, 360), Vector2(760, 360) })
    near(ground(camera, Vector2(760, 360)), held, 1e-3)
    equal(begun.n, 1)
    drag({ Vector2(760, 360), Vector2(700, 300), Vector2(640, 360) })
    equal(begun.n, 2)
    equal(moved.n, 0)
end)

case("past the bounds a drag stops at the elasticity, and the release eases back", function()
    local _, _, transform = newCamera()
    drag({ Vector2(200, 360), Vector2(210, 360), Vector2(1200, 360) }, true)
    near(transform.position.x, -12)
    Screens.mouse(1200, 360, false)
    local x = transform.position.x
    assert(x > -12 and x < -10, x)
    waitFrames(5)
    equal(transform.position.x, -10)
end)

case("a glide goes on after a release away from the last step, until its curve ends", function()
    local controller, _, transform = newCamera()
    controller:OnBeginDrag(pointer(600, 360))
    controller:OnDrag(pointer(620, 360))
    controller:OnEndDrag(pointer(620, 360))
    local stopped = transform.position.x
    waitFrames(5)
    equal(transform.position.x, stopped)

    controller:OnBeginDrag(pointer(600, 360))
    controller:OnDrag(pointer(620, 360))
    local released = transform.position.x
    controller:OnEndDrag(pointer(630, 360))
    local path = {}
    for i = 1, 25 do
        waitFrames()
        path[i] = transform.position.x
    end
    assert(path[5] < released - 0.5, path[5])
    assert(path[10] < path[5] - 0.5, path[10])
    equal(path[25], path[20])

    -- Without a curve a glide ends at once.
    controller = newCamera("NoCurve")
    controller:OnBeginDrag(pointer(600, 360))
    controller:OnDrag(pointer(620, 360))
    controller:OnEndDrag(pointer(630, 360))
    released = controller.transform.position
    waitFrames(5)
    equal(controller.transform.position, released)
end)

case("a pinch at the nearest distance narrows the view, which springs back", function()
    local _, camera, transform = newCamera("Near")
    local height = transform.position.y
    pinch({ 50, 70, 100, 130 }, true)
    assert(camera.fieldOfView < 25, camera.fieldOfView)
    equal(transform.position.y, height)
    pinch({ 130 })
    waitFrames(25)
    equal(camera.fieldOfView, 30)
end)

case("the wheel zooms in, but not under lockY or without scrollAble", function()
    local controller, camera, transform = newCamera()
    local before = transform.position
    Test.PostMouseMove(middle)
    for _, switch in ipairs({ "lockY", "scrollAble" }) do
        controller.lockY, controller.scrollAble = switch == "lockY", switch ~= "scrollAble"
        Test.PostWheel(Vector2(0, 1))
        waitFrames(2)
        equal(transform.position, before)
        equal(camera.fieldOfView, 30.5)
    end
    controller.lockY, controller.scrollAble = false, true
    Test.PostWheel(Vector2(0, 1))
    waitFrames(2)
    -- Two virtual fingers 40 pixels apart spread to 42.
    near(transform.position.y, before.y * 40 / 42)
end)

case("a tap still counts after a drag of 4 pixels, not after 5", function()
    local controller = newCamera()
    local taps = {}
    controller.OnClick = function(event) taps[#taps + 1] = event.position.x end
    Engine.EventSystem.EventSystem.current.dragThreshold = 1
    for _, distance in ipairs({ 0, 4, 5 }) do
        drag({ Vector2(300, 300), Vector2(300 + distance, 300) })
    end
    equal(table.concat(taps, " "), "300 304")
end)

case("on the ground the camera has no ground points, and stays where it is", function()
    local controller, camera, transform = newCamera("Ground")
    controller:LookAt(Vector3(5, 0, 5))
    drag({ Vector2(600, 360), Vector2(620, 360), Vector2(700, 400) })
    controller:OnBeginDrag(pointer(600, 360))
    controller:OnDrag(pointer(620, 360))
    controller:OnEndDrag(pointer(630, 360))
    pinch({ 50, 70, 100, 20, 20 })
    Test.PostMouseMove(middle)
    Test.PostWheel(Vector2(0, -3))
    waitFrames(10)
    equal(transform.position, Vector3(5, 0, 5))
    equal(camera.fieldOfView, 30.5)
end)

case("input that is not a number moves nothing", function()
    local controller, camera, transform = newCamera()
    local before = transform.position
    raises("not finite", controller.LookAt, controller, Vector3(nan, 0, 0))
    raises("not finite", controller.LookAt, controller, Vector3(0, 0, math.huge), true)
    controller:OnBeginDrag(pointer(600, 360))
    controller:OnDrag(pointer(nan, 360))
    controller:OnDrag(pointer(600, nan))
    controller:OnEndDrag(pointer(nan, nan))
    waitFrames(5)
    equal(transform.position, before)
    equal(camera.fieldOfView, 30.5)
    assert(not pcall(controller.OnPointerDown, controller, nil))
end)

case("the eased move and the view's tween end with the camera", function()
    local controller, camera, transform = newCamera("Near")
    pinch({ 50, 70, 100, 100 })
    controller:LookAt(Vector3(8, 0, 8), true)
    waitFrames()
    local x, fov = transform.position.x, camera.fieldOfView
    assert(x > 0 and x < 8, x)
    assert(fov > 20 and fov < 30, fov)
    Object.DestroyImmediate(controller)
    current = nil
    waitFrames(20)
    equal(transform.position.x, x)
    equal(camera.fieldOfView, fov)
end)
