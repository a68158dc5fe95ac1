#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Ref.h"
#include "GamePlay/Battle/ObjController.h"

#include <string>

inline namespace Engine {
class Tween;
} // namespace Engine

/// A 3D model unit: turns smoothly, counts the attack clips of its animator's override controller
/// and lets the scripts hear its animation events. It moves only when its troop or the scripts
/// step it. Its turn and its delayed stop end when it is given back or its model ends. Shared
/// through `Ref`; main thread.
class ModelController : public ObjController {
public:
    ModelController();
    ~ModelController() override;

    /// The last turn started; at most one runs at a time.
    Ref<Tween> rotateTweener;
    /// The clips of the override controller that stand in for clips named "attack...".
    int attackCnt = 1;
    /// False keeps the model unturned.
    bool isChangeForward = true;
    /// Hears the text of every "OnAnimation" event of the model's clips: "attack" at the start of
    /// each attack clip that has no events of its own.
    Callback<void(std::string)> onAnimationEvent;

    /// Binds the model and its first active animator, which may be missing, then `OnSpawn`. A null
    /// object changes nothing.
    void SetGameObject(const Handle<SceneObject>& go);
    /// Over 0.3 s the shorter way, unless `immediately`.
    void SetRotation(Quaternion q, bool immediately) override;
    /// The animator's "randomAttack": one of the attack clips, counted from 1.
    void SetAttackRandom();
    void OnAnimation(const std::string& name);

    void OnSpawn() override;
    /// Also forgets `onAnimationEvent`.
    void OnDeSpawn() override;

private:
    void CountAttackClips();
};
