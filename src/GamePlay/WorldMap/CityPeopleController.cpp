/*
 * Walks a sprite figure with an animator and a mesh shadow across the city. `SetGameObject` must
 * bind a scene object first; `MoveTo` then sets target, facing and animation, and the caller runs
 * `UpdateMove` once a frame until it returns false. Arrival does not end the walking animation:
 * that takes a call of `SetMoveState`. `Destroy` removes the object and unbinds it.
 */
#include "GamePlay/WorldMap/CityPeopleController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Errors.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace {

/// Where the shadow lies under the feet, a little behind the sprite.
constexpr Vector3 shadowOffset{0, 0, 0.03f};

/// Each of the five pictures covers 45 degrees, centred on its own direction. A point that is no
/// number, or infinitely far, is ahead.
int FacingIndex(float angleFromForward) {
    // Written as a negation so that an angle that is no number fails the test too, instead of
    // reaching the cast.
    if (!(angleFromForward >= 0 && angleFromForward <= 180)) {
        return 0;
    }
    // 22 degrees gives 0, 23 gives 1, 100 gives 2 and 180 gives 4.
    return static_cast<int>((angleFromForward + 22.5f) / 45);
}

void SetRenderQueue(Renderer* renderer, int queue) {
    if (renderer) {
        renderer->GetMaterial()->SetRenderQueue(queue);
    }
}

} // namespace

// An empty handle keeps the earlier binding. Animator, sprite and shadow may each be missing; the
// methods that use them then skip that part. Speed, stop distance and target carry over from the
// object before.
void CityPeopleController::SetGameObject(const Handle<SceneObject>& go) {
    if (!go) {
        return;
    }
    _go = go;
    _transform = &go->GetTransform();
    _animator = go->GetComponentInChildren<Animator>();
    _sprite = go->GetComponentInChildren<SpriteRenderer>();
    _spriteTrans = _sprite ? &_sprite->GetTransform() : nullptr;
    _shadow = go->GetComponentInChildren<MeshRenderer>();
    if (_shadow) {
        _shadow->GetTransform().SetLocalPosition(shadowOffset);
    }
    // No caller's type is expected to be -1, so the first `SetMoveState` differs from the stored
    // state and reaches the new animator.
    moveType = -1;
    isMoving = false;
}

void CityPeopleController::SetProperty(bool simpleMove, float speed, float distance) {
    isSimpleMove = simpleMove;
    moveSpeed = speed;
    stopDistance = distance;
}

void CityPeopleController::SetSpriteRenderQueue(int queue) {
    Bound();
    SetRenderQueue(_sprite.Get(), queue);
}

void CityPeopleController::SetShadowRenderQueue(int queue) {
    Bound();
    SetRenderQueue(_shadow.Get(), queue);
}

// Returns false when the figure is already close enough, and then changes nothing: an earlier
// target, speed and animation stay in force.
bool CityPeopleController::MoveTo(Vector3 point, int type, float speed) {
    if (Vector3::Distance(Bound().GetPosition(), point) <= stopDistance) {
        return false;
    }
    moveSpeed = speed;
    LookAt(point);
    moveTarget = point;
    SetMoveState(true, type);
    return true;
}

// At speed 2 and a frame of 0.1 seconds the step is 0.2: from 1 away the figure moves 0.2, from
// 0.15 away it lands on the target. The landing step still returns true; the next call returns
// false. The check against `stopDistance`, which must not be negative, also keeps the division
// from a zero distance.
bool CityPeopleController::UpdateMove() {
    Transform& transform = Bound();
    const Vector3 position = transform.GetPosition();
    const float distance = Vector3::Distance(moveTarget, position);
    if (distance <= stopDistance) {
        return false;
    }
    const float step = moveSpeed * Time::GetDeltaTime();
    // The last step lands on the target itself, not a rounding error away from it.
    transform.SetPosition(step >= distance ? moveTarget
                                           : position + (moveTarget - position) / distance * step);
    return true;
}

// The angle has no sign, so left and right share a picture and `direction.x` picks the side. A
// point straight along +x is at 90 degrees: index 2, mirrored. Pictures 0 and 4, ahead and behind,
// are never mirrored.
void CityPeopleController::LookAt(Vector3 point) {
    const Vector3 direction = point - Bound().GetPosition();
    const int index = FacingIndex(Vector3::Angle(direction, Vector3::Forward()));
    if (_animator) {
        _animator->SetFloat("orientation", static_cast<float>(index));
    }
    if (_sprite) {
        // The pictures face left; the right is their mirror image.
        _sprite->flipX = index >= 1 && index <= 3 && direction.x > 0;
    }
}

void CityPeopleController::SetMoveState(bool moving, int type) {
    Bound();
    // Repeated calls with the same state do not touch the animator, so `MoveTo` can set a new
    // target in mid-walk without disturbing the animation.
    if (moving == isMoving && type == moveType) {
        return;
    }
    isMoving = moving;
    moveType = type;
    if (_animator) {
        _animator->SetBool("moving", moving);
        if (!isSimpleMove) {
            _animator->SetFloat("moveType", static_cast<float>(type));
        }
    }
}

void CityPeopleController::SetColor(Color color) {
    Bound();
    if (_sprite) {
        _sprite->color = color;
    }
}

// The flag stays set until `StopAnimation` is called with the same name.
void CityPeopleController::PlayAnimation(const std::string& name) {
    Bound();
    if (_animator) {
        _animator->SetBool(name, true);
    }
}

void CityPeopleController::StopAnimation(const std::string& name) {
    Bound();
    if (_animator) {
        _animator->SetBool(name, false);
    }
}

// May be called twice, as the cleared handle skips the second destruction. After it,
// `SetGameObject` has to bind a new object before the figure is used again.
void CityPeopleController::Destroy() {
    if (_go) {
        Object::Destroy(_go);
    }
    _go = nullptr;
    _transform = nullptr;
    _animator = nullptr;
    _sprite = nullptr;
    _spriteTrans = nullptr;
    _shadow = nullptr;
    isMoving = false;
}

Transform& CityPeopleController::Bound() const {
    return *_transform;
}
