case("the application object has started the game", function()
    local main = GameMain.Get()
    assert(main.useReleaseResource and main.enableHotUpdate and not main.logNetwork)
    equal(main.ipAddress, nil)
    near(Engine.Time.fixedDeltaTime, 0.05)
    main.SkipTutorial = true
    assert(main.skipTutorial)
end)

case("the lowest frame rate is that of the current ten seconds", function()
    WaitForSeconds(10.1)
    near(GameMain.Get().FPS, 50, 0.1)
    near(GameMain.Get().LowFPS, 50, 0.1)
end)

case("a second application object is inert, also when it goes", function()
    local first = GameMain.Get()
    local object = Engine.SceneObject.New("Second")
    object:AddComponent(GameMain)
    waitFrames(2)
    Engine.Object.Destroy(object)
    waitFrames(2)
    equal(GameMain.Get(), first)
    equal(Test.CountLogged("InitGame !!"), 1)
end)

case("per-frame delegates run until they are removed", function()
    local manager, updates, fixed = GameManager.GetInstance(), 0, 0
    local function update() updates = updates + 1 end
    manager:AddUpdateDelegate(update)
    manager:AddFixedUpdateDelegate(function() fixed = fixed + 1 end)
    waitFrames(10)
    manager:RemoveUpdateDelegate(update)
    waitFrames(10)
    equal(updates, 10)
    near(fixed, 8, 1)
end)

case("the progress window survives being taken apart", function()
    local manager = GameManager.GetInstance()
    manager:ShowProgress(0.999)
    Engine.Object.DestroyImmediate(Engine.SceneObject.Find("BarBg/BarProgressText"))
    manager:ShowDownloadObbProgress(0.5, 2 ^ 33)
    Engine.Object.DestroyImmediate(Engine.SceneObject.Find("DecompressedUI"))
    manager:ShowVerifyObbProgress(1)
    assert(Engine.SceneObject.Find("BarBg/BarProgressText"))
end)

case("the desktop's SDK answers with defaults, and results reach the scripts unlogged", function()
    local sdk, result = SDKInterface.GetInstance()
    equal(sdk:Running(), false)
    equal(sdk:GetSDKInfo("{}"), nil)
    equal(sdk:GetApplicationMation("GoToSetting"), "")
    equal(tostring(sdk:GetDiskFreeSpace("/")), "50000000000000")

    SDKModel = { OnSDKCall = function(json) result = json end }
    Engine.SceneObject.New("Sdk"):AddComponent(SDKListener):SDKCallBack('{"token":"secret"}')
    equal(result, '{"token":"secret"}')
    equal(Test.CountLogged("secret"), 0)
end)

case("pinyin initials", function()
    local codes = { ["中国"] = "ZG", ["啊座"] = "AZ", a1b = "A1B", ["，"] = "?", ["亍"] = "?", ["ก😀"] = "???", [""] = "" }
    for text, code in pairs(codes) do
        equal(ChineseConvertLetter.GetSpellCode(text), code)
    end
end)
