-- What the tests of screens are built with.
local SceneObject, EventSystem = Engine.SceneObject, Engine.EventSystem
local Screens = {}

-- An overlay canvas that takes pointers.
function Screens.canvas()
    if not EventSystem.EventSystem.current then
        SceneObject.New("EventSystem"):AddComponent(EventSystem.CustomInputModule)
    end
    local object = SceneObject.New("Canvas")
    object:AddComponent(EventSystem.GraphicRaycaster)
    return object:AddComponent(Engine.Canvas)
end

-- A component of `class` on a new child, placed from the parent's bottom left.
function Screens.add(parent, class, x, y, width, height)
    local component = SceneObject.New("Widget", parent.transform):AddComponent(class)
    local rect = component.gameObject:AddComponent(Engine.RectTransform)
    rect:SetAnchors(Vector2.zero, Vector2.zero)
    rect.offsetMin = Vector2(x, y)
    rect.offsetMax = Vector2(x + width, y + height)
    return component
end

-- A window of that size with no canvas left from earlier cases, for a test that reads pixels.
function Screens.fresh(width, height)
    Test.OpenScreen(width, height)
    local earlier = SceneObject.Find("Canvas")
    while earlier do
        Engine.Object.DestroyImmediate(earlier)
        earlier = SceneObject.Find("Canvas")
    end
end

function Screens.mouse(x, y, isDown)
    Test.Mouse(Vector2(x, y), isDown)
    waitFrames(2)
end

function Screens.click(x, y)
    Screens.mouse(x, y, true)
    Screens.mouse(x, y, false)
end

-- Whether a pixel read back has the colour, channel by channel.
function Screens.sameColor(actual, expected, tolerance)
    for _, channel in ipairs({ "r", "g", "b" }) do
        if math.abs(actual[channel] - expected[channel]) > tolerance then
            error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2)
        end
    end
end

-- Whether a 2D sound of the audio manager started within a few frames; it is stopped again. Its
-- clip loads on a worker, which a busy machine may keep for a while.
function Screens.sounded()
    local sound = SceneObject.Find("Audios/Audio2D"):GetComponent(Engine.AudioSource)
    for _ = 1, 100 do
        if sound.isPlaying then
            sound:Stop()
            return true
        end
        waitFrames(1)
    end
    return false
end

return Screens
