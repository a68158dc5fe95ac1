#pragma once

#include "Engine/UI/RectTransform.h"

namespace UIExpand {

/// Moves its own UI element by each movement of `hold`, times `followScale`, in the same frame.
/// Does nothing while `hold` is not there. Main thread.
class MoveFollow final : public Component {
    DECLARE_TYPE(MoveFollow, Component)

public:
    float followScale = 1;
    Handle<RectTransform> hold;

protected:
    void Start() override;
    void Update() override;

private:
    Handle<RectTransform> _trans;
    Vector2 prePosition;
    Vector2 offset;
};

} // namespace UIExpand
