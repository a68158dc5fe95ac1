/*
 * Moves one scene object from where it stands to a target, a fixed step at a time, and can destroy
 * it on arrival. MoveTo drops a move whose aim is already reached and otherwise has Begin record
 * the start, curve and time, which FixedUpdate then plays. GetTargetPoint is asked anew at each
 * step, so the world variant can follow a target that moves on screen. Destroy clears both
 * handles, after which the icon ignores moves and FixedUpdate returns false.
 */
#include "GamePlay/Widgets/MoveSprite.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

MoveSprite::MoveSprite(const Handle<SceneObject>& object, const Handle<Transform>& parent,
                       Vector3 point, std::string_view stateName, bool isRandomRotate,
                       int sortingOrder)
    : go(object) {
    if (!go) {
        return;
    }
    transform = Handle<Transform>(&go->GetTransform());
    transform->SetParent(parent, false);
    transform->SetLocalPosition(point);
    const Handle<Animator> animator = go->GetComponentInChildren<Animator>();
    if (animator && animator->HasState(stateName)) {
        animator->Play(stateName, isRandomRotate ? Random::Shared().Value() : 0.0f);
    }
    // An order of 0 or less leaves the renderer's own order in place.
    if (sortingOrder > 0) {
        if (const Handle<SpriteRenderer> renderer = go->GetComponentInChildren<SpriteRenderer>()) {
            renderer->sortingOrder = sortingOrder;
        }
    }
}

bool MoveSprite::FixedUpdate() {
    // The transform ends with its object, and its record of life is the one that the step needs.
    if (!transform) {
        return false;
    }
    if (!moving) {
        return true;
    }
    movedTime += Time::GetFixedDeltaTime();
    // Without a curve the factor is 0 and the icon waits at its start until the time is up. The
    // last step can ask the curve beyond 1: with a time of 0.1 and steps of 0.03, the fourth step
    // asks at 1.2.
    const float factor = curve ? curve->Evaluate(movedTime / moveTime) : 0;
    transform->SetLocalPosition(Vector3::Lerp(posSource, GetTargetPoint(), factor));
    if (movedTime >= moveTime) {
        moving = false;
        if (destroyWhenArrived) {
            // This step still returns true; the next one finds no transform and returns false,
            // which is when the emitter drops the icon.
            Destroy();
        }
    }
    return true;
}

void MoveSprite::MoveTo(const Handle<Transform>& /*target*/, Vector3 point,
                        const SharedCurve& moveCurve, float time, bool destroyOnArrival) {
    if (IsThere(point, destroyOnArrival)) {
        return;
    }
    Begin(point, moveCurve, time, destroyOnArrival);
}

bool MoveSprite::IsThere(Vector3 aim, bool destroyOnArrival) {
    if (!go) {
        // A gone icon counts as arrived, so that MoveTo returns before Begin reads the transform.
        return true;
    }
    if (Vector3::Distance(aim, transform->GetLocalPosition()) >= stoppingDistance) {
        return false;
    }
    // A flight that was to end the icon ends it now.
    if (destroyOnArrival) {
        Destroy();
    }
    return true;
}

void MoveSprite::Begin(Vector3 point, const SharedCurve& moveCurve, float time,
                       bool destroyOnArrival) {
    // Starts from the current place, so a new move may replace one that is still under way without
    // a jump.
    posSource = transform->GetLocalPosition();
    posTarget = point;
    curve = moveCurve;
    moveTime = time;
    destroyWhenArrived = destroyOnArrival;
    movedTime = 0;
    moving = true;
}

void MoveSprite::Destroy() {
    if (go) {
        Object::Destroy(go);
    }
    go = nullptr;
    transform = nullptr;
}

MoveSpriteWorld::MoveSpriteWorld(const Handle<SceneObject>& object, const Handle<Transform>& parent,
                                 Vector3 point, std::string_view stateName, bool isRandomRotate,
                                 int sortingOrder, const Handle<Canvas>& projector)
    : MoveSprite(object, parent, point, stateName, isRandomRotate, sortingOrder),
      projector(projector) {}

void MoveSpriteWorld::MoveTo(const Handle<Transform>& target, Vector3 point,
                             const SharedCurve& moveCurve, float time, bool destroyOnArrival) {
    if (IsThere(AimOf(target, point), destroyOnArrival)) {
        return;
    }
    // Set only after the check, so that an ignored call leaves the target of a running move as it
    // was.
    moveTarget = target;
    Begin(point, moveCurve, time, destroyOnArrival);
}

Vector3 MoveSpriteWorld::AimOf(const Handle<Transform>& target, Vector3 point) const {
    if (target) {
        if (const std::optional<Vector3> ground = GroundPoint(projector, *target)) {
            return *ground;
        }
    }
    // The plain point is the fallback when there is no target, no main camera or a level ray.
    return point;
}

std::optional<Vector3> MoveSpriteWorld::GroundPoint(const Handle<Canvas>& projector,
                                                    const Transform& element) {
    const Handle<Camera> main = Camera::GetMain();
    if (!main) {
        return std::nullopt;
    }
    const Handle<Camera> ui = projector ? projector->GetWorldCamera() : nullptr;
    const Ray ray = main->ScreenPointToRay(RectTransform::WorldToScreen(element.GetPosition(), ui));
    if (ray.direction.y == 0) {
        return std::nullopt;
    }
    // A ray from height 10 with a direction of -0.5 in y is followed for 10 / 0.5 = 20 lengths of
    // its direction, which brings it to y = 0.
    return ray.origin + ray.direction * std::abs(ray.origin.y / ray.direction.y);
}

Vector3 MoveSpriteWorld::GetTargetPoint() const {
    return AimOf(moveTarget, posTarget);
}
