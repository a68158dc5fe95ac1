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

case("recursion through the library ends in a stack overflow, and the host goes on", function()
    -- Every thousand calls the recursion goes on in a new coroutine, whose Lua stack is fresh: then
    -- only the native stack bounds it.
    local calls = 0
    local function deeper(f, ...)
        calls = calls + 1
        if calls % 1000 == 0 then
            return coroutine.wrap(f)(...)
        end
        return f(...)
    end

    local selectSockets = require("socket.core").select
    local ways = {}
    function ways.gsubCallingBack()
        local function again() return (("a"):gsub("a", function() return deeper(again) end)) end
        return again()
    end
    function ways.gsubLookingUp()
        local replacements = setmetatable({}, {})
        local function again() return (("a"):gsub("a", replacements)) end
        getmetatable(replacements).__index = function() return deeper(again) end
        return again()
    end
    function ways.formatCallingTostring()
        local value = setmetatable({}, {})
        local function again() return ("%s"):format(value) end
        getmetatable(value).__tostring = function() return deeper(again) end
        return again()
    end
    function ways.printCallingTostring()
        local value = setmetatable({}, {})
        local function again() print(value) return "" end
        getmetatable(value).__tostring = function() return deeper(again) end
        return again()
    end
    function ways.sortComparing()
        local function again() table.sort({ 3, 2, 1 }, function() return deeper(again) end) end
        return again()
    end
    function ways.sortCallingLessThan()
        local order = {}
        local function again() table.sort({ setmetatable({}, order), setmetatable({}, order) }) end
        order.__lt = function() return deeper(again) end
        return again()
    end
    function ways.loadReading()
        local function again() error(select(2, load(function() return deeper(again) end)), 0) end
        return again()
    end
    function ways.osTimeLookingUp()
        local date = setmetatable({}, {})
        local function again() return os.time(date) end
        getmetatable(date).__index = function() return deeper(again) end
        return again()
    end
    function ways.wrapInWrap()
        local function again() return coroutine.wrap(again)() end
        return again()
    end
    function ways.resumeInResume()
        local function again() error(select(2, coroutine.resume(coroutine.create(again))), 0) end
        return again()
    end
    function ways.requireFromPreload()
        setmetatable(package.preload, { __index = function()
            return function() return deeper(require, "m" .. calls) end
        end })
        return require("m")
    end
    function ways.loaderLookingUp()
        local findPreloaded = package.loaders[1]
        setmetatable(package.preload, { __index = function() return deeper(findPreloaded, "m") end })
        return findPreloaded("m")
    end
    function ways.moduleStoring()
        setmetatable(_G, { __newindex = function(_, name) deeper(module, name .. "+.x") end })
        return module("m.x")
    end
    function ways.socketSelectLookingUp()
        local socket = setmetatable({}, {})
        local function again() return selectSockets({ socket }, nil, 0) end
        getmetatable(socket).__index = function() return deeper(again) end
        return again()
    end

    local globals = getmetatable(_G)
    for name, way in pairs(ways) do
        local ok, problem = pcall(way)
        setmetatable(_G, globals)
        setmetatable(package.preload, nil)
        assert(not ok and tostring(problem):find("stack overflow", 1, true), name .. ": " .. tostring(problem))
    end
    equal(("ab"):gsub("%w", { a = "x" }), "xb")
end)
