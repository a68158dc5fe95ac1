#include "Core.Runtime/Platform/PrivateToolsCom.h"

#include "Core.Runtime/Platform/Device.h"
#include "Core.Runtime/Platform/IOSAlbumCameraCom.h"
#include "Core.Runtime/Platform/PrivateTools.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Web/WebRequest.h"

#include <nlohmann/json.hpp>

DEFINE_TYPE(PrivateToolsCom) {
    table.Field<&PrivateToolsCom::texture>("texture")
        .Method<&PrivateToolsCom::OnPhotoFile>("callback_android_GetPhotoImage_msg")
        .Method<&PrivateToolsCom::OnPhotoBase64>("callback_PickImage_With_Base64")
        .Method<&PrivateToolsCom::OnImageSaved>("callback_imageSavedToAlbum");
}

void PrivateToolsCom::Start() {
    Device::Init();
}

void PrivateToolsCom::OnDestroy() {
    Device::Shutdown();
}

void PrivateToolsCom::OnApplicationPause(bool paused) {
    Device::OnApplicationPause(paused);
}

void PrivateToolsCom::OnPhotoFile(const std::string& json) {
    const auto message = nlohmann::json::parse(json);
    if (message.value("file_name", "") == "0") {
        PrivateTools::GetInstance()->MeeeageToLua(texture);
    } else {
        StartRoutine(LoadPhoto(message.value("full_path", "")));
    }
}

void PrivateToolsCom::OnPhotoBase64(const std::string& base64) {
    PrivateTools::GetInstance()->MeeeageToLua(IOSAlbumCameraCom::Base64StringToTexture2D(base64));
}

Routine PrivateToolsCom::LoadPhoto(std::string path) {
    const Ref<WebRequest> request = WebRequest::Get("file://" + path);
    co_await request->Send();
    const auto photo = MakeRef<Texture2D>(1, 1);
    const bool loaded = photo->LoadImage(request->GetResponse().body);
    PrivateTools::GetInstance()->MeeeageToLua(loaded ? photo : nullptr);
}
