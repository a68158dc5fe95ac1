#include "Sdk/DesktopBridge.h"

#include "Engine/Os/Platform.h"
#include "Engine/Scene/Loop.h"

#include <filesystem>

namespace Sdk {
namespace {

std::string MakeExpansionDirectory() {
    const std::string directory = Platform::Get().persistentDataDirectory + "/obb";
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(directory, reportedByTheFirstWrite);
    return directory;
}

std::int64_t GetFreeSpace(const std::string& path) {
    std::error_code error;
    const std::uintmax_t available = std::filesystem::space(path, error).available;
    return error ? 0 : static_cast<std::int64_t>(available);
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
    return {};
}

NativeValue DesktopBridge::CallStatic(std::string_view, std::string_view, const NativeArguments&) {
    return {};
}

} // namespace Sdk
