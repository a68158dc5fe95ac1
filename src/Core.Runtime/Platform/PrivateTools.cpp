#include "Core.Runtime/Platform/PrivateTools.h"

#include "Core.Runtime/Diagnostics/Debug.h"
#include "Core.Runtime/Diagnostics/DebuggerWindow.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Platform/Device.h"
#include "Core.Runtime/Platform/OnMainThread.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/PluginClasses.h"
#include "Sdk/Services.h"

#include <algorithm>

namespace {

using Sdk::Permission;

/// The first answer that is not `Granted`, if there is one.
Permission FirstObstacle(const std::vector<Permission>& answers) {
    const auto found = std::ranges::find_if(
        answers, [](Permission answer) { return answer != Permission::Granted; });
    return found == answers.end() ? Permission::Granted : *found;
}

void TakePhoto(const std::string& type, bool edit) {
    if (type == "photo" || type == "image") {
        Sdk::NativeBridge::Get().CallActivity("TakePhoto",
                                              {type == "photo" ? "takePhoto" : "takeImage", edit});
    }
}

} // namespace

Ref<PrivateTools> PrivateTools::GetInstance() {
    static const auto& instance = *new Ref(MakeRef<PrivateTools>());
    return instance;
}

void PrivateTools::GetPhotoImage(const std::string& type, bool edit) {
    Log::Message("GetPhotoImage {}", type);
    const std::vector<std::string> needed{"android.permission.CAMERA",
                                          "android.permission.WRITE_EXTERNAL_STORAGE"};
    Sdk::Permissions& permissions = *Sdk::Services::Get().permissions;
    switch (FirstObstacle(permissions.Check(needed))) {
    case Permission::Granted: TakePhoto(type, edit); break;
    case Permission::Denied: permissions.OpenSettings(); break;
    case Permission::ShouldAsk:
        permissions.Request(needed, OnMainThread([=](const std::vector<Permission>& answers) {
                                // An interrupted dialog gives no answers at all.
                                if (!answers.empty() &&
                                    FirstObstacle(answers) == Permission::Granted) {
                                    TakePhoto(type, edit);
                                }
                            }));
        break;
    }
}

void PrivateTools::MeeeageToLua(const Ref<Texture2D>& texture) {
    if (onPhotoImageCallback) {
        Log::Message("MeeeageToLua= texture");
        onPhotoImageCallback(texture);
    }
}

void PrivateTools::QuitGame() {
    Sdk::NativeBridge::Get().CallActivity("QuitGame", {});
}

void PrivateTools::ShowAppinput() {
    Sdk::NativeBridge::Get().CallActivity("ShowInput", {});
}

std::string PrivateTools::GetDeviceinfo(const std::string& key) {
    Log::Message("GetDeviceinfo {}", key);
    if (key == "unity_id") {
        return Platform::GetDeviceUniqueIdentifier();
    }
    return Sdk::ValueAs<std::string>(Sdk::toolsPlugin.Call("GetDeviceinfo", {key}));
}

int PrivateTools::GetNotchWidth() {
    const auto devicePixels =
        static_cast<float>(Sdk::ValueAs<int>(Sdk::toolsPlugin.Call("GetNotchWidth")));
    const float scale =
        static_cast<float>(Screen::GetWidth()) / GameClient::Get()->GetDeviceScreenW();
    return static_cast<int>(WholePart(scale * devicePixels));
}

bool PrivateTools::ServerImgPhoto(const std::string& path) {
    return Files::Exists(path) &&
           Sdk::ValueAs<bool>(Sdk::toolsPlugin.Call("ServerToPhoto", {path}));
}

void PrivateTools::SaveImageToLocal(const Ref<Texture2D>& texture, const std::string& name) {
    std::string directory = Device::GetSDCardSelfPath();
    if (directory.empty()) {
        throw std::runtime_error("The device has no external storage");
    }
    if (directory.ends_with('/')) {
        directory.pop_back();
    }
    const std::string file = Files::JoinInside(directory, name + ".png");
    Log::Message("SaveImageToLocal:{}", file);
    Files::Write(file, texture->EncodeToPNG());
    ServerImgPhoto(file);
}

void PrivateTools::AddImageBuffer(const Ref<Texture2D>& texture, const std::string& name) {
    if (!texture || name.empty()) {
        return;
    }
    const std::string file =
        Files::JoinInside(Platform::Get().persistentDataDirectory + "/ImageBuffer", name);
    if (!Files::Exists(file)) {
        Files::Write(file, texture->EncodeToPNG());
    }
}

bool PrivateTools::IsFileExistTexture(const std::string& imagePath) {
    return Files::Exists(imagePath);
}

void PrivateTools::ShowDebug(bool isshow) {
    using namespace Core::Unity;
    SceneObject& host = Debug::GetInstance()->GetSceneObject();
    const auto window =
        isshow ? host.GetOrAddComponent<DebuggerWindow>() : host.GetComponent<DebuggerWindow>();
    if (window) {
        window->SetEnabled(isshow);
    }
    Debug::GetConsole().logType = isshow ? LogLevel::ALL : LogLevel::Nothing;
    Debug::GetConsole().bDebug = isshow;
}
