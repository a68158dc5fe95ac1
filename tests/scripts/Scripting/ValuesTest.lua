case("vector values do arithmetic as the engine does", function()
    local a = Vector3(1, 2, 2)
    equal(2 * a - a / 2 + -Vector3.one, Vector3(0.5, 2, 2))
    equal(a.magnitude, 3)
    equal(Vector3.zero.normalized, Vector3.zero)
    assert(Vector2(1, 0) == Vector2(1.000001, 0) and Vector2(1, 0) ~= Vector2(1.001, 0))
    equal(Color.Lerp(Color.black, Color.white, 0.5), Color.gray)
    equal(tostring(Vector2(0.5, -1)), "(0.5, -1)")
    Vector3.up.y = 5
    equal(Vector3.up.y, 1)

    local turn = Quaternion.Euler(0, 90, 0)
    equal(turn * Vector3.forward, Vector3.right)
    near((turn * Quaternion.Euler(0, 110, 0)).eulerAngles, Vector3(0, 200, 0), 1e-3)
end)

case("the collector lets a small heap grow beyond twice what is alive, and a large one only to twice", function()
    -- A full cycle ends as any other, and sets the pause of the next.
    local function pauseAfterACycle()
        collectgarbage()
        local pause = collectgarbage("setpause", 200)
        collectgarbage("setpause", pause)
        return pause
    end
    assert(pauseAfterACycle() > 200)
    local kept = {}
    for i = 1, 200000 do
        kept[i] = { i }
    end
    equal(pauseAfterACycle(), 200)
    kept = nil
    assert(pauseAfterACycle() > 200)
end)

case("64-bit integers lose nothing", function()
    local Int64 = Lang.Int64
    local large = Int64.New("9007199254740993")
    equal("#" .. large * 2 + 1, "#18014398509481987")
    assert(large - 1 < large and large % 10 == Int64.New(3))
    equal(tostring(Int64.Unsigned(-1) / 2), "9223372036854775807")
    equal(tostring(Int64.New("-9223372036854775808") / -1), "-9223372036854775808")
    equal((-Int64.New(7)):ToNumber(), -7)
    raises("by zero", function() return large / 0 end)
    raises("64-bit integer expected", Int64.New, "12x")
end)

case("lists are live, bounded, and survive their own callbacks", function()
    local list = Lang.List_int.New({ 3, 1, 2 })
    list:Add(0)
    list[0] = 4
    list:Sort(function(a, b) return a - b end)
    equal(table.concat(list:ToTable(), " "), "0 1 2 4")
    equal(#list, list.Count)
    raises("out of range", function() return list[4] end)
    raises("out of range", list.Insert, list, -1, 0)
    raises("boolean expected, got no value", list.FindIndex, list, function() end)
    list:Sort(function() list:Clear() return -1 end)
    equal(list:RemoveAll(function(item) return item % 2 == 0 end), 3)

    local names = Lang.Dictionary_string_string.New()
    names.hero = "Ada"
    equal(names.hero, "Ada")
    equal(names.Count, 1)
    equal(names.villain, nil)
end)
