local scratch = Test.scratchDirectory .. "/helper"

local function write(path, content)
    os.execute(("mkdir -p '%s'"):format(path:match("(.*)/")))
    local file = assert(io.open(path, "wb"))
    file:write(content or "")
    file:close()
end

-- The keys that a table holds, sorted, and its values in key order.
local function contents(tab)
    local keys, values = {}, {}
    for key in pairs(tab) do
        keys[#keys + 1] = key
    end
    table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
    for i, key in ipairs(keys) do
        values[i] = tostring(tab[key])
        keys[i] = tostring(key)
    end
    return table.concat(keys, ","), table.concat(values, ",")
end

case("a level of detail tries only the finer variants, the finest first", function()
    local hero = scratch .. "/lod/Hero.prefab"
    write(hero)
    write(scratch .. "/lod/Hero_LOD2.prefab")
    local lod2 = scratch .. "/lod/Hero_LOD2.prefab"
    for _, row in ipairs({
        { 0, hero }, { 1, hero }, { 2, hero }, { 3, lod2 }, { 4, lod2 }, { 9, lod2 },
    }) do
        equal(GameHelper.GetLODPath(hero, row[1]), row[2])
    end
    write(scratch .. "/lod/Hero_LOD3.prefab")
    equal(GameHelper.GetLODPath(hero, 4), scratch .. "/lod/Hero_LOD3.prefab")
    equal(GameHelper.GetLODPath(scratch .. "/lod/Missing.prefab", 0), nil)
    equal(GameHelper.GetLODPath(scratch .. "/lod/Missing.prefab", 4), nil)
end)

case("file listings key from 0, match wildcards, and give nothing for nothing", function()
    local folder = scratch .. "/list"
    write(folder .. "/a.txt")
    write(folder .. "/b.txt")
    write(folder .. "/ab.log")
    write(folder .. "/folder.txt/inner.txt")
    write(scratch .. "/empty/.keep")
    os.remove(scratch .. "/empty/.keep")

    local files = GameHelper.GetFiles(folder, "*.txt")
    equal(contents(files), "0,1")
    local names = { files[0], files[1] }
    table.sort(names)
    equal(table.concat(names, " "), folder .. "/a.txt " .. folder .. "/b.txt")
    equal(GameHelper.GetFiles(folder, "?.log"), nil)
    equal(GameHelper.GetFiles(folder, "a?.*")[0], folder .. "/ab.log")
    equal(contents(GameHelper.GetFiles(folder, "*")), "0,1,2")
    equal(GameHelper.GetFiles(scratch .. "/empty", "*"), nil)
    equal(GameHelper.GetFiles(scratch .. "/none", "*"), nil)
    equal(GameHelper.GetFiles("", "*"), nil)
    equal(GameHelper.GetFiles(folder .. "/a.txt", "*"), nil)

    local filled = { [1] = "old", [5] = "kept", name = "kept" }
    equal(GameHelper.GetFilesFillTable(filled, folder, "ab.*"), true)
    equal(select(2, contents(filled)), folder .. "/ab.log,old,kept,kept")
    equal(GameHelper.GetFilesFillTable(filled, scratch .. "/empty", "*"), false)
    equal(GameHelper.GetFilesFillTable(filled, nil, "*"), false)
    raises("table", GameHelper.GetFilesFillTable, 5, folder, "*")

    assert(GameHelper.IsFileExists(folder .. "/a.txt"))
    assert(not GameHelper.IsFileExists(folder .. "/c.txt"))
    assert(not GameHelper.IsFileExists(""))
    assert(not GameHelper.IsFileExists(folder))
end)

case("digests are of the text's bytes, or of the rest of a file", function()
    equal(GameHelper.GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e")
    equal(GameHelper.GetMD5("名字"), "689fad203a167d542c12bdc46f27e921")
    write(scratch .. "/digest.txt", "abcdef")
    local file = assert(io.open(scratch .. "/digest.txt", "rb"))
    equal(file:read(3), "abc")
    equal(GameHelper.GetMD5(file), GameHelper.GetMD5("def"))
    equal(GameHelper.GetMD5(file), GameHelper.GetMD5(""))
    file:close()
    raises("closed file", GameHelper.GetMD5, file)
    raises("invalid arguments to method: GameHelper.GetMD5", GameHelper.GetMD5, true)
end)

case("spaces become no-break spaces, one for one", function()
    equal(GameHelper.ReplaceSpace("a  b\tc\n"), "a\194\160\194\160b\tc\n")
    equal(GameHelper.ReplaceSpace(""), "")
end)

case("arrays are made of zeros, and wrapping gives back the same array", function()
    for _, kind in ipairs({ "Int", "Float", "Double" }) do
        local array = GameHelper["Create" .. kind .. "Array"](3)
        equal(array.Length, 3)
        equal(array[2], 0)
        local wrapped = GameHelper["Wrap" .. kind .. "Array"](array)
        wrapped[1] = 2
        equal(array[1], 2)
        raises("out of range", GameHelper["Create" .. kind .. "Array"], -1)
    end
    equal(GameHelper.CreateIntArray(0).Length, 0)

    local list = GameHelper.WarpStringList({ "a", "b" })
    equal(list.Count, 2)
    equal(list[1], "b")
    local empty = GameHelper.CreateStringList(8)
    equal(empty.Count, 0)
    empty:Add("x")
    equal(GameHelper.GetStringList().Count + GameHelper.GetStrList().Count, 0)
    raises("out of range", GameHelper.CreateStringList, -1)
end)

case("a delayed call comes once, after its time", function()
    local calls = 0
    GameHelper.DelayedCall(0.1, function() calls = calls + 1 end)
    waitFrames(3)
    equal(calls, 0)
    waitFrames(5)
    equal(calls, 1)
    waitFrames(10)
    equal(calls, 1)
end)

case("the device facts are those of the desktop", function()
    equal(GameHelper.GetNetworkReachability(), 2)
    equal(GameHelper.GetApplicationPlatform(), 0)
    assert(GameHelper.GetDeviceUniqueID():match("^%x+$"))
    local ip = GameHelper.GetIP()
    assert(ip == nil or ip:match("^%d+%.%d+%.%d+%.%d+$"), ip)
    equal(GameHelper.UseReleaseResource(), true)
    GameHelper.BeginSample("label")
    GameHelper.EndSample()
    GameHelper.ClearConsole()
    GameHelper.GameGC()
end)

case("the desktop's sign-in ends faulted, once, and reports no sign-in", function()
    local tasks = {}
    GameHelper.GoogleSignIn("client.apps", function(task) tasks[#tasks + 1] = task end)
    waitFrames(1)
    equal(#tasks, 0)
    waitFrames(5)
    equal(#tasks, 1)
    assert(tasks[1].isFaulted and not tasks[1].isCanceled)
    equal(tasks[1].idToken, "")
    assert(tasks[1].error:find("unavailable"))
    waitFrames(5)
    equal(#tasks, 1)
end)
