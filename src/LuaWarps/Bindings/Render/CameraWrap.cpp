#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Screen.h"
#include "LuaWarps/Bindings/Render/RenderWraps.h"

namespace {

void PublishCamera(Module& module) {
    module.Enum<CameraClearFlags>("CameraClearFlags");
    module.Class<Camera>("Camera")
        .Function<&Camera::WorldToScreenPoint>("WorldToScreenPoint", Params("point"))
        .Function<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint", Params("point"))
        .Function<&Camera::WorldToViewportPoint>("WorldToViewportPoint", Params("point"))
        .Function<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint", Params("point"))
        .Function<&Camera::ScreenPointToRay>("ScreenPointToRay", Params("point"))
        .Function<&Camera::Render>("Render")
        .Property<&Camera::GetMain>("main")
        .Variable<&Camera::onPreRender>("onPreRender")
        .Variable<&Camera::onPostRender>("onPostRender")
        .Variable<&Camera::clearFlags>("clearFlags")
        .Variable<&Camera::backgroundColor>("backgroundColor")
        .Variable<&Camera::cullingMask>("cullingMask")
        .Variable<&Camera::orthographic>("orthographic")
        .Variable<&Camera::orthographicSize>("orthographicSize")
        .Variable<&Camera::fieldOfView>("fieldOfView")
        .Variable<&Camera::nearClipPlane>("nearClipPlane")
        .Variable<&Camera::farClipPlane>("farClipPlane")
        .Variable<&Camera::depth>("depth")
        .Variable<&Camera::targetTexture>("targetTexture")
        .Property<&Camera::GetPixelWidth>("pixelWidth")
        .Property<&Camera::GetPixelHeight>("pixelHeight")
        .Property<&Camera::GetAspect>("aspect");
}

void PublishLighting(Module& module) {
    module.Class<Light>("Light").Variable<&Light::color>("color").Variable<&Light::intensity>(
        "intensity");

    using T = RenderSettings;
    module.Enum<AmbientMode>("AmbientMode", AlsoNumbers);
    module.Library("RenderSettings")
        .Variable<&T::ambientMode>("ambientMode")
        .Variable<&T::ambientSkyColor>("ambientLight")
        .Variable<&T::ambientSkyColor>("ambientSkyColor")
        .Variable<&T::ambientEquatorColor>("ambientEquatorColor")
        .Variable<&T::ambientGroundColor>("ambientGroundColor")
        .Variable<&T::fog>("fog")
        .Variable<&T::fogColor>("fogColor")
        .Variable<&T::fogStartDistance>("fogStartDistance")
        .Variable<&T::fogEndDistance>("fogEndDistance");
}

void PublishScreen(Module& module) {
    module.Library("Screen")
        .Function<&Screen::SetResolution>("SetResolution", Params("width", "height"))
        .Property<&Screen::GetWidth>("width")
        .Property<&Screen::GetHeight>("height");

    module.Library("Graphics")
        .Function<&Graphics::Blit>("Blit", Params("source", "target", "material", "pass"),
                                   Defaults(nullptr, -1))
        .Function<&Graphics::Clear>("Clear", Params("clearDepth", "clearColor", "color"));
}

} // namespace

void CameraWrap::Register(Module& module) {
    PublishCamera(module);
    PublishLighting(module);
    PublishScreen(module);
}
