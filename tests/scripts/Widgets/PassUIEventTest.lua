local Screens = require("UI.Screens")
local Kind = Engine.EventSystem.EventTriggerType

local passes = {
    PointerDown = "PassPointerDownEvent",
    PointerUp = "PassPointerUpEvent",
    PointerClick = "PassClickEvent",
    Drag = "PassDragEvent",
}
local canvas, pass, heard

-- An image that notes its events and, as an overlay, passes them on.
local function add(name, x, width, isOverlay)
    local object = Screens.add(canvas, Engine.UI.Image, x, 0, width, 100).gameObject
    for kind, method in pairs(passes) do
        EventTriggerListener.AddEvent(object, Kind[kind], function(event)
            if isOverlay then
                pass[method](pass, event)
            else
                heard[#heard + 1] = name .. " " .. kind
            end
        end)
    end
    return object
end

local function take()
    local text = table.concat(heard, ", ")
    heard = {}
    return text
end

local function screenCase(name, body)
    case(name, function()
        canvas, pass, heard = Screens.canvas(), PassUIEvent.New(), {}
        body()
        Engine.Object.DestroyImmediate(canvas.gameObject)
    end)
end

screenCase("a click reaches what lies under two stacked overlays, once", function()
    add("button", 0, 100)
    add("lower", 0, 300, true)
    add("upper", 0, 300, true)
    Screens.click(10, 10)
    equal(take(), "button PointerDown, button PointerUp, button PointerClick")

    Screens.click(200, 10)
    equal(take(), "button PointerUp")
end)

screenCase("a release elsewhere lets go of what was pressed, and clicks nothing", function()
    add("left", 0, 100)
    add("right", 100, 100)
    add("overlay", 0, 300, true)
    local kinds = {}
    pass.OnFirstExecute = function(kind) kinds[#kinds + 1] = kind end
    Screens.mouse(10, 10, true)
    Screens.mouse(150, 10, true)
    Screens.mouse(150, 10, false)
    equal(take(), "left PointerDown, right Drag, left PointerUp")
    equal(#kinds, 2)
    equal(kinds[1], Kind.PointerDown)
end)

screenCase("a released object may destroy the other marked ones", function()
    local first, second = add("first", 0, 100), add("second", 100, 100)
    add("overlay", 0, 300, true)
    Screens.click(10, 10)
    Screens.click(150, 10)
    EventTriggerListener.AddEvent(first, Kind.PointerUp, function()
        Engine.Object.DestroyImmediate(second)
    end)
    take()
    Screens.click(250, 10)
    equal(take(), "first PointerUp")
end)

screenCase("a pass says whether anything lies beneath", function()
    add("button", 0, 100)
    local event = Engine.EventSystem.PointerEventData.New()
    event.position = Vector2(10, 10)
    equal(pass:PassClickEvent(event), true)
    equal(take(), "")
    event.position = Vector2(200, 10)
    equal(pass:PassBeginDragEvent(event), false)
    equal(pass:PassClickEvent(nil), false)
    assert(rawequal(PassUIEvent.Instance, PassUIEvent.Instance))
end)

screenCase("an invisible trigger catches the pointer over an empty area", function()
    local trigger = Screens.add(canvas, GraphicRaycasterTrigger, 0, 0, 100, 100)
    assert(trigger.gameObject:GetComponent(Engine.UI.Graphic) == trigger)
    EventTriggerListener.AddEvent(trigger.gameObject, Kind.PointerClick, function()
        heard[#heard + 1] = "trigger"
    end)
    Screens.click(10, 10)
    Screens.click(150, 10)
    equal(take(), "trigger")
end)
