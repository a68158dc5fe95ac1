-- The cases of tests/LuaWarps/App/GameHelperWebTest.cpp, which sets `server` to the address of a
-- loopback server and `refusing` to one that refuses connections.
local cache = Engine.Application.persistentDataPath .. "/ImageBuffer"

local function read(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end

local function widthOfCached(name)
    local picture = Engine.Texture2D.New(1, 1)
    assert(picture:LoadImage(read(cache .. "/" .. name)))
    return picture.width
end

local function countCached()
    local files = GameHelper.GetFiles(cache, "*")
    local count = 0
    for _ in pairs(files or {}) do
        count = count + 1
    end
    return count
end

-- Starts a download and gives a function that waits for its callback and returns its texture.
local function download(url, name)
    local done, texture = false, nil
    GameHelper.DownloadTextureToULR(url, function(result) done, texture = true, result end, name)
    return function()
        waitUntil(function() return done end)
        return texture
    end
end

case("a post sends its pairs, logs only their keys, and hands over the answer", function()
    local answers = {}
    local function keep(answer) answers[#answers + 1] = answer end
    GameHelper.PostSync(server .. "/echo", { "user", "Ann-7Q", "password", "SECRET", "dangling" }, keep)
    GameHelper.PostSync(server .. "/echo", nil, keep)
    GameHelper.PostSync(server .. "/echo", { "a b", "c&d=é" })
    waitUntil(function() return #answers == 2 end)
    table.sort(answers)
    equal(answers[1], "")
    equal(answers[2], "user=Ann-7Q&password=SECRET")
    equal(Test.CountLogged("LogAppEvent Param user"), 1)
    equal(Test.CountLogged("LogAppEvent Param password"), 1)
    equal(Test.CountLogged("dangling"), 0)
    equal(Test.CountLogged("SECRET"), 0)
    equal(Test.CountLogged("Ann-7Q"), 0)
end)

case("a failed post is logged and never calls back", function()
    local calls = 0
    local function count() calls = calls + 1 end
    GameHelper.PostSync(server .. "/denied", { "a", "b" }, count)
    GameHelper.PostSync(refusing, {}, count)
    waitUntil(function()
        return Test.CountLogged("Post " .. server .. "/denied failed ") == 1
            and Test.CountLogged("Post " .. refusing .. " failed ") == 1
    end)
    waitFrames(5)
    equal(calls, 0)
end)

case("a picture is cached under its name once, and each callback gets its own download", function()
    local first = download(server .. "/picture.png", "avatar_1")()
    equal(first.width, 2)
    equal(widthOfCached("avatar_1"), 2)
    local second = download(server .. "/other.png", "avatar_1")()
    equal(second.width, 3)
    equal(widthOfCached("avatar_1"), 2)

    local unnamed = download(server .. "/other.png")()
    equal(widthOfCached(HttpRequest.GetTextureMD5(unnamed)), 3)
end)

case("a picture whose name leaves the cache still reaches the callback, uncached", function()
    local before = countCached()
    local outside = Engine.Application.persistentDataPath .. "/outside"
    for _, name in ipairs({ "../outside", outside, "a/../../outside", "a\0b" }) do
        equal(download(server .. "/picture.png", name)().width, 2)
    end
    equal(countCached(), before)
    assert(not GameHelper.IsFileExists(outside))
end)

case("a failed download or an answer that is no picture gives nil, and caches nothing", function()
    local before = countCached()
    for _, url in ipairs({ server .. "/missing.png", server .. "/text", refusing }) do
        equal(download(url, "failed")(), nil)
        equal(Test.CountLogged("图片下载失败url=" .. url), 1)
    end
    equal(download(server .. "/text")(), nil)
    equal(countCached(), before)
end)

case("an empty address is logged and dropped", function()
    local called = false
    GameHelper.DownloadTextureToULR("", function() called = true end)
    GameHelper.DownloadTextureToULR(nil, nil, "name")
    equal(Test.CountLogged("The url is empty!!!!!!!!!!!!!!!!!!!!!!"), 2)
    waitFrames(5)
    equal(called, false)
end)
