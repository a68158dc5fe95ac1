#include "Cli/RunCommand.h"

#include "Cli/EditorProject.h"
#include "Cli/Signals.h"
#include "Core.Runtime/Diagnostics/Debug.h"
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

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fs = std::filesystem;

namespace {

/// Without `--data` each package keeps its data apart from the others', in a folder named after
/// it, so that running one does not uninstall another.
fs::path ChooseDataDirectory(const RunCommand& command, const fs::path& package) {
    if (!command.dataDirectory.empty()) {
        return command.dataDirectory;
    }
    const fs::path name = package.filename();
    return Platform::Get().persistentDataDirectory / (name.empty() ? fs::path("package") : name);
}

/// Scripts build paths from these directories, and a path with ".." in it is refused.
void SetUpPlatform(const RunCommand& command) {
    Platform& platform = Platform::Get();
    const fs::path package = fs::canonical(command.package);
    const fs::path data = ChooseDataDirectory(command, package);
    fs::create_directories(data);
    platform.kind = command.platform;
    platform.persistentDataDirectory = fs::canonical(data);
    platform.streamingAssetsDirectory = package;
    platform.dataDirectory = platform.streamingAssetsDirectory;
    Log::Message("Running {}, with its data in {}", platform.streamingAssetsDirectory,
                 platform.persistentDataDirectory);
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

/// A start that fails leaves nothing else on the screen, so the error is shown there. Without a
/// window, the run ends once a frame has drawn it, for a screenshot.
void ShowFailedStarts(bool headless) {
    LuaClient::onStartFailed = [headless](std::string_view error) {
        Core::Unity::Debug::ShowFailure(error);
        if (headless) {
            Loop::Post([] { Loop::Quit(1); });
        }
    };
}

/// The GL driver takes and frees several MiB of the heap in every frame that draws. By default the
/// C library gives the top of its heap back to the system as soon as 128 KiB there are free, so
/// each such frame faulted the same pages in again: with 10,000 sprites a quarter of the frame. The
/// heap keeps up to 32 MiB free at its top instead. What a run holds at its peak is unchanged.
void KeepFreedPagesForTheNextFrame() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

} // namespace

int RunCommand::Execute() const {
    Signals::Install();
    KeepFreedPagesForTheNextFrame();
    SetUpPlatform(*this);
    LoadSettings();
    if (Platform::IsEditor()) {
        EditorProject::Open();
    }
    SetFrameTime(frameTime);
    ShowFailedStarts(window.headless);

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
    if (code == 0 && !LuaClient::HasMainReturned()) {
        Log::Warning("The run ended before Main had returned, so it exits with 1");
        return 1;
    }
    return code == 0 && !saved ? 1 : code;
}
