#pragma once

#include "Engine/Base/EnumInfo.h"

#include <string>

inline namespace Engine {

enum class PlatformKind { Desktop, Android, Ios, Editor };
ENUM_NAMES(PlatformKind, Desktop, Android, Ios, Editor);

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
ENUM_NAMES(NetworkReachability, NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork);

/// What the application runs on, and where its files are. These are settings, not compile-time
/// facts, so that one program holds, runs and tests the branches of every platform.
///
/// Whoever starts the engine fills them in before any other thread runs. From then on only the
/// main thread's `reachability`, `runInBackground` and `neverSleep` change.
struct Platform {
    static Platform& Get();

    static bool IsAndroid() { return Get().kind == PlatformKind::Android; }
    static bool IsIos() { return Get().kind == PlatformKind::Ios; }
    static bool IsEditor() { return Get().kind == PlatformKind::Editor; }
    static bool IsMobile() { return IsAndroid() || IsIos(); }

    PlatformKind kind = PlatformKind::Desktop;

    /// Writable, and kept from run to run; by default under $XDG_DATA_HOME. Like the other
    /// directories it has no trailing slash.
    std::string persistentDataDirectory;

    /// The package: what was installed with the application. Read-only.
    std::string streamingAssetsDirectory = ".";

    /// The application's own folder; in the editor, the project.
    std::string dataDirectory = ".";

    std::string identifier = "com.ferrowick.brackenfell";

    /// The language and region of the user's locale, such as "zh_TW" or "en".
    std::string systemLanguage;

    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;

    /// Whether frames go on while the window has no focus.
    bool runInBackground = false;

    /// Whether the screen is kept from going to sleep.
    bool neverSleep = false;

    static std::string GetDeviceName();
    static std::string GetDeviceModel();
    static std::string GetOperatingSystem();
    static std::string GetProcessorType();
    static int GetProcessorCount();
    static int GetMemoryMegabytes();

    /// 32 hexadecimal digits, stable for this application on this device. It does not give away the
    /// machine's own id.
    static std::string GetDeviceUniqueIdentifier();
};

} // namespace Engine
