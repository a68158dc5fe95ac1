#pragma once

#include "Engine/Base/PassCounter.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

#include <string>

inline namespace Engine {
class SdfText;
} // namespace Engine

/// A floating damage number: from `StartAnim` on it follows its unit, rises to a random height
/// over `moveTime` and changes its scale over `scaleTime`, and then asks the scripts every frame,
/// through `onDisableCallback`, to put it away. It asks the same every frame in which its unit has
/// gone. The callback may disable or destroy the tag or its object, as a pool does; the frame's
/// step ends there. A component of the battle's templates; main thread.
class HurtTag final : public Component {
    DECLARE_TYPE(HurtTag, Component)

public:
    Handle<SdfText> textMesh;
    /// `StartAnim` needs one.
    Handle<Transform> followTarget;
    /// Seconds of the rise; the tag is over when they have passed.
    float moveTime = 1.5f;
    // The rise height is drawn between these two.
    float offsetMin = 0.8f;
    float offsetMax = 1.5f;
    /// Seconds from `startScale` to `endScale`; 0 or less gives the end scale at once.
    float scaleTime = 0.2f;
    Vector3 startScale = Vector3::One();
    Vector3 endScale = Vector3::One();
    /// When the tag is over, only this component removes itself: the object and its text stay.
    bool autoDestroy = false;

    /// Seconds since `StartAnim`; disabling the tag sets it back to 0.
    float curTime = 0;
    /// (0, rise height, 0) of the current run.
    Vector3 moveOffset;
    Action onDisableCallback;

    /// Both do nothing without `textMesh`.
    void SetText(std::string t);
    void SetColor(Color c);
    void SetDisableCallback(Action callback) { onDisableCallback = std::move(callback); }
    /// Throws without `followTarget`.
    void StartAnim();

    void Update() override;
    void OnDisable() override { curTime = 0; }

private:
    void Follow(const Transform& target);

    /// A run that the callback starts anew is not put away by the step that called it.
    PassCounter passes;
};
