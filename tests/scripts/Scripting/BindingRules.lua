-- Run by tests/LuaWarps/BindingRulesTest.cpp, which publishes the module Zoo.
local Animal, Dog, Keeper, Mood = Zoo.Animal, Zoo.Dog, Zoo.Keeper, Zoo.Mood
local rex = Dog.New("Rex")

case("a handle is one value, typed by its object, and keeps it alive", function()
    assert(rawequal(Keeper.Same(rex), rex))
    local puppy = Keeper.Puppy()
    equal(getmetatable(puppy), Dog)
    equal(puppy:Speak(), "Woof")
    equal(Dog.population, 2)
    puppy = nil
    collectgarbage()
    equal(rex.population, 1)

    function Animal:Sit() return "sitting" end
    equal(rex:Sit(), "sitting")
    equal(Animal.New, nil)
    equal(rex.nothing, nil)
end)

case("each mistake has its text", function()
    for part, mistake in pairs({
        ["no overload for method takes '2' arguments"] = function() rex:Speak(1) end,
        ["invalid arguments to method: Zoo.Dog.Run\nstack traceback:"] = function() rex:Run(1, true, 3) end,
        ["invalid arguments to ctor method: Zoo.Dog.New\nstack"] = function() Dog.New() end,
        ["#2 to 'Run' (boolean expected, got nil)"] = function() rex:Run(1, nil) end,
        ["Zoo.Animal expected, got userdata"] = function() Animal.Speak(io.stdout) end,
        ["Zoo.Animal expected, got Zoo.Mood"] = function() Keeper.Same(Mood.Calm) end,
        ["string expected, got Zoo.Dog"] = function() Keeper.Echo(rex) end,
        ["string or byte[] expected"] = function() Keeper.Bytes(nil) end,
        ["has been destroyed : Animal.Speak"] = function() Animal.Speak(nil) end,
        ["Zoo.Mood expected, got number"] = function() rex.mood = 2 end,
        ["Vector3 expected, got number at index 2"] = function() rex.route = { Vector3.one, 1 } end,
        ["Vector3 expected, got Vector2"] = function() Vector3.Angle(Vector2.one, Vector3.one) end,
        ["Lang.Action expected, got Lang.Action_int"] = function() rex.onBark = Lang.Action_int(print) end,
        ["name of Zoo.Dog is read-only"] = function() rex.name = "Max" end,
        ["Legs is read-only"] = function() Dog.Legs = 3 end,
        ["Calm is read-only"] = function() Mood.Calm = 1 end,
        ["Zoo.Dog has no variable colour"] = function() rex.colour = 1 end,
        ["function expected, got no value"] = function() Lang.Action() end,
        ["table expected, got number"] = function() Lang.Action(print, 1) end,
        ["not register"] = function() Keeper.Unlisted(print) end,
        ["The event 'Zoo.Dog.onWoke' can only appear on the left hand side of += or -= when used "
            .. "outside of the type 'Zoo.Dog'"] = function() rex.onWoke = print end,
    }) do
        raises(part, mistake)
    end
    equal(select(2, pcall(Keeper.Fail)), "the gate is shut")
end)

case("a function that takes vectors unpacks them, and explains a mistake as any other", function()
    equal(rex:Walk(Vector3(1, 2, 3), 2), 12)
    equal(Dog.Walk(rex, { x = 1, y = 2, z = 3 }, "2"), 12)
    local red, alpha = Keeper.Tint(Vector2(2, 3), 2, Color(0.5, 0, 0, 0.25))
    equal(red, 2)
    equal(alpha, 1.5)
    local barked = 0
    rex.onBark = function() barked = barked + 1 end
    equal(select("#", Keeper.Paint(rex, Color.red)), 0)
    equal(barked, 1)
    rex.onBark = nil

    local unfit = Vector3(1, 2, 3)
    unfit.y = "high"
    local stray = { Walk = Dog.Walk }
    local source = debug.getinfo(1, "S").short_src
    for _, row in ipairs({
        { "bad argument #2 to 'Walk' (number expected, got string)", function() rex:Walk(Vector3.one, "far") end },
        { "bad argument #3 to 'Walk' (number expected, got string)", function() Dog.Walk(rex, Vector3.one, "far") end },
        { "bad argument #1 to 'Walk' (Vector3 expected, got Vector3)", function() rex:Walk(unfit, 1) end },
        { "bad argument #1 to 'Walk' (Vector3 expected, got Vector2)", function() rex:Walk(Vector2.one, 1) end },
        { "calling 'Walk' on bad self (Zoo.Dog expected, got table)", function() stray:Walk(Vector3.one, 1) end },
        { "bad argument #3 to 'Tint' (Color expected, got Vector4)", function() Keeper.Tint(Vector2.one, 1, Vector4.one) end },
        { "bad argument #2 to 'Tint' (number expected, got table)", function() Keeper.Tint(Vector2.one, {}, Color.red) end },
    }) do
        local ok, text = pcall(row[2])
        equal(ok, false)
        equal(text, ("%s:%d: %s"):format(source, debug.getinfo(row[2], "S").linedefined, row[1]))
    end
    raises("no overload for method takes '2' arguments", function() rex:Walk(Vector3.one) end)
    raises("no overload for method takes '4' arguments", function() rex:Walk(Vector3.one, 1, 2) end)
    raises("has been destroyed : Dog.Walk", function() Dog.Walk(nil, Vector3.one, 1) end)
    equal(select(2, pcall(Dog.Walk, rex, Vector3.one, "far")),
          "bad argument #3 to '?' (number expected, got string)")
end)

case("a variable of a vector kind takes a vector or any table with its fields, and names itself in a mistake", function()
    for _, home in ipairs({ Vector3(1, 2, 3), { x = 1, y = 2, z = "3" } }) do
        rex.home = home
        equal(rex.home, Vector3(1, 2, 3))
    end
    local unfit = Vector3(1, 2, 3)
    unfit.z = "deep"
    for _, row in ipairs({
        { "bad value for 'home' (Vector3 expected, got Vector3)", unfit },
        { "bad value for 'home' (Vector3 expected, got Vector2)", Vector2.one },
        { "bad value for 'home' (Vector3 expected, got number)", 1 },
        { "bad value for 'home' (Vector3 expected, got table)", { x = 1, y = 2 } },
    }) do
        raises(row[1], function() rex.home = row[2] end)
    end
    equal(rex.home, Vector3(1, 2, 3))
end)

case("a noexcept setter of a vector is called from compiled code without the vector being made", function()
    local function walk(dog, steps)
        for step = 1, steps do
            dog.spot = Vector3(step, 2, 3)
        end
    end
    walk(rex, 200)
    collectgarbage()
    collectgarbage("stop")
    local before = collectgarbage("count")
    walk(rex, 10000)
    local bytes = (collectgarbage("count") - before) * 1024 / 10000
    collectgarbage("restart")
    -- A vector that is made takes 160 bytes.
    assert(bytes < 16, ("%.1f bytes a move"):format(bytes))
    equal(rex.spot, Vector3(10000, 2, 3))

    -- What the plain call does not take goes the usual way.
    local texts = Vector3(1, 2, 3)
    texts.z = "4"
    rex.spot = texts
    equal(rex.spot, Vector3(1, 2, 4))
    rex.spot = { x = 5, y = 6, z = 7 }
    equal(rex.spot, Vector3(5, 6, 7))
    texts.z = "deep"
    raises("bad value for 'spot' (Vector3 expected, got Vector3)", function() rex.spot = texts end)
    equal(rex.spot, Vector3(5, 6, 7))

    -- A script that takes the setter out of the class's metatable and hands it something else gets
    -- the usual error: the plain call tells a handle by its mark.
    local setter
    debug.sethook(function()
        local name, value = debug.getlocal(2, 4)
        if name == "set" then
            setter = value
        end
    end, "l")
    rex.spot = Vector3.one
    debug.sethook()
    assert(setter, "the setter was not found")
    raises("attempt to index spot on a nil value", setter, io.stdout, Vector3.one)
    raises("Zoo.Dog expected, got Zoo.Mood", setter, Mood.Calm, Vector3.one)
    equal(rex.spot, Vector3.one)
end)

case("defaults fill in, and ties go to the first overload whose types pass", function()
    equal(rex:Run(), 6)
    equal(rex:Run("5"), 10)
    equal(rex:Run(5, false), 5)
    equal(rex:Fetch("1", nil), "animal")
    equal(rex:Fetch(1, "stick"), "text")
    equal(rex:Fetch(1, Lang.Action(print)), "callback")
    equal(rex:Fetch(1, { 1, 2 }), "array")
    equal(rex:Fetch(1, Vector3.one), "vector")
    for _, unfit in ipairs({ print, 7, { "a" }, Vector2.one }) do
        raises("invalid arguments to method: Zoo.Dog.Fetch", rex.Fetch, rex, 1, unfit)
    end
end)

case("numbers become integers through 64 bits", function()
    for _, row in ipairs({ { 2.9, 2 }, { -1, 65535 }, { 2 ^ 32 + 7, 7 }, { 1e300, 0 }, { 0 / 0, 0 } }) do
        rex.tag = row[1]
        equal(rex.tag, row[2])
    end
end)

case("values of every kind go in and come back", function()
    assert(rawequal(Mood.IntToEnum(2.5), Mood.Angry) and rawequal(rex.mood, Mood.Calm))
    equal(tostring(Mood.IntToEnum(9)), "9")
    equal(Keeper.Flip(Keeper.Flip(1)):ToInt(), 1)
    assert(Keeper.IsSecret(Keeper.Secret()[0]))
    equal(Keeper.Echo(nil), nil)
    equal(Keeper.Echo(12), "12")
    equal(Keeper.Bytes("a\0b"), "a\0b")
    equal(table.concat({ Keeper.Halve(7, nil) }, " "), "3 1")
    equal(Keeper.Count("a", 1, 2, 3), 3)

    local badge = Zoo.Badge.New("ignored", 1)
    badge.rank = 4
    equal(Keeper.Promote(badge).rank, 5)
    equal(badge.rank, 4)

    rex.route = { Vector3.one }
    rex.route[0] = Vector3.up
    equal(rex.route[0], Vector3.up)

    for _, value in ipairs({ false, 1.5, "a", {}, print, Color.red, Mood.Angry, Lang.Int64.New(5),
        Engine.SceneObject.New(), io.stdout }) do
        rex.userData = value
        equal(rex.userData, value)
    end
end)

case("callbacks are equal by function, self and type, and combine", function()
    local heard, pack = {}, {}
    local function hear(...) heard[#heard + 1] = select("#", ...) end
    equal(Lang.Action(hear, pack), Lang.Action(hear, pack))
    equal(Lang.Action(nil), Lang.Action(nil, pack))
    assert(Lang.Action(hear) ~= Lang.Action(hear, nil) and Lang.Action(hear) ~= Tween.TweenCallback(hear))

    -- Taking one entry out leaves its twin callable.
    rex.onBark = Lang.Action(hear) + hear + Lang.Action(hear, nil) - Lang.Action(hear)
    collectgarbage()
    rex:Bark()
    equal(table.concat(heard, " "), "0 1")
    rex.onBark = rex.onBark - hear - Lang.Action(hear, nil)
    equal(rex.onBark, nil)

    rex.onWoke = rex.onWoke + hear
    rex:Wake()
    rex.onWoke = rex.onWoke - hear
    rex:Wake()
    equal(#heard, 3)
end)

case("a callback runs on the main coroutine, and cannot overflow the native stack", function()
    coroutine.wrap(function()
        rex.onBark = function() equal(coroutine.running(), nil) end
    end)()
    rex:Bark()
    rex.onBark = function() rex:Bark() end
    raises("nested too deeply", rex.Bark, rex)
    rex.onBark = nil
end)
