#include "Cli/RunCommand.h"

#include "Cli/EditorProject.h"
#include "Cli/Signals.h"
#include "Core.Runtime/Packaging/Zip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Os/StoredSettings.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/Web/WebClient.h"
#include "Scripting/LuaClient.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// Scripts build paths from these directories, and a path with ".." in it is refused.
void SetUpPlatform(const RunCommand& command) {
    Platform& platform = Platform::Get();
    const fs::path data =
        command.dataDirectory.empty() ? platform.persistentDataDirectory : command.dataDirectory;
    fs::create_directories(data);
    platform.kind = command.platform;
    platform.persistentDataDirectory = fs::canonical(data);
    platform.streamingAssetsDirectory = fs::canonical(command.package);
    platform.dataDirectory = platform.streamingAssetsDirectory;
}

void LoadSettings() {
    ProjectSettings::Load(Platform::Get().streamingAssetsDirectory + "/" +
                          ProjectSettings::fileName);
    WebClient::SetExtraCertificateAuthority(
        ProjectSettings::GetString("network.certificateAuthority"));
}

void SetFrameTime(std::optional<float> seconds) {
    Time::SetFrameTime(seconds);
    if (seconds) {
        // Frames that do not wait would otherwise race the disk, and a run of so many frames would
        // reach the scripts on one machine and not on another.
        Loop::Add(Stage::Input, &Zip::WaitForThreads);
    }
}

} // namespace

int RunCommand::Execute() const {
    Signals::Install();
    SetUpPlatform(*this);
    LoadSettings();
    if (Platform::IsEditor()) {
        EditorProject::Open();
    }
    SetFrameTime(frameTime);

    WindowOptions options = window;
    // The last frame is read after the window has shown it.
    options.keepsFrames = !screenshot.empty();
    const Window screen(options);
    const auto sound = window.headless ? nullptr : std::make_unique<AudioDevice>();
    if (SceneLoading::Load("Boot", LoadSceneMode::Single)) {
        Loop::Run(frames);
    }
    bool saved = screenshot.empty() ||
                 Log::Guard([this] { Files::Write(screenshot, Screen::Capture().EncodePng()); });
    Loop::Shutdown();
    saved &= Log::Guard(StoredSettings::Save);

    const int code = Loop::GetExitCode().value_or(0);
    return code == 0 && !(saved && LuaClient::HasMainReturned()) ? 1 : code;
}
