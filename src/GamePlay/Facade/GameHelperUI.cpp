/*
 * Null-tolerant helpers for UI, transforms, input and screen-space conversion. Most check their
 * handle, then do nothing or return null, nullopt or false when it is empty. The corner queries
 * share one static array, so each result lasts only until the next query. Pointer tests share a
 * raycast helper, and trigger registration funnels through one function that validates the event
 * number.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Core.Runtime/Resources/ResourceNode.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "Engine/UI/Text.h"
#include "GamePlay/Widgets/EventTriggerListener.h"

#include <cmath>

// UI, transform and screen-space helpers

namespace {

/// Shared by both corner queries: scripts read the corners from the one array.
const Ref<Array<Vector3>>& GetCorners() {
    static const Ref<Array<Vector3>> corners = MakeRef<Array<Vector3>>(std::vector<Vector3>(4));
    return corners;
}

// Copies into the existing elements instead of replacing the array, so references already given
// out stay connected to it.
void StoreCorners(const std::array<Vector3, 4>& corners) {
    std::ranges::copy(corners, GetCorners()->items.begin());
}

// The raycast callable takes the point and fills the list; only whether the list ends up empty
// matters.
bool HitsAnything(Vector2 screenPoint, const auto& raycast) {
    std::vector<RaycastResult> hits;
    raycast(screenPoint, hits);
    return !hits.empty();
}

// A touch takes precedence over the mouse, and with several touches only the first is considered.
Vector2 GetPointerPosition() {
    return Input::GetTouchCount() > 0 ? Input::GetTouch(0).position : Input::GetMousePosition();
}

EventTriggerType ToTriggerType(int type) {
    // The range is checked before the cast, so values from 0 up to and including Cancel pass,
    // while -1 or anything above Cancel throws.
    if (type < 0 || type > static_cast<int>(EventTriggerType::Cancel)) {
        throw std::invalid_argument(fmt::format("{} is no pointer event type", type));
    }
    return static_cast<EventTriggerType>(type);
}

} // namespace

bool GameHelper::IsPointerOverUIObject() {
    // Without a current event system the answer is false, and the short circuit keeps RaycastAll
    // from being reached.
    return EventSystem::GetCurrent() &&
           HitsAnything(GetPointerPosition(), &EventSystem::RaycastAll);
}

// Asks only the raycaster on the canvas's own object, so UI on other canvases does not count. A
// null canvas, or one without a raycaster, gives false.
bool GameHelper::IsPointerOverUIObject(const Handle<Canvas>& canvas, Vector2 screenPosition) {
    const Handle<GraphicRaycaster> raycaster =
        canvas ? canvas->GetSceneObject().GetComponent<GraphicRaycaster>() : nullptr;
    return raycaster && HitsAnything(screenPosition, [&](Vector2 point, auto& hits) {
               raycaster->Raycast(point, hits);
           });
}

void GameHelper::AddButtonCallback(const Handle<Transform>& root, std::string_view path,
                                   const UIEvent<>::Listener& action) {
    if (!root) {
        return;
    }
    const Handle<Transform> child = root->Find(path);
    if (!child) {
        // A wrong path is logged, whereas a child that exists but has no Button is passed over
        // silently.
        Log::Error("Can not find a child transform named:{}", path);
        return;
    }
    if (const Handle<Button> button = child->GetSceneObject().GetComponent<Button>()) {
        button->onClick->AddListener(action);
    }
}

void GameHelper::ResetListener(const Handle<Button>& button, const UIEvent<>::Listener& action) {
    if (button) {
        // Clearing has to come first, or the new action would be removed along with the old ones.
        // Repeated calls thus leave one listener, while AddButtonCallback accumulates them.
        button->onClick->RemoveAllListeners();
        button->onClick->AddListener(action);
    }
}

EventTrigger::Event::Listener GameHelper::RegCall(const Handle<SceneObject>& go,
                                                  const EventTrigger::Event::Listener& action) {
    return RegTriggerTypeCall(go, static_cast<int>(EventTriggerType::PointerClick), action);
}

EventTrigger::Event::Listener
GameHelper::RegTriggerTypeCall(const Handle<SceneObject>& go, int type,
                               const EventTrigger::Event::Listener& action) {
    // Converted before the object is checked, so an invalid type throws even when the object is
    // null.
    const EventTriggerType kind = ToTriggerType(type);
    if (go) {
        EventTriggerListener::AddEvent(go, kind, action, false);
    }
    // Returned in every case, including when the object was null and nothing was registered, so a
    // non-empty result does not prove registration.
    return action;
}

void GameHelper::SetTextAnchor(const Handle<Text>& text, TextAnchor anchor) {
    if (text) {
        text->SetAlignment(anchor);
    }
}

void GameHelper::SetTextWithEllipsis(const Handle<SdfText>& text, std::string value) {
    if (text) {
        text->SetOverflow(TextOverflow::Ellipsis);
        text->SetText(std::move(value));
    }
}

void GameHelper::SetAlpha(const Handle<Graphic>& graphic, float alpha) {
    if (graphic) {
        Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

Ref<Tween> GameHelper::DONumber(const Handle<Text>& target, int startValue, int endValue,
                                float duration) {
    if (!target) {
        return nullptr;
    }
    target->SetText(std::to_string(startValue));
    // The handle is captured by value and tested on each step, because the text may be destroyed
    // while the tween is still running.
    return Tweens::Value(0, 1, duration, [target, startValue, endValue](float t) {
        if (target) {
            // Wraps as 32-bit numbers do, rather than overflowing.
            const auto counted =
                static_cast<std::uint32_t>(TruncateToInt(static_cast<float>(endValue) * t));
            const auto curValue =
                static_cast<int>(static_cast<std::uint32_t>(startValue) + counted);
            target->SetText(std::to_string(curValue));
        }
    });
}

void GameHelper::UIMatchWidth(const Handle<RectTransform>& rect, float width) {
    // Only ever shrinks: with a limit of 200, a width of 300 becomes 200 and a width of 150 stays.
    // Axis 0 is the horizontal one.
    if (rect && rect->GetRect().width > width) {
        rect->SetSize(0, width);
    }
}

void GameHelper::ForceRebuildLayoutImmediate(const Handle<RectTransform>& rect) {
    if (rect) {
        Layout::RebuildNow(*rect);
    }
}

Ref<Array<Vector3>> GameHelper::GetRectCorners(const Handle<RectTransform>& rect, bool worldSpace) {
    if (!rect) {
        return nullptr;
    }
    // Overwrites the shared array, so asking for a second rectangle changes the corners obtained
    // for the first. A null rectangle returns earlier and leaves the array as it was.
    StoreCorners(worldSpace ? rect->GetWorldCorners() : rect->GetLocalCorners());
    return GetCorners();
}

std::optional<Vector3> GameHelper::GetRectReferenceCorner(const Handle<RectTransform>& gui,
                                                          bool worldSpace) {
    if (!gui) {
        return std::nullopt;
    }
    if (!worldSpace) {
        // Offsets the rectangle's minimum by the local position: a minimum of (-50, -20) at
        // position (100, 30, 0) gives (50, 10, 0). The element's own rotation and scale do not
        // enter this sum.
        const Vector2 min = gui->GetRect().GetMin();
        return Vector3(min.x, min.y, 0) + gui->GetLocalPosition();
    }
    // This route also overwrites the shared array, even though the caller receives only a single
    // point.
    StoreCorners(gui->GetWorldCorners());
    const Vector3 corner = GetCorners()->items[0];
    const Handle<Transform> parent = gui->GetParent();
    // Brings the world corner into the parent's space, so both modes answer in parent coordinates.
    // Without a parent, world space already serves as that space.
    return parent ? parent->InverseTransformPoint(corner) : corner;
}

std::optional<Vector3> GameHelper::WorldToScreenPoint(const Handle<Camera>& camera, Vector3 point) {
    return camera ? std::optional(camera->WorldToScreenPoint(point)) : std::nullopt;
}

std::optional<Vector2> GameHelper::TranslatePointFromWorldToUI(const Handle<Camera>& ui,
                                                               const Handle<Camera>& world,
                                                               const Handle<Transform>& parent,
                                                               Vector3 worldPoint) {
    // The parent must have a RectTransform, since the result is expressed in its local space.
    const RectTransform* const rect =
        parent ? RectTransform::Of(parent->GetSceneObject()) : nullptr;
    if (!world || !rect) {
        return std::nullopt;
    }
    // Goes from world to screen through the world camera, then from screen to the parent's plane
    // through the UI camera. The screen depth is dropped in between.
    const Vector3 screen = world->WorldToScreenPoint(worldPoint);
    return rect->ScreenToLocal({screen.x, screen.y}, ui);
}

std::optional<Vector3> GameHelper::MultiplyPoint3x4(const Handle<Transform>& transform,
                                                    Vector3 point) {
    if (!transform) {
        return std::nullopt;
    }
    // Despite the general name, the matrix is the world-to-local one, so the point is expected in
    // world space and comes back in the transform's local space.
    return transform->GetWorldToLocalMatrix().MultiplyPoint3x4(point);
}

std::optional<Vector2> GameHelper::GetHitPos(Vector2 origin, Vector2 direction) {
    const std::optional<RaycastHit2D> hit = Physics2D::Raycast(origin, direction);
    return hit ? std::optional(hit->point) : std::nullopt;
}

float GameHelper::GetScrollWheelAxis() {
    return Input::GetAxis("Mouse ScrollWheel");
}

void GameHelper::ResetTransform(const Handle<Transform>& transform, bool positon, bool scale,
                                bool rotation) {
    if (!transform) {
        return;
    }
    // Each flag resets its part independently, and all three resets are relative to the parent
    // rather than the world.
    if (positon) {
        transform->SetLocalPosition(Vector3::Zero());
    }
    if (scale) {
        transform->SetLocalScale(Vector3::One());
    }
    if (rotation) {
        transform->SetLocalRotation(Quaternion());
    }
}

void GameHelper::SetObjectLocPos(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetLocalPosition({x, y, z});
    }
}

void GameHelper::SetObjectPos(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetPosition({x, y, z});
    }
}

// The angles are local to the parent, unlike SetObjectPos, which works in world space.
void GameHelper::SetObjectRotate(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetLocalEulerAngles({x, y, z});
    }
}

void GameHelper::SetObjectScale(const Handle<SceneObject>& go, float x, float y, float z) {
    if (go) {
        go->GetTransform().SetLocalScale({x, y, z});
    }
}

void GameHelper::DestoryAllChild(const Handle<Transform>& transform) {
    if (!transform) {
        return;
    }
    // Listed first: destroying a child changes the indices of the others, and a child's own
    // destroy callbacks may move children around.
    std::vector<Handle<SceneObject>> children;
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        children.emplace_back(&transform->GetChild(i).GetSceneObject());
    }
    for (const Handle<SceneObject>& child : children) {
        Object::DestroyImmediate(child);
    }
}

Handle<Transform> GameHelper::GetBone(const Handle<Transform>& root, std::string_view name) {
    if (!root) {
        return nullptr;
    }
    const Handle<Transform> bone = root->Find(name);
    // Falls back to the root when the name is not found, so a non-null result does not mean the
    // bone exists; compare it with the root to tell.
    return bone ? bone : root;
}

void GameHelper::AddDestoryCall(const Handle<Transform>& transform, const Action& action) {
    if (transform) {
        // The node is reused if present, so several registrations on one object gather on the same
        // component.
        transform->GetSceneObject().GetOrAddComponent<ResourceNode>()->AddDestroyCall(action);
    }
}

// Takes degrees measured from the z axis towards x, in the ground plane: 0 gives (0, 0, 1) and 90
// gives roughly (1, 0, 0).
Vector3 GameHelper::AngelToVector(float angle) {
    const float radians = angle * 0.017453292f;
    return {std::sin(radians), 0, std::cos(radians)};
}

// The angle is unsigned, so this undoes AngelToVector only from 0 to 180 degrees: 270 becomes
// roughly (-1, 0, 0), which comes back as 90.
float GameHelper::VectorToAngle(Vector3 vector) {
    return Vector3::Angle(vector, Vector3::Forward());
}

float GameHelper::SignedAngle(Vector3 a, Vector3 b) {
    // Measures the direction from b to a against the negative x axis, ignoring z. With a at the
    // origin and b at (1, 0, 0) the difference is (-1, 0), giving an angle of 0.
    const Vector3 difference = a - b;
    return Vector2::SignedAngle({difference.x, difference.y}, {-1, 0});
}
