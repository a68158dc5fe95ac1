#include "Core.Runtime/Platform/IOSAlbumCameraCom.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Texture2D.h"

DEFINE_TYPE(IOSAlbumCameraCom) {
    table.Method<&IOSAlbumCameraCom::OnImagePicked>("PickImageCallBack_Base64")
        .Method<&IOSAlbumCameraCom::OnImageSaved>("SaveImageToPhotosAlbumCallBack")
        .Callbacks<&IOSAlbumCameraCom::CallBack_PickImage_With_Base64,
                   &IOSAlbumCameraCom::CallBack_ImageSavedToAlbum>();
}

Ref<Texture2D> IOSAlbumCameraCom::Base64StringToTexture2D(std::string_view base64) {
    auto texture = MakeRef<Texture2D>(4, 4, TextureFormat::ARGB32);
    const std::optional<std::string> bytes = Hashes::FromBase64(base64);
    if (!bytes || !texture->LoadImage(*bytes)) {
        Log::Error("The picked photo is not a picture in Base64");
    }
    return texture;
}
