local SceneObject, Object = Engine.SceneObject, Engine.Object

Test.OpenScreen(400, 300)

local icon = "Assets/Icons/Coin.prefab"
useResources {
    [icon] = [[{"components": [{"type": "RectTransform", "sizeDelta": [20, 20]},
        {"type": "Image", "color": "#ffcc00"}]}]],
}

-- The canvases the emitter looks for, over the screen, and a main camera that looks down at the
-- ground from behind.
local ui = SceneObject.Find("UI") or SceneObject.New("UI")
local function overlay(name, parent)
    local found = SceneObject.Find((parent and "UI/" or "") .. name)
    if found then
        return found:GetComponent(Engine.Canvas)
    end
    local object = SceneObject.New(name, parent)
    object:AddComponent(Engine.RectTransform)
    return object:AddComponent(Engine.Canvas)
end
local canvas, forward = overlay("Canvas", ui.transform), overlay("CanvasForward", ui.transform)
local world = overlay("WorldSpaceCanvas")
local eye = SceneObject.New("Camera")
eye.tag = "MainCamera"
eye.transform.position = Vector3(0, 10, -10)
eye.transform.eulerAngles = Vector3(45, 0, 0)
eye:AddComponent(Engine.Camera)

local linear = Engine.AnimationCurve.Linear(0, 0, 1, 1)

-- A UI element at a screen point.
local function element(x, y)
    local rect = SceneObject.New("Element", canvas.transform):AddComponent(Engine.RectTransform)
    rect.position = Vector3(x, y, 0)
    return rect
end

local function icons(under)
    local alive = {}
    for i = 0, under.transform.childCount - 1 do
        local child = under.transform:GetChild(i)
        if Object.IsAlive(child) then
            alive[#alive + 1] = child
        end
    end
    return alive
end

-- Until the emitter has let go of everything after a release: GetInstance then makes another.
local function released(emitter)
    emitter:Release()
    waitUntil(function()
        local next = MoveSpriteEmitter.GetInstance()
        return next ~= emitter
    end)
end

case("the class publishes its members with their positional defaults", function()
    local shared = MoveSpriteEmitter.GetInstance()
    equal(MoveSpriteEmitter.GetInstance(), shared)
    assert(MoveSpriteEmitter.New() ~= MoveSpriteEmitter.New())
    equal(shared.canvas, canvas)
    raises("takes '1' arguments", function() return MoveSpriteEmitter:GetInstance() end)
    raises("invalid arguments to ctor method: MoveSpriteEmitter.New", MoveSpriteEmitter.New, 1)
    local from, to = element(10, 10), element(300, 200)
    -- Positions 10 on, each with a value other than its default.
        for _, each in ipairs({
        { "EmitterW2W", Vector3.zero, Vector3.one, { 0.2, 0.2, 5, 50, false, 2, 1 } },
        { "EmitterW2S", Vector3.zero, Vector3.one, { 0.2, 0.2, 5, 50, false, 2, 1 } },
        { "EmitterW2UIInUI", from, to, { 0.2, 0.2, 5, 50, false, 2, 1 } },
        { "EmitterW2UIInWorld", from, to, { 0.2, 0.2, 5, 50, 2, false, 2, 1 } },
        { "EmitterUI2UI", from, to, { 0.2, 0.2, 5, 50, 2, false, 2, 1 } },
    }) do
        local name, rest = each[1], each[4]
        local args = { shared, each[2], false, each[3], icon, 0, "Fly", linear, linear, unpack(rest) }
        local method, last = shared[name], 9 + #rest
        raises("invalid arguments to method: MoveSpriteEmitter." .. name, method, unpack(args, 1, 8))
        for count = 9, last do
            method(unpack(args, 1, count))
        end
        args[last + 1] = 0
        raises("invalid arguments to method: MoveSpriteEmitter." .. name, method, unpack(args, 1, last + 1))
    end
    -- Nothing was emitted: a count of 0 loads nothing, and neither do the two world variants.
    shared:EmitterW2W(Vector3.zero, false, Vector3.one, icon, 3, "Fly", linear, linear)
    shared:EmitterW2S(Vector3.zero, false, Vector3.one, icon, 3, "Fly", linear, linear)
    shared:EmitterUI2UI(from, false, to, "", 3, "Fly", linear, linear)
    waitFrames(4)
    equal(#icons(forward) + #icons(world), 0)
    released(shared)
    raises("Engine.Transform expected", function() return MoveSpriteEmitter.GetInstance():World2UI(Vector3.zero) end)
end)

case("icons scatter around the source, fly to the target and go on arrival", function()
    local emitter = MoveSpriteEmitter.GetInstance()
    local from, to = element(100, 100), element(300, 250)
    -- UI to world through the main camera, and back to the forward canvas.
    local main = Engine.Camera.main
    local seen = main:ScreenToWorldPoint(Vector3(100, 100, math.abs(main.transform.position.z)))
    local source = emitter:World2UI(placeObject("Seen", seen))
    emitter:EmitterUI2UI(from, true, to, icon, 5, "Fly", linear, linear, 0.3, 0.3, 10, 100, 2)
    waitUntil(function() return #icons(forward) == 5 end)
    -- Six steps of 0.05 s scatter them within the rectangle of the two ranges.
    waitFrames(16)
    for _, each in ipairs(icons(forward)) do
        local offset = each.localPosition - Vector3(source.x, source.y, 0)
        assert(math.abs(offset.x) <= 10 + 1e-3 and math.abs(offset.y) <= 100 + 1e-3, tostring(offset))
        equal(each.localScale, Vector3(2, 2, 2))
    end
    -- The flight is visible on the way: halfway, each icon has come a good part of its way from
    -- where it scattered to.
    local scattered = {}
    for i, each in ipairs(icons(forward)) do
        scattered[i] = each.localPosition
    end
    waitFrames(8)
    for i, each in ipairs(icons(forward)) do
        local moved = (each.localPosition - scattered[i]).magnitude
        assert(moved > 50, ("icon %d moved %g"):format(i, moved))
    end
    released(emitter)
    equal(#icons(forward), 0)
end)

case("an icon that starts at its target, and a world icon near the origin, go too", function()
    local emitter = MoveSpriteEmitter.GetInstance()
    local here = element(200, 150)
    emitter:EmitterUI2UI(here, false, here, icon, 2, "Fly", linear, linear)
    local origin = SceneObject.New("Chest").transform
    emitter:EmitterW2UIInWorld(origin, true, element(380, 280), icon, 2, "Fly", linear, linear)
    -- A world icon from the very ground point of its target has nowhere to fly.
    local target = element(120, 60)
    local ground = SceneObject.New("Drop").transform
    local ray = Engine.Camera.main:ScreenPointToRay(Vector2(120, 60))
    ground.position = ray.origin + ray.direction * math.abs(ray.origin.y / ray.direction.y)
    emitter:EmitterW2UIInWorld(ground, false, target, icon, 1, "Fly", linear, linear)
    waitUntil(function() return #icons(world) == 3 end)
    released(emitter)
    equal(#icons(forward) + #icons(world), 0)
end)

case("a group whose loads fail, and an emitter released in flight, let go", function()
    local emitter = MoveSpriteEmitter.GetInstance()
    Test.ExpectWarning("Missing.prefab", 3)
    emitter:EmitterUI2UI(element(0, 0), true, element(10, 10), "Assets/Icons/Missing.prefab", 3,
        "Fly", linear, linear)
    emitter:EmitterUI2UI(element(0, 0), true, element(300, 10), icon, 4, "Fly", linear, linear)
    waitUntil(function() return #icons(forward) == 4 end)
    emitter:Release()
    waitFrames(3)
    equal(MoveSpriteEmitter.GetInstance(), emitter)
    -- Icons destroyed by someone else are dropped from their group.
    for _, each in ipairs(icons(forward)) do
        Object.Destroy(each.gameObject)
    end
    -- The forward canvas gone while its icons scatter: their flights are skipped.
    emitter:EmitterUI2UI(element(0, 0), true, element(300, 10), icon, 2, "Fly", linear, linear)
    waitUntil(function() return #icons(forward) == 2 end)
    Object.DestroyImmediate(forward.gameObject)
    released(emitter)
end)
