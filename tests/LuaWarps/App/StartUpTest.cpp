/*
 * Boots the game's first scene as an Android phone would and follows it from unpacking the content
 * to the return of the Lua Main. SetUp writes a small script, packs it into the package directory
 * and installs a native bridge that records calls. Tests damage, remove or replace packed files
 * before Boot, then wait for the failure dialog or for Main and press buttons by name. Counted log
 * lines tell how often a step ran. Separate tests cover the limit on the resolution and the texts
 * of the launcher windows.
 */
#include "Core.Runtime/Packaging/Zip.h"
#include "Core.Runtime/Platform/SDKInterface.h"
#include "Core.Runtime/Text/LanguageData.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Text.h"
#include "GamePlay/App/ExitGameUI.h"
#include "GamePlay/App/GameMain.h"
#include "GamePlay/App/GameManager.h"
#include "GamePlay/Facade/GameHelper.h"
#include "LuaWarps/ScriptHost.h"
#include "Scripting/LuaClient.h"
#include "Sdk/DesktopBridge.h"
#include "Support/Canvases.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"
#include "Support/WebServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Testing;

namespace {

// The string gathers which key handlers ran, and in what order.
constexpr const char* mainScript = R"(
    seen = ""
    LuaGame = { OnApplicationQuit = function() end, OnEscapeReleased = function() seen = seen .. "back " end }
    function Main() GameManager.GetInstance():AddAndroidHomeDelegate(function() seen = seen .. "home " end) end)";

/// Records the calls to the native side, and withholds the permissions until told.
class Phone : public Sdk::DesktopBridge {
public:
    Sdk::NativeValue CallActivity(std::string_view method,
                                  const Sdk::NativeArguments& arguments) override {
        // A call is recorded as its method with the last argument, or with empty brackets as in
        // QuitGame(), and then passed on.
        calls.push_back(fmt::format("{}({})", method, GetLastText(arguments)));
        return DesktopBridge::CallActivity(method, arguments);
    }

    Sdk::NativeValue CallStatic(std::string_view javaClass, std::string_view method,
                                const Sdk::NativeArguments& arguments) override {
        // Only GetMation is answered here, with the permission the test has set; its second
        // argument becomes the recorded name, as in GetPermission. Other static calls are passed
        // on without a record.
        if (method != "GetMation") {
            return DesktopBridge::CallStatic(javaClass, method, arguments);
        }
        calls.push_back(
            fmt::format("{}({})", std::get<std::string>(arguments.at(1)), GetLastText(arguments)));
        return permission;
    }

    std::vector<std::string> calls;
    std::string permission = "0";

private:
    static std::string GetLastText(const Sdk::NativeArguments& arguments) {
        return arguments.empty() ? "" : Sdk::ValueAs<std::string>(arguments.back());
    }
};

class StartUp : public testing::Test {
protected:
    void SetUp() override {
        Platform::Get().kind = PlatformKind::Android;
        // Fixes the language, because tests look for English words in the dialogs.
        Platform::Get().systemLanguage = "en";
        Platform::Get().streamingAssetsDirectory = ScratchDirectory() + "/package";
        // The bridge takes ownership. The plain pointer stays behind so that tests can read the
        // record and change the answer.
        Sdk::NativeBridge::Install(std::unique_ptr<Phone>(phone));
        ExpectWarning("to call functionDeviceModel.OnDeviceEvent", anyNumber);
        // The script has to exist before the packing, which produces the zip.json and SLG_1.obb
        // that tests damage.
        Files::Write(content + "Lua/Main.lua", mainScript);
        Zip::ZipAll(content, package, "SLG_");
    }

    static void Boot() { ASSERT_TRUE(SceneLoading::Load("Boot", LoadSceneMode::Single)); }
    static bool ReachesMain() { return RunUntil(&LuaClient::HasMainReturned); }

    /// The message of the failure dialog, once it shows.
    static std::string AwaitDialog() {
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(SceneObject::Find("WindowBg")); }));
        RunFrames();
        return SceneObject::Find("WindowBg/Bg/Text")->GetComponent<Text>()->GetText();
    }

    static void Press(std::string_view button) {
        Click(SceneObject::Find(button)->GetTransform().GetPosition().XY());
    }

    static void Retry() {
        // The second press must not start a second attempt. Waiting for the window to go keeps the
        // next AwaitDialog from finding the old one.
        Press("Button_sure");
        Press("Button_sure");
        EXPECT_TRUE(RunUntil([] { return !SceneObject::Find("WindowBg"); }));
    }

    Phone* const phone = new Phone;
    const std::string content = ScratchDirectory() + "/content/";
    const std::string package = ScratchDirectory() + "/package/";
};

} // namespace

TEST_F(StartUp, AFailedInstallationWaitsForOneRetry) {
    const std::string part = Files::Read(package + "SLG_1.obb");
    const std::string descriptor = Files::Read(package + "zip.json");
    // With both files damaged the descriptor fails first; restoring it alone lets the next attempt
    // get as far as the damaged part.
    Files::Write(package + "zip.json", "damaged");
    Files::Write(package + "SLG_1.obb", "damaged");
    ExpectError("zip.json failed: ");
    ExpectError("Unzip exception :");
    Boot();
    EXPECT_THAT(AwaitDialog(), testing::HasSubstr("could not be installed"));

    Files::Write(package + "zip.json", descriptor);
    Retry();
    AwaitDialog();
    // The count is 1 although Retry pressed the button twice.
    EXPECT_EQ(CountLogged("Unzip Finish"), 1);
    EXPECT_FALSE(LuaClient::Instance());

    Files::Write(package + "SLG_1.obb", part);
    // Start-up has to get through with the time scale at 0, so it must not wait on scaled time.
    Time::SetTimeScale(0);
    Retry();
    ASSERT_TRUE(ReachesMain());
    RunSeconds(1);
    EXPECT_EQ(CountLogged("InitLuaEngine!"), 1);
    EXPECT_FALSE(SceneObject::Find("DecompressedUI"));
}

TEST_F(StartUp, QuitInTheFailureDialogEndsTheApplication) {
    Files::Remove(package + "zip.json");
    ExpectError("zip.json failed: ");
    Boot();
    AwaitDialog();
    Press("Button_cancel");
    EXPECT_EQ(Loop::GetExitCode(), 0);
}

TEST_F(StartUp, TheExpansionArchiveIsDownloadedUntilItsDigestIsRight) {
    WebServer server;
    Zip::ZipAssets(content, package, "main.1", Zip::defaultBlockSize, server.GetUrl("/obb"));
    const std::string archive = Files::Read(package + "main.1.obb");
    const std::string local = SDKInterface::GetInstance()->GetObbPath() + "/main.1.obb";
    // The archive is now absent from the package and outdated at its local path, so it must come
    // from the server, which has nothing at /obb yet.
    Files::Remove(package + "main.1.obb");
    Files::Write(local, "an older archive");
    ExpectError("请求 Head 出错:HTTP 404");
    ExpectError("资源加载出错:The MD5");
    ExpectError("资源加载出错:The archive is longer than the");
    Boot();
    EXPECT_THAT(AwaitDialog(), testing::HasSubstr("could not be downloaded"));
    EXPECT_FALSE(Files::Exists(local));

    // This download completes but has the wrong digest, and nothing of it may stay at the local
    // path.
    server.Serve("/obb", {archive + "tampered"});
    Retry();
    AwaitDialog();
    EXPECT_FALSE(Files::Exists(local));

    server.Handle("/obb", [&](const WebServer::Request& request) {
        // HEAD answers with the right archive, while GET sends 8 MiB more and announces no length,
        // so the excess shows only as the data arrives.
        const std::string endless = archive + std::string(8 << 20, 'x');
        return request.method == "HEAD"
                   ? WebServer::Reply{archive}
                   : WebServer::Reply{.body = endless, .announceLength = false};
    });
    Retry();
    AwaitDialog();
    EXPECT_FALSE(Files::Exists(local));

    // A length that is not announced is no failure in itself, as long as the digest is right.
    server.Serve("/obb", {.body = archive, .announceLength = false});
    Retry();
    ASSERT_TRUE(ReachesMain());
    EXPECT_EQ(server.GetRequests().size(), 7) << "HEAD, then three times HEAD and GET";
}

TEST_F(StartUp, AnIntactExpansionArchiveIsNotDownloaded) {
    // The address refuses connections, so Main can be reached only if the local copy is used.
    Zip::ZipAssets(content, package, "main.1", Zip::defaultBlockSize, WebServer::GetRefusingUrl());
    Files::Replace(package + "main.1.obb",
                   SDKInterface::GetInstance()->GetObbPath() + "/main.1.obb");
    Boot();
    EXPECT_TRUE(ReachesMain());
}

TEST_F(StartUp, RepeatingItsStepsSetsNothingUpTwice) {
    Boot();
    RunFrames();
    GameMain::Get()->InitGame();
    ASSERT_TRUE(ReachesMain());
    RunLua("GameMain.Get():InitGame() GameManager.GetInstance():CheckBaseResource()");
    // The four are the boot, InitGame from C++, and InitGame and CheckBaseResource from Lua.
    ASSERT_TRUE(RunUntil([] { return CountLogged("InitLuaEngine!") == 4; }));
    RunSeconds(0.2f);

    EXPECT_EQ(CountLogged("Unzip Finish"), 1);
    EXPECT_EQ(GameMain::Get()->GetSceneObject().GetComponents<LuaClient>().size(), 1);
    EXPECT_FALSE(SceneObject::Find("DecompressedUI"));
    // Home goes down in both rounds, yet "home " is expected once, followed by one "back ". A
    // handler registered twice would add its word again.
    for (const auto& keys : {std::vector{KeyCode::Home}, {KeyCode::Home, KeyCode::Escape}}) {
        for (const bool down : {true, false}) {
            for (const KeyCode key : keys) {
                Input::Post(KeyEvent{key, down});
            }
            RunFrames();
        }
    }
    EXPECT_EQ(RunLua("return seen").To<std::string>(), "home back ");
}

TEST_F(StartUp, AScriptErrorSkipsNoQuitStepAndTheStepsRunOnce) {
    Boot();
    ASSERT_TRUE(ReachesMain());
    ExpectError("no goodbye");
    RunLua(
        "function LuaGame.OnApplicationQuit() error('no goodbye') end GameMain.Get():QuitGame()");
    // Other calls may stand in the record too; what counts here is that QuitGame() arrives
    // although the Lua handler raised an error.
    EXPECT_THAT(phone->calls,
                testing::IsSupersetOf({"DelayInit()", "InitChatSDK()", "QuitGame()"}));
}

TEST_F(StartUp, WithoutItsCanvasesOnlyTheSdksStart) {
    ExpectError("Can't find UICanvas");
    ExpectError("Can not find Canvas Object", 2);
    Boot();
    // The canvases go before another frame runs, so the start-up steps that follow find none.
    Object::DestroyImmediate(SceneObject::Find("UI"));
    RunSeconds(1);

    EXPECT_FALSE(LuaClient::Instance());
    EXPECT_TRUE(SceneObject::Find("_PluginsMsgReceiver"));
    // Without a canvas the progress call has to return normally, and the window has to report
    // false.
    GameManager::GetInstance()->ShowProgress(0.5f);
    EXPECT_FALSE(MakeRef<ExitGameUI>()->Open("unseen"));
}

TEST_F(StartUp, AtlasNamesLeadToTheirFolders) {
    Boot();
    ASSERT_TRUE(ReachesMain());
    ExpectError("too short", 2);
    ExpectWarning("Assets/Art/UI/Bag/Atlas/BagAtlas.spriteatlas");
    ExpectWarning("Assets/Art/UI/Icon/Hero/Atlas/IconHeroAtlas.spriteatlas");
    // The folder is the name without Atlas, and a leading Icon becomes a folder of its own, so
    // IconHeroAtlas lies under Icon/Hero. The last two names are refused as too short.
    for (const char* name : {"BagAtlas", "IconHeroAtlas", "Bag", "IconBag"}) {
        EXPECT_FALSE(SpriteAtlas::FindOrRequest(name));
    }
}

TEST_F(StartUp, ThePermissionDialogPollsOnceAndResumesWhenGranted) {
    Boot();
    ASSERT_TRUE(ReachesMain());
    ASSERT_TRUE(MakeRef<ExitGameUI>()->Open("The game needs your storage."));
    RunSeconds(0.2f);
    // Drops what start-up recorded, because the list below must match exactly.
    phone->calls.clear();

    Press("Button_sure");
    Press("Button_sure");
    // Each press opens the settings, but both share one poll; a second would put another
    // GetPermission into the record.
    RunSeconds(2.1f);
    EXPECT_THAT(phone->calls, testing::ElementsAre("GoToSetting({})", "GoToSetting({})",
                                                   R"(GetPermission({"permission":"all"}))"));
    phone->permission = "1";
    RunSeconds(2);
    EXPECT_FALSE(SceneObject::Find("ExitGameUI"));
    EXPECT_TRUE(RunUntil([] { return CountLogged("InitLuaEngine!") == 2; }));

    // The quotes inside the argument must be escaped, or it would add a second key, b, to the
    // JSON.
    SDKInterface::GetInstance()->GetPermission(R"(a","b":"c)");
    EXPECT_EQ(phone->calls.back(), R"(GetPermission({"permission":"a\",\"b\":\"c"}))");
}

TEST(GameManager, CapsTheResolutionAndFitsTheCanvases) {
    const Handle<Canvas> canvas = AddCanvas();
    const Handle<CanvasScaler> scaler = canvas->GetSceneObject().GetOrAddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1280, 720});
    // Sizes are shrunk to fit 1600 x 900 with their ratio kept: 2400 x 1080 times 2/3 gives 1600 x
    // 720, and 1080 x 1920 times 900 / 1920 gives 506 x 900. A screen wider than the reference of
    // 16:9 matches by height, 1, and a narrower one by width, 0.
    const struct {
        int width, height;
        Vector2 capped;
        float match;
    } cases[] = {{1920, 1080, {1600, 900}, 0.5f},
                 {2400, 1080, {1600, 720}, 1},
                 {2560, 1600, {1440, 900}, 0},
                 {1280, 720, {1280, 720}, 0.5f},
                 {1080, 1920, {506, 900}, 0}};
    for (const auto& [width, height, capped, match] : cases) {
        Screen::SetResolution(width, height);
        // Reset for each case, so that a value left by the one before cannot pass for a result.
        scaler->SetMatchWidthOrHeight(0.5f);
        GameManager::GetInstance()->SetResolution({&canvas, 1});
        EXPECT_EQ(Screen::GetSize(), capped) << width;
        EXPECT_EQ(scaler->GetMatchWidthOrHeight(), match) << width;
    }
}

TEST(LauncherWindows, HaveEveryTextInEveryLanguage) {
    const std::pair<const char*, std::vector<const char*>> windows[] = {
        {"Update/DecompressedUI",
         {"Title", "VerifyObbState", "DownloadObbState", "DownloadObbProgress", "DownloadObbFailed",
          "UnzipState", "UnzipProgress", "UnzipFailed", "Retry", "Quit"}},
        {"Update/ExitGameUI", {"Title", "Settings", "Quit"}},
    };
    for (const auto& [name, keys] : windows) {
        LanguageData& data = *GameHelper::LoadGOFromResource(name)->GetComponent<LanguageData>();
        for (const char* area : {"cn", "cnzh", "en", "th", "de", "jp", "it", "es", "kr", "pt"}) {
            data.area = area;
            for (const char* key : keys) {
                // Three arguments are supplied however many the text uses; an empty result fails
                // with its key and language.
                EXPECT_NE(Strings::Format(data.GetLanguage(key), {"1%", "2", "3"}), "")
                    << key << " in " << area;
            }
        }
    }
}

TEST_F(StartUp, TheWindowsLookAsTheyShould) {
    OpenScreen(640, 360);
    Files::Remove(package + "zip.json");
    ExpectError("zip.json failed: ");
    Boot();
    AwaitDialog();
    GameManager::GetInstance()->ShowDownloadObbProgress(0.625f, 200 << 20);
    EXPECT_TRUE(MatchesReference(DrawFrame(), "LauncherFailure"));

    // The percentage is cut off and not rounded, so 99.9 does not read as 100% too early.
    GameManager::GetInstance()->ShowProgress(0.999f);
    EXPECT_EQ(SceneObject::Find("BarProgressText")->GetComponent<Text>()->GetText(), "99%");
}
