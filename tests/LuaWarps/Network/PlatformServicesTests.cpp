/*
 * Checks what scripts get from the device, push, analytics, sign-in, chat and photo services. The
 * fakes record each outgoing call as text and keep the handlers they were given; a test runs a
 * script, compares the recorded calls, then fires a handler through Answer and reads the resulting
 * Lua events. Both lists are emptied as they are taken, so each comparison covers just what
 * happened since the last one. The phone tests run once per platform, the desktop ones cover the
 * replies without a phone, and the last test covers the word filter.
 */
#include "Core.Runtime/Diagnostics/Debug.h"
#include "Core.Runtime/Diagnostics/DebuggerWindow.h"
#include "Core.Runtime/Platform/PrivateTools.h"
#include "Core.Runtime/Platform/PrivateToolsCom.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Loop.h"
#include "LuaWarps/Network/ScriptedTest.h"
#include "Support/Directories.h"
#include "Support/FakeServices.h"
#include "Support/Pictures.h"
#include "Support/WebServer.h"

#include <thread>

using namespace Testing;
using Sdk::Permission;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

/// The host's side of every service, against the fakes, on both kinds of phone.
class PhoneServicesThreaded : public ScriptedTest,
                              public testing::WithParamInterface<PlatformKind> {
protected:
    // The platform is chosen before the first use of PrivateTools here, so nothing is set up for
    // the wrong one.
    PhoneServicesThreaded() {
        Platform::Get().kind = GetParam();
        RunLua(R"(
            DeviceModel = { OnDeviceEvent = noter("device") }
            tools = PrivateTools.GetInstance())");
    }

    // Tests use "SECRET" for tokens and private texts, so writing one of them to the log fails the
    // test that did it.
    ~PhoneServicesThreaded() override { EXPECT_EQ(CountLogged("SECRET"), 0); }

    /// As a service does: on a thread of its own, which must not reach the scripts.
    template <class Handler, class... Arguments>
    static void Answer(const Handler& handler, const Arguments&... arguments) {
        // The join means the handler has finished, so an unchanged count proves that it only
        // queued its result. The frames run afterwards deliver it.
        const int before = RunLua("return #events").To<int>();
        std::thread(handler, arguments...).join();
        EXPECT_EQ(RunLua("return #events").To<int>(), before);
        RunFrames();
    }

    Handle<PrivateToolsCom> StartReceiver() {
        // The object's name matters: native messages are addressed to it by that name. Starting
        // the component begins a dependency check, and taking that call here leaves the list empty
        // for the test.
        const auto receiver =
            SceneObject::Create("_PluginsMsgReceiver")->AddComponent<PrivateToolsCom>();
        RunFrames();
        EXPECT_THAT(fakes.TakeCalls(), ElementsAre("push.CheckAndFixDependencies()"));
        return receiver;
    }

    // Also returns calls recorded before the script ran, if no one has taken them yet.
    Texts CallsOf(std::string_view source) {
        RunLua(source);
        return fakes.TakeCalls();
    }

    FakeServices& fakes = FakeServices::Get();
};

// The empty prefix is allowed; the name function gives test names ending in Android or Ios instead
// of an index.
INSTANTIATE_TEST_SUITE_P(, PhoneServicesThreaded,
                         testing::Values(PlatformKind::Android, PlatformKind::Ios),
                         [](const auto& info) {
                             return info.param == PlatformKind::Ios ? "Ios" : "Android";
                         });

TEST_P(PhoneServicesThreaded, PushAndAnalyticsAreSetUpOnceEvenIfAScriptFails) {
    const Handle<PrivateToolsCom> receiver = StartReceiver();
    // The script below starts a second check, which replaces the handler in the fakes. The copy
    // lets the first check be answered later.
    const auto answerFirstCheck = fakes.onDependencies;
    // Before the check succeeds, "early" is not sent to analytics, and the user id goes to crash
    // reporting alone.
    EXPECT_THAT(CallsOf(R"(
        DataReportUtils.Report("early"); DataReportUtils.SetUserId("7")
        Device.CheckFCMDependAsync(function() error("script fault") end))"),
                ElementsAre("crashReporting.SetUserId(7)", "push.CheckAndFixDependencies()"));

    ExpectError("script fault");
    // The later check is answered first and its script callback fails. Setup must still run to its
    // end, and the answer to the first check must add nothing: each setup call is listed once, and
    // so is the result event.
    Answer(fakes.onDependencies, Sdk::DependencyStatus::Available);
    Answer(answerFirstCheck, Sdk::DependencyStatus::Available);
    const std::string id = Platform::GetDeviceUniqueIdentifier();
    EXPECT_THAT(
        fakes.TakeCalls(),
        ElementsAre(
            "push.EnableTokenRegistration()", "push.Subscribe()", "push.RequestPermission()",
            "analytics.EnableCollection()",
            StartsWith("analytics.SetUserId(" + id + Platform::GetDeviceName()),
            "crashReporting.SetUserId(" + id + ")",
            R"(analytics.LogEvent(LaunchStart, {"CheckAndFixDependenciesAsync": "true"}))"));

    ExpectError("RequestPermissionAsync encounted an error.");
    ExpectError("Error.3: no");
    Answer(fakes.onPushPermission, Sdk::PushPermissionResult{.errors = {{"no", 3}}});
    Answer(fakes.onPushToken, "SECRET");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("device OnCheckFCMDependResult true",
                            "device OnRequireFCMPermission false RequestPermissionAsync",
                            "device OnRecvPushToken SECRET"));
    // The token is kept for later reads. With push already up, asking again starts no new check.
    // "win" is followed by a key without a value, which is dropped, so the event goes out with an
    // empty list.
    EXPECT_THAT(CallsOf(R"(
        equal(Device.GetPushToken(), "SECRET")
        Device.CheckFCMDependAsync(error)
        DataReportUtils.Report("win", "no value"))"),
                ElementsAre("analytics.LogEvent(win, {})"));

    Object::DestroyImmediate(*receiver);
    EXPECT_THAT(fakes.TakeCalls(), ElementsAre("push.Unsubscribe()"));
}

TEST_P(PhoneServicesThreaded, MissingDependenciesSetNothingUp) {
    StartReceiver();
    ExpectError("Could not resolve all Firebase dependencies: Outdated");
    Answer(fakes.onDependencies, Sdk::DependencyStatus::Outdated);
    EXPECT_THAT(TakeEvents(), ElementsAre("device OnCheckFCMDependResult false"));
    // The list would also show any setup call made by the failed answer above, as nothing has
    // taken the calls since.
    EXPECT_THAT(CallsOf("DataReportUtils.SetUserProperty('a', 'b')"), IsEmpty());
}

TEST_P(PhoneServicesThreaded, EventListsAreReadInPairs) {
    // Keys and values alternate: "a", "1", "odd" gives one pair, and the last key is dropped for
    // want of a value. A nil list counts as empty. The two calls that raise must send nothing, so
    // only two calls are listed.
    EXPECT_THAT(
        CallsOf(R"(
        DataReportUtils.TrackRichEvent("e", { "a", "1", "odd" })
        DataReportUtils.LogAppEvent("buy", nil, "1.5")
        raises("same key", DataReportUtils.TrackRichEvent, "e", { "a", "1", "a", "2" })
        raises("not a number", DataReportUtils.LogAppEvent, "buy", {}, "much"))"),
        ElementsAre(R"(attribution.SendEvent(e, {"a": "1"}))", "social.LogAppEvent(buy, 1.5, {})"));
}

TEST_P(PhoneServicesThreaded, NotificationsAreWithTheSystemOnlyDuringAPause) {
    StartReceiver();
    // The two "built" entries end up as one with the later time, "past" is left out for its
    // negative delay, and "muted" is held back while switch 2 is off. "built" goes out in spite of
    // that switch.
    RunLua(R"(
        Device.AddLocalNotification(1, "built", "hall", 5000000)
        Device.AddLocalNotification(2, "built", "hall", 9000000, true)
        Device.AddLocalNotification(1, "past", "", -1)
        Device.AddLocalNotification(2, "muted", "", 3000000)
        Device.SwitchLocalNotification(2, false))");
    // The delay passed on is what remains at the pause, so 9000000 may have shrunk to 8999990, for
    // example. Hence a first digit of 8 or 9 and six more characters.
    const auto built =
        MatchesRegex(R"(Device.AddLocalNotification\(built, hall, [89].{6}, true\))");
    // Pausing hands the notifications over and resuming clears them from the system.
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    EXPECT_THAT(fakes.TakeCalls(), ElementsAre(built, "Device.ClearLocalNotifications()"));
    EXPECT_THAT(TakeEvents(), ElementsAre("device OnDevicePause"));

    RunLua("Device.SwitchLocalNotification(2, true)");
    // The entries outlive the resume: the next pause hands over "built" again, now joined by
    // "muted".
    Loop::SetPaused(true);
    EXPECT_THAT(fakes.TakeCalls(),
                ElementsAre(built, StartsWith("Device.AddLocalNotification(muted")));
}

TEST_P(PhoneServicesThreaded, ThePublicAddressSurvivesAFailedLookup) {
    WebServer server;
    // The line break in the reply must not end up in the address.
    server.Serve("/ip", {"203.0.113.7\n"});
    ProjectSettings::Parse(R"({"network": {"publicIpUrl": ")" + server.GetUrl("/ip") + "\"}}");
    StartReceiver();
    EXPECT_TRUE(
        RunUntil([] { return RunLua("return Device.GetIP()").ToString() == "203.0.113.7"; }));

    // The lookup now fails, and the coroutine waits for it to finish before reading the address,
    // which must still be the old one.
    server.Serve("/ip", {"busy", 503});
    RunLua(
        "StartCoroutine(function() WaitFor(Device.GetIPAddress()); noter(Device.GetIP())() end)");
    EXPECT_THAT(TakeEvents(1), ElementsAre("203.0.113.7"));
    // One request for each lookup: reading GetIP in the loop above costs none.
    EXPECT_EQ(server.GetRequests().size(), 2U);
}

TEST_P(PhoneServicesThreaded, AWebViewNeedsARecentSystemAndReplacesTheLastOne) {
    fakes.nativeResults["GetBuildVersion"] = 20;
    EXPECT_THAT(CallsOf("Device.OpenWebView('a')"), ElementsAre("Device.GetBuildVersion()"));
    // A version of -1 does not stop the view from opening, while 20 did. The Destroy expected
    // below belongs to the view opened here.
    fakes.nativeResults["GetBuildVersion"] = -1;
    CallsOf("Device.OpenWebView('a')");
    fakes.nativeResults["GetBuildVersion"] = 21;
    RunLua("Device.OpenWebView('b')");
    fakes.webView->onPageFinished();
    EXPECT_TRUE(fakes.webView->onShouldClose());
    EXPECT_THAT(fakes.TakeCalls(),
                ElementsAre("Device.GetBuildVersion()", "webView.Destroy()",
                            "webViews.Create(true, true, true, true)", "webView.Load(b)",
                            "webView.Show(0.4)", "webView.AddUrlScheme(http)",
                            "webView.AddUrlScheme(https)", "webView.Hide()"));
}

TEST_P(PhoneServicesThreaded, AnAccountBindingEndsInExactlyOneCallback) {
    EXPECT_THAT(CallsOf(R"(
        Device.BindGoogleAccount("client", noter("ok"), noter("failed"))
        Device.BindFBAccount(noter("ok"), noter("failed")))"),
                ElementsAre("accountSignIn.SignIn(client, false, true, true)",
                            "social.ActivateApp()",
                            R"(social.LogInWithReadPermissions(["public_profile", "email"]))"));
    // The same task is answered three times with more flags set each time. The token stays in
    // place throughout, so a fault must win over a token, and a cancellation over a fault.
    const auto task = MakeRef<Sdk::SignInTask>();
    task->idToken = "SECRET";
    Answer(fakes.onAccountSignIn, task);
    task->isFaulted = true;
    Answer(fakes.onAccountSignIn, task);
    task->isCanceled = true;
    Answer(fakes.onAccountSignIn, task);
    EXPECT_THAT(TakeEvents(), ElementsAre("ok SECRET", "failed Faulted", "failed Canceled"));

    const auto result = MakeRef<Sdk::SignInResult>();
    result->accessToken = "SECRET";
    Answer(fakes.onSocialLogIn, result);
    result->error = "no";
    Answer(fakes.onSocialLogIn, result);
    // An answer without any result counts as a failure too, so that the script is not left
    // waiting.
    Answer(fakes.onSocialLogIn, nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("ok SECRET", "failed Faulted", "failed Faulted"));
}

TEST_P(PhoneServicesThreaded, ASignatureGoesToTheLastSignInThatSucceeded) {
    const auto sendSignature = [&] {
        // The largest 64-bit timestamp would be rounded if it went through a floating-point
        // number. The event must show all of its digits.
        Answer(fakes.onSignature, "url", "sig", "salt", UINT64_MAX, std::nullopt);
    };
    RunLua(R"(GameCenterHelper.SignIn(function(s)
        noter("first")(s.id, s.playerName, s.publicKeyUrl, s.signature, s.salt, s.timestamp, s.error)
    end))");
    // No sign-in has succeeded yet at this point. The other signature comes after the first
    // sign-in succeeded and the second failed. Together they must give a single event, for
    // "first".
    sendSignature();
    Answer(fakes.onAuthenticated, true);
    RunLua("GameCenterHelper.SignIn(noter('second'))");
    Answer(fakes.onAuthenticated, false);
    sendSignature();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("first player-id player-name url sig salt 18446744073709551615 nil"));
}

TEST_P(PhoneServicesThreaded, ChatDeliversOneMessageAFrameUntilItIsReleased) {
    EXPECT_THAT(CallsOf(R"(
        ChatSDKModel = { SDKHandle = function(type, json) noter(type)(json); assert(type ~= 300, "script fault") end }
        ChatSDKModule.Awake(); ChatSDKModule.Awake(); ChatSDKModule.CallSDK(200, "{}"))")
                    .back(),
                "chat.NativeMessage(200, {})");
    // Answer would run frames after each message. All three have to be queued before a frame runs,
    // to show that they come out one at a time.
    std::thread([&] {
        fakes.onChatMessage(300, "SECRET");
        fakes.onChatMessage(301, nullptr);
        fakes.onChatMessage(302, "dropped");
    }).join();
    // The handler fails on message 300, yet 301 still follows; its null text arrives as an empty
    // string.
    ExpectError("script fault");
    EXPECT_THAT(TakeEvents(), ElementsAre("300 SECRET"));
    EXPECT_THAT(TakeEvents(), ElementsAre("301 "));

    // Message 302 is still queued here and is dropped by the release. A message that comes in
    // afterwards is kept until the next Awake.
    RunLua("ChatSDKModule.Release()");
    Answer(fakes.onChatMessage, 303, "waits");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunLua("ChatSDKModule.Awake()");
    EXPECT_THAT(TakeEvents(), ElementsAre("303 waits"));
}

TEST_P(PhoneServicesThreaded, SocialAndSupportAnswerTheScriptsOnTheMainThread) {
    RunLua(R"(
        Social.Client.Init(noter("ready"), noter("shown"))
        Social.Client.LogInWithReadPermissions({ "email" }, function(result)
            noter(result.accessToken)(result.cancelled, FacebookHelper.GetFacebookResultError(result),
                                      FacebookHelper.GetFacebookResultRawResult(result))
        end)
        Support.Client.SetOnInitialized(noter("support"))
        Support.Client.SetOnNetworkCheckResult(noter("check"))
        Support.Client.StartUnreadMessagePolling(noter("unread")))");
    const auto result = MakeRef<Sdk::SignInResult>();
    result->accessToken = "token";
    result->rawResult = "{}";
    // Each answer runs frames before the next one is given, so the events must appear in this
    // order.
    Answer(fakes.onSocialInitialized);
    Answer(fakes.onSocialHide, false);
    Answer(fakes.onSocialLogIn, result);
    Answer(fakes.onSupportInitialized);
    Answer(fakes.onNetworkCheckResult, "log");
    Answer(fakes.onUnreadCount, 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("ready", "shown false", "token false nil {}", "support",
                                          "check log", "unread 2"));
}

TEST_P(PhoneServicesThreaded, APhotoIsTakenOnlyWithBothPermissions) {
    // "image" becomes takeImage and "photo" takePhoto, with the optional flag passed on. "video"
    // leads to no call at all.
    fakes.permissions = {Permission::Granted, Permission::Granted};
    EXPECT_THAT(CallsOf("tools:GetPhotoImage('image'); tools:GetPhotoImage('video')"),
                ElementsAre("activity.TakePhoto(takeImage, false)"));
    fakes.permissions = {Permission::Granted, Permission::Denied};
    EXPECT_THAT(CallsOf("tools:GetPhotoImage('photo')"), ElementsAre("permissions.OpenSettings()"));

    // If one permission can still be asked for, the dialog is shown, even though the other one is
    // denied. Without such a chance, as above, the settings are opened.
    fakes.permissions = {Permission::ShouldAsk, Permission::Denied};
    EXPECT_THAT(CallsOf("tools:GetPhotoImage('photo', true)"),
                ElementsAre(StartsWith("permissions.Request")));
    // A partial grant and an empty answer both take no photo. The request keeps its kind and flag,
    // so the full grant below still gives takePhoto with true.
    Answer(fakes.onPermissions, std::vector{Permission::Granted, Permission::Denied});
    Answer(fakes.onPermissions, std::vector<Permission>()); // The dialog was interrupted.
    EXPECT_THAT(fakes.TakeCalls(), IsEmpty());
    Answer(fakes.onPermissions, std::vector{Permission::Granted, Permission::Granted});
    EXPECT_THAT(fakes.TakeCalls(), ElementsAre("activity.TakePhoto(takePhoto, true)"));
}

TEST_P(PhoneServicesThreaded, APickedPhotoReachesTheCallbackAsATextureOrAsNone) {
    StartReceiver();
    // Empty means that the callback has not run, 0 that it ran without a texture. The reset before
    // each message keeps an old result from passing for a new one.
    std::optional<int> width;
    PrivateTools::GetInstance()->onPhotoImageCallback = [&](const Ref<Texture2D>& photo) {
        width = photo ? photo->GetWidth() : 0;
    };
    const auto widthAfter = [&](const char* method, const std::string& text) {
        width.reset();
        Sdk::NativeBridge::SendMessage("_PluginsMsgReceiver", method, text);
        EXPECT_TRUE(RunUntil([&] { return width.has_value(); }));
        return width;
    };
    const std::string png = Bitmap(7, 2).EncodePng();
    // The space checks that the path is used as it is, without being mistaken for an encoded
    // address.
    const std::string file = ScratchDirectory() + "/my photo.png";
    Files::Write(file, png);

    constexpr const char* kFile = "callback_android_GetPhotoImage_msg";
    ExpectError("parse error");
    // Broken JSON is logged, and the messages after it must still work.
    Sdk::NativeBridge::SendMessage("_PluginsMsgReceiver", kFile, "{");
    EXPECT_EQ(widthAfter(kFile, R"({"full_path": ")" + file + "\"}"), 7);
    // The file exists, but a file_name of "0" stands for no photo and wins over the path.
    EXPECT_EQ(widthAfter(kFile, R"({"file_name": "0", "full_path": ")" + file + "\"}"), 0);
    EXPECT_EQ(widthAfter(kFile, R"({"full_path": "/no/such/file"})"), 0);
    EXPECT_EQ(widthAfter("callback_PickImage_With_Base64", Hashes::ToBase64(png)), 7);
    ExpectError("not a picture");
    // Data that is not a picture is logged and still gives a texture, 4 wide, whereas the missing
    // file above gave none.
    EXPECT_EQ(widthAfter("callback_PickImage_With_Base64", "AAAA"), 4);
}

TEST_P(PhoneServicesThreaded, PicturesStayInsideTheirFolders) {
    const Ref<PrivateTools> tools = PrivateTools::GetInstance();
    const auto first = MakeRef<Texture2D>(1, 1);
    const std::string card = ScratchDirectory() + "/card/";
    fakes.nativeResults["GetSDCardSelfPath"] = card;

    tools->AddImageBuffer(first, "head");
    // The name is already taken, so this picture is ignored and the file keeps the first one.
    tools->AddImageBuffer(MakeRef<Texture2D>(2, 2), "head");
    EXPECT_EQ(Files::Read(Platform::Get().persistentDataDirectory + "/ImageBuffer/head"),
              first->EncodeToPNG());
    tools->SaveImageToLocal(first, "shot");
    EXPECT_EQ(fakes.TakeCalls().back(), "UnityPrivateTools.ServerToPhoto(" + card + "shot.png)");

    // One name climbs out directly, one by way of a subfolder, and one is an absolute path. Each
    // must be refused with an exception by both methods.
    for (const std::string& name : Texts{"../out", "a/../../out", ScratchDirectory() + "/out"}) {
        EXPECT_THROW(tools->AddImageBuffer(first, name), std::invalid_argument) << name;
        EXPECT_THROW(tools->SaveImageToLocal(first, name), std::invalid_argument) << name;
    }
}

TEST_P(PhoneServicesThreaded, JavaCallsCarryTheirArgumentsResultsAndExceptions) {
    OpenScreen(400, 225); // A quarter of the device's width.
    // Native sizes are in device pixels and scripts get screen pixels: the screen is a quarter as
    // wide, so 90 becomes 22.5 and is cut to 22.
    fakes.nativeResults = {{"getModel", "X1"}, {"GetNotchWidth", 90}};
    fakes.throwingNativeMethod = "GetIMEI";
    // Only the last part of the class name shows in the recorded call, and a trailing nil is still
    // passed, as null. The failing GetIMEI is recorded before it raises; the call with a table is
    // refused before it reaches Java.
    EXPECT_THAT(CallsOf(R"(
        equal(Device.GetModel(), "X1")
        equal(tools:GetNotchWidth(), 22)
        equal(#tools:GetDeviceinfo("unity_id"), 32)
        raises("native failure", Device.GetIMEI)
        tools:CallStatic("a.B", "c", 1.5, "text", true, nil)
        raises("Java cannot take", tools.CallStatic, AndroidBehaviour.instance, "a.B", "c", {}))"),
                ElementsAre("Device.getModel()", "UnityPrivateTools.GetNotchWidth()",
                            "Device.GetIMEI()", "B.c(1.5, text, true, null)"));
}

class DesktopServices : public ScriptedTest {};

TEST_F(DesktopServices, EveryRequestIsAnsweredAndNoneWithASuccess) {
    // Success callbacks are all named "ok", so a success reported by mistake would appear as an
    // extra event.
    RunLua("DeviceModel = { OnDeviceEvent = noter('device') }");
    SceneObject::Create("_PluginsMsgReceiver")->AddComponent<PrivateToolsCom>();
    ExpectWarning("no web view");
    RunLua(R"(
        Device.OpenWebView("http://127.0.0.1/")
        Device.BindGoogleAccount("client", noter("ok"), noter("account"))
        Device.BindFBAccount(noter("ok"), noter("social"))
        GameCenterHelper.SignIn(noter("ok"))
        PrivateTools.GetInstance().onPhotoImageCallback = noter("photo")
        PrivateTools.GetInstance():GetPhotoImage("photo"))");
    EXPECT_THAT(TakeEvents(4),
                testing::UnorderedElementsAre("account Faulted", "social Faulted", "photo nil",
                                              "device OnCheckFCMDependResult false"));
}

TEST_F(DesktopServices, AnswerWhatADesktopKnows) {
    EXPECT_EQ(RunLua("return Device.GetModel()").ToString(), Platform::GetDeviceModel());
    const std::string udid = RunLua("return Device.GetUDID()").ToString();
    EXPECT_NE(udid, "");
    // Scripts may use either name and must get the same identifier.
    EXPECT_EQ(RunLua("return Device.GetOpenUDID()").ToString(), udid);
    EXPECT_EQ(RunLua("return Device.GetSDCardSelfPath()").ToString(),
              Platform::Get().persistentDataDirectory + "/External/");
}

TEST_F(DesktopServices, TheDebugSwitchKeepsOneWindowAndSetsTheConsole) {
    using namespace Core::Unity;
    const auto windowsAfter = [](bool show) {
        PrivateTools::GetInstance()->ShowDebug(show);
        EXPECT_EQ(Debug::GetConsole().logType, show ? LogLevel::ALL : LogLevel::Nothing);
        EXPECT_EQ(Debug::GetConsole().bDebug, show);
        std::vector<bool> enabled;
        for (const auto& window :
             Debug::GetInstance()->GetSceneObject().GetComponents<DebuggerWindow>()) {
            enabled.push_back(window->IsEnabled());
        }
        return enabled;
    };
    // Switching off first must not create a window just to disable it. Later the one window is
    // disabled and enabled again, so the list never grows beyond one entry.
    EXPECT_THAT(windowsAfter(false), IsEmpty());
    EXPECT_THAT(windowsAfter(true), ElementsAre(true));
    EXPECT_THAT(windowsAfter(false), ElementsAre(false));
    EXPECT_THAT(windowsAfter(true), ElementsAre(true));
}

class IllegalWordsThreaded : public ScriptedTest {};

TEST_F(IllegalWordsThreaded, TheFirstListThatExistsMasksOnceItIsBuilt) {
    // The byte order mark must not become part of the first word, and all three kinds of line
    // ending must separate words.
    Files::Write(ScratchDirectory() + "/first", "\xEF\xBB\xBF坏蛋\r\nfoo\rbad word\n");
    Files::Write(ScratchDirectory() + "/second", "ok");
    // Without a list the text comes back unchanged. Loading the second file reports success but
    // leaves the first list in use, which is why "ok" stays readable below. A missing file is
    // reported as such even when a list is loaded.
    RunLua(R"(
        local load = function(name) return IllegalWords.Load(Test.scratchDirectory .. name) end
        equal(IllegalWords.Replace("foo "), "foo ")
        assert(not load("/missing") and load("/first") and load("/second") and not load("/missing")))");
    // The list is not ready as soon as Load returns, so this polls until the mask appears.
    EXPECT_TRUE(RunUntil(
        [] { return RunLua("return IllegalWords.Replace('foo ')").ToString() == "*** "; }));
    // 35 is the code of "#", used here instead of the default "*". Each character is masked, not
    // each byte, and the space inside "bad word" is kept. Text that is not UTF-8 comes back
    // untouched.
    RunLua(R"(
        equal(IllegalWords.Replace("x坏蛋 bad word ok foo", 35), "x## ### #### ok foo")
        equal(IllegalWords.Replace("\255 not UTF-8"), "\255 not UTF-8"))");
    // The switch works on a list that is already built: the same text was masked a moment ago.
    client.SetDisableInllegalWordsCheck(true);
    RunLua("equal(IllegalWords.Replace('foo '), 'foo ')");
}

} // namespace
