#pragma once

#include "GamePlay/UIExpand/UIChangerBase.h"
#include "GamePlay/UIExpand/UIGroupBase.h"

namespace UIExpand {

/// Applies one index to many changers, so that a tab switches a whole set of looks at once. It
/// checks no range: each changer keeps its own rules. Owned by its scene object; main thread.
class UIChangerGroup final : public UIGroupBase {
    DECLARE_TYPE(UIChangerGroup, UIGroupBase)

public:
    int index = -1;
    Ref<Array<Handle<UIChangerBase>>> changers = MakeRef<Array<Handle<UIChangerBase>>>();

    /// Throws at an empty entry of `changers`.
    void ChangeToIndex(int idx);

private:
    /// In `FromChildren` mode, found on first use and kept.
    std::optional<std::vector<Handle<UIChangerBase>>> _changers;
};

} // namespace UIExpand
