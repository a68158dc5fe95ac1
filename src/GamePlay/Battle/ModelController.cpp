/*
 * Binds a model to its unit and carries its attack animations to the scripts. `SetGameObject`
 * finds the transform and the animator, counts the attack clips and routes the `SoundController`'s
 * events into `OnAnimation`, which passes them to `onAnimationEvent`. The count then bounds the
 * draw in `SetAttackRandom`. Turning uses the bound transform unchecked, so a model has to be
 * bound first.
 */
#include "GamePlay/Battle/ModelController.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "GamePlay/Battle/SoundController.h"

#include <algorithm>

namespace {

constexpr float turnSeconds = 0.3f;

} // namespace

ModelController::ModelController() = default;
ModelController::~ModelController() = default;

void ModelController::SetGameObject(const Handle<SceneObject>& go) {
    if (!go) {
        return;
    }
    _go = go;
    _transform = &go->GetTransform();
    BindWork(go);
    _animator = go->GetComponentInChildren<Animator>();
    // Starts from 0 so that binding a second model does not add its clips to the first one's;
    // without an animator or a controller it stays 0.
    attackCnt = 0;
    if (_animator) {
        _animator->GetSceneObject().GetOrAddComponent<SoundController>()->onEvent = {
            this, &ModelController::OnAnimation};
        CountAttackClips();
    }
    OnSpawn();
}

void ModelController::CountAttackClips() {
    const Ref<AnimatorController>& controller = _animator->GetController();
    if (!controller) {
        return;
    }
    const AnimationEvent attack{0, "OnAnimation", "attack"};
    for (const AnimatorController::Override& pair : controller->GetOverrides()) {
        if (!pair.original || !pair.replacement ||
            !pair.original->GetName().starts_with("attack")) {
            continue;
        }
        // Counted whether or not the replacement already has events.
        ++attackCnt;
        // The clip is shared by every model that plays it: the event stays on it, once.
        if (pair.replacement->GetEvents().empty()) {
            pair.replacement->AddEvent(attack);
        }
    }
}

void ModelController::SetRotation(Quaternion q, bool immediately) {
    if (!isChangeForward) {
        _transform->SetRotation(Quaternion::Identity());
        return;
    }
    // Comes before both branches: a turn still running would go on writing its own rotation over
    // the new one.
    Tweens::KillAndClear(rotateTweener);
    if (immediately) {
        _transform->SetRotation(q);
        return;
    }
    rotateTweener = Own(Tweens::Rotate(_transform, q.EulerAngles(), turnSeconds)
                            ->OnComplete({this, [this] { Tweens::KillAndClear(rotateTweener); }}));
}

void ModelController::SetAttackRandom() {
    if (_animator) {
        // The upper end is left out: with 3 clips the draw is `Range(1, 4)`, so 1, 2 or 3. With
        // none, `std::max` keeps it at `Range(1, 2)`, which gives 1.
        _animator->SetInteger("randomAttack",
                              Random::Shared().Range(1, std::max(attackCnt, 1) + 1));
    }
}

void ModelController::OnAnimation(const std::string& name) {
    if (onAnimationEvent) {
        onAnimationEvent(name);
    }
}

void ModelController::OnSpawn() {
    delayStop = true;
}

void ModelController::OnDeSpawn() {
    ObjController::OnDeSpawn();
    // A pooled unit would otherwise report its next user's events to the previous one.
    onAnimationEvent = nullptr;
}
