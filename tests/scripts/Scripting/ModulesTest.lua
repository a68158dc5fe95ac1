local struct = require("struct")

case("struct packs and unpacks each kind", function()
    for _, row in ipairs({
        { ">hB", "\255\254\200", -2, 200 },
        { "<i3I2", "\255\255\127\1\2", 8388607, 513 },
        { ">fd", "\63\192\0\0\192\4\0\0\0\0\0\0", 1.5, -2.5 },
        { "sxc2", "ab\0\0cd", "ab", "cd" },
        { "<!4bi", "\1\0\0\0\2\0\0\0", 1, 2 },
        { ">lL", "\128\0\0\0\0\0\0\1\0\0\0\0\0\0\0\9", Lang.Int64.New("-9223372036854775807"), 9 },
    }) do
        local format, bytes, first, second = unpack(row)
        equal(struct.pack(format, first, second), bytes)
        local a, b, after = struct.unpack(format, bytes)
        equal(a, first)
        equal(b, second)
        equal(after, #bytes + 1)
    end
    equal(struct.unpack("Bc0", "--\3abcd", 3), "abc")
    equal(struct.size("!8bdh"), 18)
end)

case("struct never reads outside its string", function()
    raises("too short", struct.unpack, "i", "abc")
    raises("too short", struct.unpack, "s", "abc")
    raises("too short", struct.unpack, "bc0", "\255a")
    raises("outside the string", struct.unpack, "b", "a", 0)
    raises("previous size", struct.unpack, "c0", "a")
    raises("1 to 8 bytes", struct.pack, "i9", 1)
    raises("out of range", struct.size, "c99999999999999999999")
    raises("no fixed size", struct.size, "s")
    raises("bad argument #3", struct.pack, "bb", 1)
end)

case("the packaged modules load", function()
    equal(require("cjson").decode('{"a":[1,2]}').a[2], 2)
    equal((require("mime.core").b64("abc")), "YWJj")
    local server = require("socket.core").tcp()
    assert(server:bind("127.0.0.1", 0))
    server:close()
end)

case("what could corrupt memory is out of reach", function()
    equal(tostring(assert(load("return 1LL"))()), "1LL")
    raises("no script 'ffi.lua'", require, "ffi")
    raises("not found", require, "/etc/passwd")
    equal(load(string.dump(function() end)), nil)
    equal(debug.getregistry, nil)
    equal(getmetatable(Engine.SceneObject.New()).__gc, nil)
end)
