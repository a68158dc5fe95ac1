/*
 * Boots the application and passes engine events on. Start registers the first GameMain as the
 * instance and as the GameClient; InitGame then settles the script paths, finds the canvases and
 * hands over to the GameManager routine, while the SDK start-up runs beside it. Update measures
 * the frame rate. Focus, pause, quit and destruction are acted on by the registered instance
 * alone, and quitHandled keeps the game manager from being shut down twice when destruction
 * follows a quit.
 */
#include "GamePlay/App/GameMain.h"

#include "Core.Runtime/Diagnostics/Debug.h"
#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/ProfilerTools.h"
#include "Core.Runtime/Packaging/UpdateManager.h"
#include "Core.Runtime/Platform/PrivateTools.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/Platform.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Os/StoredSettings.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Graphic.h"
#include "GamePlay/App/GameManager.h"
#include "GamePlay/App/SdkStartup.h"
#include "Scripting/LuaConst.h"
#include "Scripting/LuaState.h"

#include <filesystem>

namespace {

constexpr float fixedStep = 0.05f;
constexpr float frameRateSmoothing = 0.1f;
constexpr float lowFpsWindow = 10;
constexpr float lowFpsCeiling = 300;

constinit Handle<GameMain> instance;

/// An atlas is named after its folder and "Atlas"; that of an icon folder has "Icon" in front.
std::optional<std::string> GetAtlasPath(const std::string& name) {
    // The length of "Atlas". "LoginAtlas" gives Assets/Art/UI/Login/Atlas/LoginAtlas.spriteatlas,
    // and "IconItemAtlas" lies in Assets/Art/UI/Icon/Item/Atlas.
    constexpr std::size_t endingLength = 5;
    const std::string_view prefix = name.starts_with("Icon") ? "Icon" : "";
    // Guards the unsigned subtraction below: for "IconBag", 7 - 4 - 5 would wrap around.
    if (name.size() < prefix.size() + endingLength) {
        return std::nullopt;
    }
    return fmt::format("Assets/Art/UI/{}{}/Atlas/{}.spriteatlas", prefix.empty() ? "" : "Icon/",
                       name.substr(prefix.size(), name.size() - prefix.size() - endingLength),
                       name);
}

std::string GetProjectScripts() {
    return Platform::Get().dataDirectory + "/Lua";
}

} // namespace

DEFINE_TYPE(GameMain) {}

GameMain::GameMain() : DeviceScreenW(Screen::GetSize().x), DeviceScreenH(Screen::GetSize().y) {}

Handle<GameMain> GameMain::Get() {
    return instance;
}

void GameMain::Start() {
    Log::Message("Start !!");
    Time::SetFixedDeltaTime(fixedStep);
    Graphic::GetDefaultMaterial()->SetShader(Shader::Find("Custom/UI/Default(DIY)"));
    SpriteAtlas::atlasRequested += {this, &GameMain::LoadAtlas};
    if (instance) {
        return;
    }

    LoadSwitches();
    // Set before InitGame, because the game manager reaches this object through GameMain::Get and
    // GameClient::Get.
    instance = this;
    GameClient::Install(*this);
    KeepAcrossScenes();
    Core::Unity::Debug::GetInstance();

    Log::Message("InitGame !!");
    InitGame();
    Log::Message("InitSDKAsync !!");
    StartRoutine(SdkStartup::Run());
}

void GameMain::LoadSwitches() {
    // Settings that cannot be read do not stop the start.
    Log::Guard([this] { ProjectSettings::Fill("switches", *this); });
    // Whatever was left on while testing, a game starts with these.
    skipTutorial = debugLog = logNetwork = debugLogin = debugSample = closeFog = false;
    enableHotUpdate = true;
}

void GameMain::KeepAcrossScenes() {
    GetSceneObject().KeepAcrossScenes();
    if (const Handle<SceneObject> eventSystem = SceneObject::Find("EventSystem")) {
        eventSystem->KeepAcrossScenes();
    }
}

void GameMain::InitGame() {
    if (!Platform::IsEditor()) {
        // On a device the configured values have no say: it runs on release content. versionRoot
        // counts only in the editor.
        useReleaseResource = useReleaseLua = LuaConst::useReleaseConfig = true;
        showDebuginfo = false;
    } else if (!versionRoot.empty()) {
        PathUtils::SetVersoinRoot(versionRoot);
    }
    ConfigureScripting();

    std::vector<Handle<Canvas>> canvases;
    for (const char* path : {"UI/Canvas", "UI/CanvasForward"}) {
        const Handle<SceneObject> object = SceneObject::Find(path);
        // emplace_back returns the new handle, so a missing object and a missing Canvas are caught
        // alike. SetResolution dereferences every handle and relies on this.
        if (!canvases.emplace_back(object ? object->GetComponent<Canvas>() : nullptr)) {
            Log::Error("Can't find UICanvas");
            return;
        }
    }
    const Ref<GameManager> manager = GameManager::GetInstance();
    manager->SetResolution(canvases);
    manager->ShowSplash();
    StartRoutine(manager->Start());
}

void GameMain::ConfigureScripting() {
    LuaConst::useReleaseResource = useReleaseResource;
    LuaConst::useReleaseLua = useReleaseLua;
    LuaConst::luaDir = GetProjectScripts();
    LuaConst::luaResDir = PathUtils::GetVersionPath("Lua");
}

void GameMain::LoadAtlas(const std::string& name, const SpriteAtlas::Delivery& deliver) {
    Log::Message("atlasName : {}", name);
    const std::optional<std::string> path = GetAtlasPath(name);
    if (!path) {
        Log::Error("The atlas name \"{}\" is too short to name a folder", name);
    }
    // deliver is called in either case, with null when no path could be made.
    deliver(path ? ResourceHelper::GetInstance()->Load<SpriteAtlas>(*path) : nullptr);
}

void GameMain::Update() {
    RealTimeFrame = Time::GetRealtimeSinceStartup();
    // An exponential average: each frame moves it a tenth of the way to the new time. It starts
    // from 0, so the first frames read high: 0.02 s gives 0.002 and 500 FPS, and the value then
    // settles toward 50.
    smoothedDeltaTime += (Time::GetUnscaledDeltaTime() - smoothedDeltaTime) * frameRateSmoothing;
    FPS = 1 / smoothedDeltaTime;
    // LowFPS is the lowest reading of a window of about ten seconds; each new window begins at
    // 300.
    if (RealTimeFrame - lastFreshLowFPS > lowFpsWindow) {
        LowFPS = lowFpsCeiling;
        lastFreshLowFPS = RealTimeFrame;
    }
    LowFPS = std::min(LowFPS, FPS);
    ProfilerTools::FrameBegin();
}

void GameMain::OnApplicationFocus(bool focused) {
    if (IsInstance()) {
        PrivateTools::GetInstance()->onApplicationFocusToLua(focused);
    }
}

void GameMain::OnApplicationPause(bool paused) {
    if (!IsInstance()) {
        return;
    }
    // An exception in the relay must not keep the settings below from being saved.
    Log::Guard([paused] { PrivateTools::GetInstance()->onApplicationPauseToLua(paused); });
    // A phone may end a paused application without another word.
    if (paused) {
        StoredSettings::Save();
    }
}

void GameMain::QuitGame() {
    OnApplicationQuit();
    PrivateTools::GetInstance()->QuitGame();
}

void GameMain::OnApplicationQuit() {
    // After `QuitGame` the engine reports the same quit once more.
    if (!IsInstance() || std::exchange(quitHandled, true)) {
        return;
    }
    // A run that ends before the scripts start has no one to tell.
    if (LuaState::Main()) {
        Log::Guard([] { CoreHelper::CallLuaFunction("LuaGame.OnApplicationQuit", std::string()); });
    }
    UpdateManager::GetInstance()->OnFinish();
    // This closes the network, so it comes after the scripts have been told.
    GameManager::GetInstance()->OnDestroy();
}

void GameMain::OnDestroy() {
    if (!IsInstance()) {
        return;
    }
    // The overload with an error code reports a failed check as false instead of throwing.
    if (std::error_code ignored;
        Platform::IsEditor() && std::filesystem::is_directory("Assets/Lua", ignored)) {
        LuaConst::luaDir = GetProjectScripts();
    }
    // A quit has torn the sequencer down already.
    if (!quitHandled) {
        Log::Guard([] { GameManager::GetInstance()->OnDestroy(); });
    }
    // Get turns empty, and a GameMain started later can take over.
    instance = nullptr;
}
