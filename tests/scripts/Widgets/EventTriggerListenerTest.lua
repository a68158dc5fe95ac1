local Screens = require("UI.Screens")
local Listener, Kind = EventTriggerListener, Engine.EventSystem.EventTriggerType
local EventTrigger = Engine.EventSystem.EventTrigger

local canvas, heard = Screens.canvas(), {}

local function newTarget()
    return Screens.add(canvas, Engine.UI.Image, 0, 0, 100, 100).gameObject
end

local function noting(name)
    return function() heard[#heard + 1] = name end
end

local function heardOfAClick(x)
    heard = {}
    Screens.click(x or 10, 10)
    return table.concat(heard, " ")
end

case("listeners run in order until they are removed or cleared", function()
    local target, first = newTarget(), noting("first")
    Listener.AddEvent(target, 4, first)
    Listener.AddClickEvent(target, noting("second"))
    Listener.AddEvent(target, Kind.PointerDown, function(event) heard[1] = event.position.x end)
    equal(heardOfAClick(), "10 first second")
    Listener.RemoveEvent(target, 4, first)
    equal(heardOfAClick(), "10 second")
    Listener.AddEvent(target, 4, noting("only"), true)
    equal(heardOfAClick(), "10 only")
    Listener.RemoveAllEvent(target)
    equal(heardOfAClick(), "")
    equal(Listener.Get(target).triggers.Count, 2)
end)

case("only the first entry of a kind is extended, but all are heard", function()
    local trigger = Listener.Get(newTarget())
    for _, name in ipairs({ "a", "b" }) do
        local entry = EventTrigger.Entry.New()
        entry.callback:AddListener(noting(name))
        trigger.triggers:Add(entry)
    end
    Listener.AddEventEx(trigger, 4, noting("added"))
    equal(heardOfAClick(), "a added b")
end)

case("a listener may replace the trigger that is calling it", function()
    local target = newTarget()
    Listener.AddClickEvent(target, function()
        Listener.Del(target)
        Listener.AddClickEvent(target, noting("new"))
    end)
    equal(heardOfAClick(), "")
    equal(heardOfAClick(), "new")
end)

case("a double click is soon after the recorded one and on the same spot", function()
    Listener.AddDoubleClickEvent(newTarget(), noting("double"))
    -- A click takes 0.08 s.
    equal(heardOfAClick(), "")
    equal(heardOfAClick(), "double")
    equal(heardOfAClick(), "double")
    equal(heardOfAClick(), "")
    equal(heardOfAClick(10.5), "")
end)
