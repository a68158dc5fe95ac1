/*
 * Takes a picture of the scene, blurs it into the texture shown by image and leaves the main
 * camera with an empty culling mask. Enabling drives it all: the layers are saved, the camera
 * renders into the texture, the blur runs, and the layers are cleared last. The texture is made
 * once and reused by later pictures.
 */
#include "GamePlay/UIExpand/WindowMask.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"

#include <algorithm>

namespace UIExpand {

DEFINE_TYPE(WindowMask) {
    table.Field<&WindowMask::image>("image")
        .Field<&WindowMask::height>("height")
        .Field<&WindowMask::width>("width")
        .Field<&WindowMask::mat>("mat")
        .Field<&WindowMask::mainCameraCullingMask>("mainCameraCullingMask");
}

void WindowMask::OnEnable() {
    const Handle<Camera> camera = Camera::GetMain();
    if (!camera) {
        return;
    }
    if (camera->cullingMask != 0) {
        mainCameraCullingMask = camera->cullingMask;
        CreateMask();
        camera->cullingMask = 0;
        isInit = true;
    } else if (!isInit) {
        // The camera is already off, so it borrows the saved layers for one render; once a picture
        // exists, this branch is skipped and that picture stays.
        isInit = true;
        camera->cullingMask = mainCameraCullingMask;
        CreateMask();
        camera->cullingMask = 0;
    }
}

void WindowMask::CreateMask() {
    const Handle<Camera> camera = Camera::GetMain();
    camera->targetTexture = GetTexture();
    camera->Render();
    Blur(GetTexture());
    camera->targetTexture = nullptr;
}

const Ref<RenderTexture>& WindowMask::GetTexture() {
    if (!_texture) {
        // Multiplies before dividing to keep precision in whole numbers: 188 high on a 1920 by
        // 1080 screen gives 360960 / 1080 = 334.
        width = std::max(Screen::GetWidth() * height / std::max(Screen::GetHeight(), 1), 1);
        _texture = MakeRef<RenderTexture>(width, std::max(height, 1));
        if (image) {
            image->SetTexture(_texture);
        }
    }
    return _texture;
}

void WindowMask::Blur(const Ref<RenderTexture>& source) {
    // Without its material the picture stays sharp, rather than the window staying without one.
    if (!mat) {
        return;
    }
    const Ref<RenderTexture> active = RenderTexture::GetActive();
    const Ref<RenderTexture> spare =
        RenderTexture::GetTemporary(source->GetWidth(), source->GetHeight());
    Graphics::Blit(source, spare, mat, 0);
    // The clear acts on the active target, so the source has to be made active first.
    RenderTexture::SetActive(source);
    Graphics::Clear(true, true, Color::Black());
    Graphics::Blit(spare, source, mat, 1);
    RenderTexture::ReleaseTemporary(spare);
    RenderTexture::SetActive(active);
}

} // namespace UIExpand
