#pragma once

#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Gives its own transform one local scale of a list. Owned by its scene object; main thread.
class ScaleChanger final : public UIChangerBase {
    DECLARE_TYPE(ScaleChanger, UIChangerBase)

public:
    Ref<Array<Vector3>> scales = MakeRef<Array<Vector3>>();

    void ChangeToIndex(int idx) override;
};

} // namespace UIExpand
