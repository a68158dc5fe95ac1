local Object = Engine.Object

-- Each clip has a frame of 0.02 s to itself: its events all fire in the frame after `Play`.
local resources = useResources {
    ["Assets/Bridges/Posts.anim"] = [[{"length": 0.01, "events": [
        {"time": 0, "functionName": "PostEvent", "stringParameter": "hit"},
        {"time": 0, "functionName": "PostEvent", "stringParameter": "quiet"},
        {"time": 0.01, "functionName": "PostEvent", "stringParameter": "miss"}]}]],
    ["Assets/Bridges/Triggers.anim"] = [[{"length": 0.01, "events": [
        {"time": 0, "functionName": "TriggerEvent", "stringParameter": "swing"}]}]],
    ["Assets/Bridges/Poster.prefab"] = [[{"components": [
        {"type": "Animation", "clip": "Assets/Bridges/Posts.anim", "playAutomatically": false},
        {"type": "AnimationClipEvent"}]}]],
    ["Assets/Bridges/Listener.prefab"] = [[{"components": [
        {"type": "Animation", "clip": "Assets/Bridges/Triggers.anim", "playAutomatically": false},
        {"type": "AnimationEventListener"}]}]],
}

local function play(object)
    object:GetComponent(Engine.Animation):Play()
    WaitForNextFrame()
end

local function newListener()
    local object = resources:LoadGameObject("Assets/Bridges/Listener.prefab")
    return object, object:GetComponent(AnimationEventListener)
end

-- Notes what each callback hears, in order.
local heard = {}
local function noting(name)
    return function(eventName, eventParam)
        heard[#heard + 1] = ("%s:%s/%s"):format(name, eventName, eventParam)
    end
end
local function take()
    local text = table.concat(heard, " ")
    heard = {}
    return text
end

case("a clip event calls the callback of its name; an unknown name is logged", function()
    local object = resources:LoadGameObject("Assets/Bridges/Poster.prefab")
    local bridge = object:GetComponent(AnimationClipEvent)
    local calls = {}
    bridge:SetCallBack(function() calls[#calls + 1] = "f" end, "hit")
    bridge:SetCallBack(AnimationClipEvent.EventCallBack(function() calls[#calls + 1] = "g" end), "hit")
    -- Known, with nothing to call: silent.
    bridge:SetCallBack(nil, "quiet")
    Test.ExpectError("'Poster' has no callback for the clip event 'miss'")
    play(object)
    equal(table.concat(calls, " "), "g")

    bridge:SetCallBack(function() calls[#calls + 1] = "m" end, "miss")
    play(object)
    equal(table.concat(calls, " "), "g g m")

    -- A callback that destroys its own object ends the clip's events there.
    bridge:SetCallBack(function() Object.DestroyImmediate(object) end, "hit")
    play(object)
    equal(Object.IsAlive(object), false)
    equal(table.concat(calls, " "), "g g m")
end)

case("a listener's callbacks hear TriggerEvent in the order added, with an empty parameter", function()
    local object, listener = newListener()
    local first, second = noting("first"), noting("second")
    AnimationEventMgr.AddAnimationEvent(listener, first)
    AnimationEventMgr.AddAnimationEvent(listener, second)
    play(object)
    equal(take(), "first:swing/ second:swing/")

    -- The same function again moves to the end, and is still called once.
    AnimationEventMgr.AddAnimationEvent(listener, first)
    play(object)
    equal(take(), "second:swing/ first:swing/")

    -- The scripts may broadcast too, with a parameter of their own.
    AnimationEventMgr.BroadcastEvent(listener, "cast", "7")
    equal(take(), "second:cast/7 first:cast/7")

    AnimationEventMgr.RemoveAnimationEvent(listener)
    play(object)
    AnimationEventMgr.BroadcastEvent(listener, "cast", "")
    AnimationEventMgr.RemoveAnimationEvent(listener)
    equal(take(), "")
    AnimationEventMgr.AddAnimationEvent(listener, second)
    play(object)
    equal(take(), "second:swing/")
    AnimationEventMgr.RemoveAnimationEvent(listener)
end)

case("the same function with another self is another callback", function()
    local _, listener = newListener()
    local function hear(self, eventName) heard[#heard + 1] = self.name .. ":" .. eventName end
    local a, b = { name = "a" }, { name = "b" }
    AnimationEventMgr.AddAnimationEvent(listener, Lang.Action_string_string(hear, a))
    AnimationEventMgr.AddAnimationEvent(listener, Lang.Action_string_string(hear, b))
    AnimationEventMgr.AddAnimationEvent(listener, Lang.Action_string_string(hear, a))
    AnimationEventMgr.BroadcastEvent(listener, "x", "")
    equal(take(), "b:x a:x")
    AnimationEventMgr.RemoveAnimationEvent(listener)
end)

case("a broadcast reaches only its own component, and walks the callbacks it began with", function()
    local object, listener = newListener()
    local otherObject, other = newListener()
    AnimationEventMgr.AddAnimationEvent(other, noting("other"))
    local late = noting("late")
    -- The first callback changes the entry under the broadcast: it still calls the second.
    AnimationEventMgr.AddAnimationEvent(listener, function(eventName, eventParam)
        noting("first")(eventName, eventParam)
        AnimationEventMgr.RemoveAnimationEvent(listener)
        AnimationEventMgr.AddAnimationEvent(listener, late)
    end)
    AnimationEventMgr.AddAnimationEvent(listener, noting("second"))
    play(object)
    equal(take(), "first:swing/ second:swing/")
    play(object)
    equal(take(), "late:swing/")
    play(otherObject)
    equal(take(), "other:swing/")

    -- One that destroys the listener's object mid-way: the rest of the walk goes on.
    AnimationEventMgr.AddAnimationEvent(listener, function() Object.DestroyImmediate(object) end)
    AnimationEventMgr.AddAnimationEvent(listener, noting("after"))
    AnimationEventMgr.BroadcastEvent(listener, "x", "")
    equal(Object.IsAlive(object), false)
    equal(take(), "late:x/ after:x/")
    AnimationEventMgr.RemoveAnimationEvent(other)
end)

-- Registers two new closures for `listener`, and notes them in `held`.
local function registerHeld(listener, held)
    for _, name in ipairs { "a", "b" } do
        local callback = noting(name)
        held[callback] = name
        AnimationEventMgr.AddAnimationEvent(listener, callback)
    end
end

case("an ended listener's closures are let go of in the frame of its end", function()
    local held = setmetatable({}, { __mode = "k" })
    for _, ending in ipairs {
        function(_, listener) Object.DestroyImmediate(listener) end,
        function(object) Object.DestroyImmediate(object) end,
        function(object)
            Object.Destroy(object)
            WaitForNextFrame()
        end,
    } do
        local object, listener = newListener()
        registerHeld(listener, held)
        -- Still reachable, so still kept.
        collectgarbage()
        assert(next(held))
        ending(object, listener)
        collectgarbage()
        collectgarbage()
        equal(next(held), nil)
    end
end)

case("a new component never inherits the entry of an ended one", function()
    local object, listener = newListener()
    AnimationEventMgr.AddAnimationEvent(listener, noting("old"))
    Object.DestroyImmediate(listener)
    -- The ended component reads as nil, and its entry went with it.
    raises("null", AnimationEventMgr.AddAnimationEvent, listener, noting("dead"))
    AnimationEventMgr.BroadcastEvent(listener, "x", "")
    AnimationEventMgr.RemoveAnimationEvent(listener)
    WaitForNextFrame()
    local again = object:AddComponent(AnimationEventListener)
    play(object)
    AnimationEventMgr.BroadcastEvent(again, "x", "")
    equal(take(), "")
    AnimationEventMgr.AddAnimationEvent(again, noting("new"))
    play(object)
    equal(take(), "new:swing/")
    AnimationEventMgr.RemoveAnimationEvent(again)

    raises("null", AnimationEventMgr.AddAnimationEvent, nil, noting("nil"))
    -- A plain instance holds nothing; the statics are reached through it too.
    local manager = AnimationEventMgr.New()
    manager.BroadcastEvent(again, "x", "")
    equal(take(), "")
end)
