#pragma once

#include "Engine/UI/RectTransform.h"
#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Sizes its own rectangle by one entry of a list, keeping the anchors. Every call applies, and
/// groups do not drive it. Owned by its scene object; main thread.
class RectSizeChanger final : public Component {
    DECLARE_TYPE(RectSizeChanger, Component)

public:
    Ref<Array<Vector2>> sizes = MakeRef<Array<Vector2>>();

    void ChangeToIndex(int idx);

private:
    Handle<RectTransform> _rt;
};

} // namespace UIExpand
