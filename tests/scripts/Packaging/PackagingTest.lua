local scratch = Test.scratchDirectory
local WebRequest = Engine.Web.WebRequest

local function read(path)
    local request = WebRequest.Get("file://" .. path)
    WaitFor(request:Send())
    return request.error == nil and request.text or nil, request
end

case("a hot-updated file is packed, described and unpacked", function()
    local result
    local function finish(text) result = text end
    local updates = UpdateManager.GetInstance()
    local source = Test.sourceDirectory .. "/packages.txt"
    local size = #read(source)
    updates:Init(nil, finish, finish)
    updates:BeginDownload(source, scratch .. "/in/a.txt", "a.txt", "", size)
    waitUntil(function() return result end)
    equal(result, "a.txt||" .. size)

    Zip.ZipAssets(scratch .. "/in/", scratch .. "/out/", "SLG_")
    local list
    WaitFor(Zip.GetZipFileInfo(scratch .. "/out/zip.json", function(read) list = read end))
    assert(list)

    result = nil
    Zip.DoUnObbStreamingAsset(scratch .. "/out/SLG_1.obb", scratch .. "/back/", nil, finish)
    waitUntil(function() return result end)
    equal(result, "Unzip succeed!")
    equal(read(scratch .. "/back/a.txt"), (read(source)))
end)

case("a failed web request has an error and no status", function()
    local text, request = read(scratch .. "/missing")
    equal(text, nil)
    equal(request.responseCode, 0)
    assert(request.isDone and request.error:find("missing"))
end)

case("the count of arguments chooses the form", function()
    raises("invalid arguments to method: Zip.Compress", Zip.Compress, "a", "b")
end)
