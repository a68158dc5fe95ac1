local Screens = require("UI.Screens")
local Object, SceneObject, UI = Engine.Object, Engine.SceneObject, Engine.UI

local resources = useResources {
    ["Assets/Sounds/tap.wav"] = Test.SilentWav(2000),
    -- Authored with only a click sound, and images that follow its interactable flag.
    ["Assets/Buttons/Ok.prefab"] = [[{"components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "ButtonEx", "clickSound": "Assets/Sounds/tap.wav", "clickInterval": 0},
        {"type": "ButtonExGraphics"}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]],
}
local tap = "Assets/Sounds/tap.wav"
local audio = AudioManager.GetInstance()
audio:Init()

local canvas = Screens.canvas()

local function place(object, x, y)
    object.transform:SetParent(canvas.transform, false)
    local rect = object:GetComponent(Engine.RectTransform)
    rect:SetAnchors(Vector2.zero, Vector2.zero)
    rect.offsetMin, rect.offsetMax = Vector2(x, y), Vector2(x + 100, y + 100)
end

-- A button at (x, y) with room for a click in its bottom left corner.
local function newButton(class, x, y)
    local button = Screens.add(canvas, UI.Image, x or 0, y or 0, 100, 100).gameObject:AddComponent(class or ButtonEx)
    button.clickSound = tap
    return button
end

local sound = SceneObject.Find("Audios/Audio2D"):GetComponent(Engine.AudioSource)
local sounded = Screens.sounded

local function recorder()
    local heard = {}
    return heard, function(name) return function() heard[#heard + 1] = name end end
end

case("a click inside the interval raises nothing but still sounds", function()
    local button = newButton()
    local heard, note = recorder()
    button:AddClickEvent(note("click"))
    button:AddPointerClickEvent(note("point"))
    button.clickSoundVolume = 0.5
    WaitForSeconds(0.3)
    Screens.click(10, 10)
    equal(table.concat(heard, " "), "point click")
    assert(sounded())
    local halfVolume = sound.volume
    -- The sound takes frames of its own to come, so the next click falls inside a longer interval.
    button.clickInterval = 5
    WaitForSeconds(0.12)
    Screens.click(10, 10)
    equal(table.concat(heard, " "), "point click")
    assert(sounded())

    button.clickInterval, button.clickSoundVolume = 0, 1
    Screens.click(10, 10)
    Screens.click(10, 10)
    equal(table.concat(heard, " "), "point click point click point click")
    assert(sounded())
    near(sound.volume, halfVolume * 2)

    button:RemovePointClickEvent()
    button.clickSound = ""
    Screens.click(10, 10)
    equal(table.concat(heard, " "), "point click point click point click click")
    assert(not sounded())
    raises("invalid arguments to method: ButtonEx.AddClickEvent", button.AddClickEvent, button, print, print, print)
    Object.DestroyImmediate(button.gameObject)
end)

case("a disabled button calls its disabled click with the authored sound, and its images follow it", function()
    local object = resources:LoadGameObject("Assets/Buttons/Ok.prefab")
    place(object, 0, 0)
    local button = object:GetComponent(ButtonEx)
    equal(button.disableClickSound, tap)
    local heard, note = recorder()
    local changes = {}
    button.onInteractableChanged = button.onInteractableChanged + function(value) changes[#changes + 1] = tostring(value) end
    button:AddClickEvent(note("click"), note("disabled"))
    button:AddPointerClickEvent(note("point"))

    local icon = object.transform:Find("Icon"):GetComponent(UI.Image)
    button.interactable = true
    equal(#changes, 0)
    equal(icon.color, Color.white)
    button.interactable = false
    equal(icon.color, button.colors.disabledColor)
    Screens.click(10, 10)
    equal(table.concat(heard, " "), "point disabled")
    assert(sounded())
    button.interactable = true
    equal(icon.color, button.colors.normalColor)
    equal(table.concat(changes, " "), "false true")
    raises("can only appear on the left hand side", function() button.onInteractableChanged = print end)
    Object.DestroyImmediate(object)
end)

-- The x scale of `button` each frame, for `seconds`.
local function scales(button, seconds)
    local seen = {}
    for _ = 1, math.ceil(seconds / 0.02) do
        waitFrames(1)
        seen[#seen + 1] = button.transform.localScale.x
    end
    return seen
end

local function lowest(values, from)
    local low = math.huge
    for i = from or 1, #values do low = math.min(low, values[i]) end
    return low
end

case("a press shrinks the button, and a release wobbles it back to its resting scale", function()
    local button = newButton()
    local heard, note = recorder()
    button:AddPointerDownUpExitEvent(note("down"), note("up"), note("exit"))
    button:SetScale(Vector3(2, 2, 2))
    Screens.mouse(10, 10, true)
    WaitForSeconds(0.15)
    near(button.transform.localScale, Vector3(1.9, 1.9, 2 * 0.95))
    Screens.mouse(10, 10, false)
    local seen = scales(button, 0.5)
    equal(seen[#seen], 2)
    local back = 1
    while seen[back] < 1.9999 do back = back + 1 end
    -- 2 x (1 - 0.05 / 3) at the deepest, never above the resting scale.
    local deepest = lowest(seen, back)
    assert(deepest >= 2 * 0.98333 - 1e-3 and deepest < 2 * 0.99, "the wobble dips to " .. deepest)
    assert(math.max(unpack(seen)) <= 2 + 1e-5)
    equal(table.concat(heard, " "), "down up")

    -- A press during the wobble starts over from the resting scale, and the wobble is gone.
    Screens.mouse(10, 10, true)
    Screens.mouse(10, 10, false)
    WaitForSeconds(0.05)
    Screens.mouse(10, 10, true)
    WaitForSeconds(0.3)
    near(button.transform.localScale.x, 1.9)
    Screens.mouse(10, 10, false)

    button.tweenWhenClick = false
    WaitForSeconds(0.5)
    Screens.click(10, 10)
    Screens.mouse(300, 300, false)
    WaitForSeconds(0.2)
    equal(button.transform.localScale.x, 2)
    equal(table.concat(heard, " "), "down up down up down up down up exit")
    Object.DestroyImmediate(button.gameObject)
end)

case("shown buttons bounce one after another", function()
    local first, second = newButton(), newButton(ButtonEx, 200)
    local peaks = {}
    for _, button in ipairs({ first, second }) do
        button.bounceWhenEnable = true
        button.gameObject:SetActive(false)
    end
    first.gameObject:SetActive(true)
    second.gameObject:SetActive(true)
    local start = Engine.Time.time
    for _ = 1, 30 do
        waitFrames(1)
        for i, button in ipairs({ first, second }) do
            local x = button.transform.localScale.x
            if not peaks[i] or x > peaks[i].scale then peaks[i] = { scale = x, time = Engine.Time.time - start } end
        end
    end
    for i = 1, 2 do
        near(peaks[i].scale, 1.075)
        equal(first.transform.localScale.x, 1)
    end
    local stagger = peaks[2].time - peaks[1].time
    assert(stagger > 0.05 and stagger < 0.15, "bounces " .. stagger .. " s apart")
    Object.DestroyImmediate(first.gameObject)
    Object.DestroyImmediate(second.gameObject)
end)

case("a destroyed button stops its wobble and its pending bounce", function()
    local button = newButton()
    local transform = button.transform
    Screens.mouse(10, 10, true)
    Screens.mouse(10, 10, false)
    Object.DestroyImmediate(button)
    local left = transform.localScale.x
    WaitForSeconds(0.5)
    equal(transform.localScale.x, left)
    Object.DestroyImmediate(transform.gameObject)

    local shown = newButton()
    shown.bounceWhenEnable = true
    shown.gameObject:SetActive(false)
    shown.gameObject:SetActive(true)
    transform = shown.transform
    Object.DestroyImmediate(shown)
    WaitForSeconds(0.5)
    equal(transform.localScale.x, 1)
    Object.DestroyImmediate(transform.gameObject)
end)

case("a drag button hands its drags to the scroll view unless a callback refuses", function()
    local list = Screens.add(canvas, UI.ScrollRect, 0, 0, 100, 100)
    list.horizontal, list.inertia, list.movementType = false, false, UI.ScrollMovement.Unrestricted
    local content = Screens.add(list, UI.Image, 0, 0, 100, 300)
    list.content = content.rectTransform
    local button = Screens.add(content, UI.Image, 0, 0, 100, 100).gameObject:AddComponent(DragButtonEx)
    button.clickInterval = 0
    local heard, note = recorder()
    button:AddClickEvent(note("click"))
    local allow = true
    local function drag(name)
        return function(event)
            heard[#heard + 1] = name
            return allow
        end
    end
    local begin = DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData(drag("begin"))
    button:AddDragEvent(begin, drag("drag"), drag("end"))

    local function dragFrom(y)
        Screens.mouse(50, y, true)
        Screens.mouse(50, y + 20, true)
        Screens.mouse(50, y + 60, true)
        Screens.mouse(50, y + 60, false)
    end
    dragFrom(10)
    equal(table.concat(heard, " "), "begin drag drag end")
    local start = content.rectTransform.anchoredPosition.y
    equal(start, 150)
    button.parentScrollRect = list
    dragFrom(10)
    local moved = content.rectTransform.anchoredPosition.y - start
    assert(moved > 30, "the list moved " .. moved)
    local before = content.rectTransform.anchoredPosition.y
    allow = false
    dragFrom(50)
    equal(content.rectTransform.anchoredPosition.y, before)
    equal(heard[#heard], "end")
    Screens.click(50, 80)
    equal(heard[#heard], "click")
    Object.DestroyImmediate(list.gameObject)
end)

case("a long press calls back after its delay and then at its interval, until release", function()
    local button = newButton(LongPressButtonEx)
    local held, times = {}, {}
    local start
    button:AddLongPressEvent(function(milliseconds)
        held[#held + 1] = milliseconds
        times[#times + 1] = Engine.Time.time - start
    end, 0.5, 0.1)
    start = Engine.Time.time
    Screens.mouse(10, 10, true)
    WaitForSeconds(1)
    Screens.mouse(10, 10, false)
    local count = #held
    WaitForSeconds(0.3)
    equal(#held, count)
    assert(count >= 4 and count <= 5, count .. " calls")
    assert(held[1] < 25 and times[1] >= 0.5 and times[1] < 0.6, "first after " .. times[1])
    for i = 2, count do
        local gap = times[i] - times[i - 1]
        assert(gap > 0.1 and gap < 0.15, "a gap of " .. gap)
        near(held[i] - held[i - 1], gap * 1000, 1)
    end

    Test.ExpectError("Invalid interval 0.2")
    button:AddLongPressEvent(error, -1, 0.2)
    held = {}
    button:AddLongPressEvent(function(milliseconds) held[#held + 1] = milliseconds end)
    Screens.mouse(10, 10, true)
    WaitForSeconds(1)
    Screens.mouse(10, 10, false)
    -- The defaults: after half a second, then every fifth of one.
    assert(#held >= 2 and #held <= 3, #held .. " calls")
    raises("invalid arguments to method: LongPressButtonEx.AddLongPressEvent", button.AddLongPressEvent, button)
    raises("invalid arguments to method: LongPressButtonEx.AddLongPressEvent", button.AddLongPressEvent, button,
        print, 1, 1, 1)
    Object.DestroyImmediate(button.gameObject)
end)

case("a collider button is clicked by the script that casts a ray at its mesh", function()
    local object = SceneObject.New("Area")
    local collider = object:AddComponent(Engine.MeshCollider)
    local area = object:AddComponent(ColliderButton)
    area.meshCollider = collider
    area.meshVertices = { Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 4, 0), Vector3(0, 4, 0) }
    area.meshTriangles = { 0, 1, 2, 0, 2, 3 }
    local clicks = 0
    area:AddClickEvent(function() clicks = clicks + 1 end)
    waitFrames(1)
    local function tapAt(x, y)
        local hit = Engine.Physics.Raycast(Engine.Ray.New(Vector3(x, y, -5), Vector3.forward))
        if hit then hit.collider:GetComponent(ColliderButton):OnClick() end
    end
    tapAt(1, 3)
    tapAt(6, 1)
    equal(clicks, 1)
    equal(collider.sharedMesh.vertexCount, 4)
    Object.DestroyImmediate(object)
end)

case("a listener that destroys its button keeps the later listeners of the same raise from running", function()
    local button = newButton()
    local heard = {}
    button.onInteractableChanged = button.onInteractableChanged + function()
        heard[#heard + 1] = "first"
        Object.DestroyImmediate(button)
    end
    button.onInteractableChanged = button.onInteractableChanged + function() heard[#heard + 1] = "second" end
    button.interactable = false
    equal(table.concat(heard, " "), "first")
    raises("has been destroyed : ButtonEx.AddClickEvent", function() button:AddClickEvent(print, print) end)
end)
