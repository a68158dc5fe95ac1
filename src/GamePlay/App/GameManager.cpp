/*
 * Runs the start-up sequence as a chain of routines and delayed calls. Start sets up the engine
 * and the managers, then CheckObbRes reads the package's descriptor on Android and, if content is
 * still to be installed, verifies or downloads the expansion archive it names. Each path that
 * succeeds leads to CheckBaseResource, which has the content unpacked if needed and adds the
 * LuaClient, after which the splash closes. A failure ends in a retry dialog that takes up the
 * chain again.
 */
#include "GamePlay/App/GameManager.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Core.Runtime/Network/NetworkManager.h"
#include "Core.Runtime/Packaging/Zip.h"
#include "Core.Runtime/Platform/SDKInterface.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasScaler.h"
#include "GamePlay/App/AssetsUtil.h"
#include "GamePlay/App/DecompressedUI.h"
#include "GamePlay/App/GameMain.h"
#include "GamePlay/Audio/AudioManager.h"
#include "GamePlay/Battle/ControllerManager.h"
#include "GamePlay/Battle/SkillManager.h"
#include "GamePlay/Widgets/CustomKeyEvent.h"
#include "Scripting/LuaClient.h"

namespace {

constexpr int targetFrameRate = 60;
constexpr int maxWidth = 1600;
constexpr int maxHeight = 900;
constexpr float stepDelay = 0.05f;
constexpr float firstProgress = 0.01f;
constexpr float bytesPerMegabyte = 1 << 20;

/// Scripts can make managers and run the sequence again, but some of its steps must happen once.
struct Shared {
    Ref<GameManager> instance = MakeRef<GameManager>();
    bool managersStarted = false;
    bool updateAdded = false;
};

void AfterStepDelay(const Action& action) {
    Tweens::DelayedCall(stepDelay, action, true);
}

void StartManagers() {
    Log::Message("{}", UnityMain::Instance()->GetName());
    AudioManager::GetInstance()->Init();
    NetworkManager::GetInstance()->Init();
    ControllerManager::GetInstance()->Init();
    SkillManager::GetInstance()->Init();
}

void FitToScreen(CanvasScaler& scaler, float screenAspect) {
    const Vector2 reference = scaler.GetReferenceResolution();
    const float referenceAspect = reference.x / reference.y;
    // A screen wider than the canvas's reference gets 1 and a narrower one 0. For a reference of
    // 1920 x 1080 (1.78), a screen of 1600 x 720 (2.22) gets 1; at equal aspects the scaler is
    // left as it is.
    if (referenceAspect != screenAspect) {
        scaler.SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
        scaler.SetMatchWidthOrHeight(referenceAspect < screenAspect ? 1 : 0);
    }
}

void CloseSplash() {
    // Unpacking closes the window itself, so it may be gone by now.
    if (DecompressedUI& window = DecompressedUI::GetInstance(); window.IsOpen()) {
        window.Close();
        Log::Message("Splash close!!");
    }
}

void InitLuaEngine() {
    Log::Message("InitLuaEngine!");
    if (!LuaClient::Instance()) {
        GameClient::Get()->GetHost().GetSceneObject().GetOrAddComponent<LuaClient>();
    }
    AfterStepDelay(&CloseSplash);
}

void ProvideBaseResource() {
    if (!GameClient::UseReleaseResource() || Platform::IsEditor()) {
        InitLuaEngine();
    } else {
        AssetsUtil::Decompress(&InitLuaEngine);
    }
}

} // namespace

Ref<GameManager> GameManager::GetInstance() {
    return Immortal<Shared>().instance;
}

Routine GameManager::Start() {
    Time::SetTimeScale(1);
    Loop::SetTargetFrameRate(targetFrameRate);
    Platform::Get().runInBackground = true;
    Platform::Get().neverSleep = true;
    co_await NextFrame();
    co_await NextFrame();

    // The exchange returns the old flag, so only the first run initialises the managers, even if
    // this routine is started again. updateAdded below works the same way.
    if (!std::exchange(Immortal<Shared>().managersStarted, true)) {
        StartManagers();
    }
    // Only begins the check: this routine does not wait for the archive or the unpacking.
    CheckObbRes();
    co_await NextFrame();

    if (!std::exchange(Immortal<Shared>().updateAdded, true)) {
        SchedulerService::AddUpdate({this, &GameManager::OnUpdate});
    }
}

// Finds the height first and derives the width from it at the device's aspect. A device of 2400 x
// 1080 gives 1600 / 2.22 = 720 and a width of 1600. One of 1920 x 1200 gives 1000, cut to 900, and
// so 1440. Adding 0.5 before FloorToInt rounds to the nearest pixel.
void GameManager::SetResolution(std::span<const Handle<Canvas>> canvases) {
    const Vector2 device = Screen::GetSize();
    if (const Handle<GameMain> application = GameMain::Get()) {
        application->DeviceScreenW = device.x;
        application->DeviceScreenH = device.y;
    }

    const float aspect = device.x / device.y;
    screenHeight = device.x > maxWidth ? FloorToInt(maxWidth / aspect + 0.5f) : Screen::GetHeight();
    // At least 1, here and for the width, so the aspect passed to FitToScreen never divides by
    // zero.
    screenHeight = std::clamp(screenHeight, 1, maxHeight);
    screenWidth = std::max(FloorToInt(0.5f + aspect * static_cast<float>(screenHeight)), 1);
    Log::Message("{}:{}分辨率", screenWidth, screenHeight);
    Screen::SetResolution(screenWidth, screenHeight);

    for (const Handle<Canvas>& canvas : canvases) {
        if (const Handle<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>()) {
            FitToScreen(*scaler,
                        static_cast<float>(screenWidth) / static_cast<float>(screenHeight));
        }
    }
}

void GameManager::ShowSplash() {
    Log::Message("Begin ShowSplash");
    ShowVerifyObbProgress(firstProgress);
    Log::Message("End ShowSplash");
}

void GameManager::ShowProgress(float progress) {
    DecompressedUI::GetOpened().UpdateProgress(progress);
}

void GameManager::ShowVerifyObbProgress(float progress) {
    DecompressedUI& window = DecompressedUI::GetOpened();
    window.UpdateProgress(progress, window.GetText("VerifyObbState"), "");
}

void GameManager::ShowDownloadObbProgress(float progress, std::int64_t total) {
    // For 52428800 bytes at 0.5 the text gets "50%", "25.0" and "50.0".
    const float megabytes = static_cast<float>(total) / bytesPerMegabyte;
    DecompressedUI& window = DecompressedUI::GetOpened();
    window.UpdateProgress(
        progress, window.GetText("DownloadObbState"),
        window.GetText("DownloadObbProgress", {DecompressedUI::ToPercent(progress),
                                               fmt::format("{:.1f}", progress * megabytes),
                                               fmt::format("{:.1f}", megabytes)}));
}

void GameManager::CheckObbRes() {
    if (!Platform::IsAndroid()) {
        DelayedCheckBaseResource();
        return;
    }
    const std::string url = PathUtils::ConvertToStreamingURL(ZipFileList::fileName);
    Log::Message("zipPath:-------{}", url);
    GameClient::Get()->GetHost().StartRoutine(
        Zip::GetZipFileInfo(url, {this, &GameManager::OnPackageRead}));
}

// The order of the cases matters: null is handled before the package is read, and installed
// content needs no archive even if one is named. Without an obbName there is nothing to fetch and
// start-up goes on.
void GameManager::OnPackageRead(const Ref<ZipFileList>& package) {
    if (!package) {
        AssetsUtil::OfferRetry("UnzipFailed", {this, &GameManager::CheckObbRes});
    } else if (AssetsUtil::IsInstalled(*package)) {
        DelayedCheckBaseResource();
    } else if (package->obbName.empty()) {
        Log::Message("---------_zipFileInfo.obbName------");
        DelayedCheckBaseResource();
    } else if (!Files::StaysInside(package->obbName)) {
        // The name becomes part of a path that is written and removed, so one that leaves the
        // folder is handled like an unreadable package, with the retry dialog.
        Log::Error("The expansion archive's name \"{}\" leaves its folder", package->obbName);
        OnPackageRead(nullptr);
    } else {
        const std::string path = SDKInterface::GetInstance()->GetObbPath() + "/" + package->obbName;
        GameClient::Get()->GetHost().StartRoutine(ProvideObbFile(package, path));
    }
}

Routine GameManager::ProvideObbFile(Ref<ZipFileList> package, std::string path) {
    if (Files::Exists(path)) {
        co_await VerifyLocalObbFile(path, package->md5);
    }
    // Asked again because the verification removes a file with the wrong digest. What is still
    // there has passed, and a missing one is downloaded.
    if (Files::Exists(path)) {
        Log::Message("---------存在--------------data：------{}", path);
        DelayedCheckBaseResource();
        co_return;
    }
    Log::Message("---------------obb下载地址---------------------{}", package->obbUrl);
    // The total comes from the descriptor and serves the text only; the fraction is worked out
    // from the length the server announced.
    const Callback<void(float)> showProgress(
        this,
        [this, total = package->allCompressSize](float p) { ShowDownloadObbProgress(p, total); });
    const Action goOn(this, &GameManager::DelayedCheckBaseResource);
    co_await AssetsUtil::LoadObbAsset(package->obbUrl, path, package->md5, showProgress, goOn);
}

Routine GameManager::VerifyLocalObbFile(std::string path, std::string sourceMd5) {
    ShowVerifyObbProgress(firstProgress);
    // Let the window show first: hashing takes the whole of one long frame.
    co_await WaitForSeconds{0.1f};
    if (!AssetsUtil::HasMd5(path, sourceMd5)) {
        Files::Remove(path);
    }
    // Reached in both cases: a full bar means that the check is over, not that it passed.
    ShowVerifyObbProgress(1);
}

// Two delays of 0.05 s in a row: this one leads to CheckBaseResource, which adds its own.
// ExitGameUI calls CheckBaseResource directly and has just the second.
void GameManager::DelayedCheckBaseResource() {
    AfterStepDelay({this, &GameManager::CheckBaseResource});
}

void GameManager::CheckBaseResource() {
    AfterStepDelay(&ProvideBaseResource);
}

void GameManager::OnUpdate() {
    MainThreadActionQueue::Process();
    if (Platform::IsAndroid() || Platform::IsEditor()) {
        // Escape wins if both keys go down in one frame.
        if (Input::GetKeyDown(KeyCode::Escape)) {
            CoreHelper::CallLuaFunction("LuaGame.OnEscapeReleased", std::string());
        } else if (Input::GetKeyDown(KeyCode::Home)) {
            androidHomeDelegate();
        }
    }
    CustomKeyEvent::GetInstance()->OnUpdate();
}

// Only the network is shut down; the shared instance and its flags remain, so a later Start does
// not initialise the managers again.
void GameManager::OnDestroy() {
    NetworkManager::GetInstance()->OnDestroy();
}

// Nothing is kept here: this and the five forwarders below pass the callback straight to
// SchedulerService.
void GameManager::AddUpdateDelegate(const Action& callback) {
    SchedulerService::AddUpdate(callback);
}

void GameManager::RemoveUpdateDelegate(const Action& callback) {
    SchedulerService::RemoveUpdate(callback);
}

void GameManager::AddLateUpdateDelegate(const Action& callback) {
    SchedulerService::AddLateUpdate(callback);
}

void GameManager::RemoveLateUpdateDelegate(const Action& callback) {
    SchedulerService::RemoveLateUpdate(callback);
}

void GameManager::AddFixedUpdateDelegate(const Action& callback) {
    SchedulerService::AddFixedUpdate(callback);
}

void GameManager::RemoveFixedUpdateDelegate(const Action& callback) {
    SchedulerService::RemoveFixedUpdate(callback);
}
