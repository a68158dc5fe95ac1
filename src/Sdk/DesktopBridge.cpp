/*
 * Answers native calls from Platform, Clipboard and Loop, picking the branch by the method's name.
 * CallActivity handles the activity's methods itself, while CallStatic passes on only those of the
 * device plugin's class. A name that matches nothing, or a call without the argument it needs,
 * falls through to null.
 */
#include "Sdk/DesktopBridge.h"

#include "Engine/Input/Clipboard.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/Loop.h"
#include "Sdk/PluginClasses.h"

#include <filesystem>

namespace Sdk {
namespace {

std::string MakeExpansionDirectory() {
    const std::string directory = Platform::Get().persistentDataDirectory + "/obb";
    // Taking an error code keeps this from throwing. The path is returned even if the folder could
    // not be made.
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(directory, reportedByTheFirstWrite);
    return directory;
}

std::int64_t GetFreeSpace(const std::string& path) {
    std::error_code error;
    const std::uintmax_t available = std::filesystem::space(path, error).available;
    // On failure `available` holds the largest unsigned value, which the cast would turn into -1,
    // so the error is tested first.
    return error ? 0 : static_cast<std::int64_t>(available);
}

NativeValue CallDevicePlugin(std::string_view method, const NativeArguments& arguments) {
    if (method == "GetSDCardSelfPath") {
        return Platform::Get().persistentDataDirectory + "/External/";
    }
    if (method == "GetUDID" || method == "GetOpenUDID") {
        return Platform::GetDeviceUniqueIdentifier();
    }
    if (method == "getModel") {
        return Platform::GetDeviceModel();
    }
    // Held as an `int`, so `ValueAs<std::int64_t>` would read it as zero.
    if (method == "GetBuildVersion") {
        return -1;
    }
    if (method == "CopyToPastBoard" && !arguments.empty()) {
        Clipboard::SetText(ValueAs<std::string>(arguments.front()));
    }
    return {};
}

} // namespace

NativeValue DesktopBridge::CallActivity(std::string_view method, const NativeArguments& arguments) {
    if (method == "getObbPath") {
        return MakeExpansionDirectory();
    }
    if (method == "GetDiskFreeSpace" && !arguments.empty()) {
        return GetFreeSpace(ValueAs<std::string>(arguments.front()));
    }
    if (method == "QuitGame") {
        Loop::Quit();
    }
    // The call itself gives null; the answer is posted and arrives in a later frame.
    if (method == "TakePhoto") { // As if the player had picked none.
        SendMessage("_PluginsMsgReceiver", "callback_android_GetPhotoImage_msg",
                    R"({"file_name":"0"})");
    }
    return {};
}

NativeValue DesktopBridge::CallStatic(std::string_view javaClass, std::string_view method,
                                      const NativeArguments& arguments) {
    return javaClass == devicePlugin.name ? CallDevicePlugin(method, arguments) : NativeValue();
}

} // namespace Sdk
