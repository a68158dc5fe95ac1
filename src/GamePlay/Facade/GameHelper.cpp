#include "GamePlay/Facade/GameHelper.h"

#include "Engine/Base/Log.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

namespace {

Vector2 GetCoveringSize(float aspect, float screenAspect, Vector2 reference) {
    if (screenAspect / (reference.x / reference.y) > 1) {
        const float height = std::max(reference.y, screenAspect * reference.y / aspect);
        return {aspect * height, height};
    }
    const float width = std::max(reference.x, aspect * reference.x / screenAspect);
    return {width, width / aspect};
}

} // namespace

Handle<SceneObject> GameHelper::LoadGOFromResource(std::string_view name) {
    const Handle<SceneObject> original = BuiltinResources::Load<SceneObject>(name);
    return original ? Instantiate(original) : nullptr;
}

void GameHelper::SetFullScreen(const Handle<SceneObject>&, const Handle<RectTransform>& bg) {
    const Handle<SceneObject> canvas = SceneObject::Find("UI/Canvas");
    const Handle<CanvasScaler> scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    if (!bg || !scaler) {
        return;
    }
    const Rect image = bg->GetRect();
    const Vector2 screen = Screen::GetSize();
    const Vector2 size = GetCoveringSize(image.width / image.height, screen.x / screen.y,
                                         scaler->GetReferenceResolution());
    Log::Message("SetFullScreen:{}x{}:{}x{} image:{}x{}", screen.x, screen.y, size.x, size.y,
                 image.width, image.height);
    bg->SetSizeDelta(size);
}
