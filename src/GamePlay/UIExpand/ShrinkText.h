#pragma once

#include "Engine/UI/Text.h"

namespace UIExpand {

/// A text that, with best fit on, steps its font size down from the largest until every character
/// shows, and keeps the smallest when none does. Owned by its scene object; main thread.
class ShrinkText final : public Text {
    DECLARE_TYPE(ShrinkText, Text)

public:
    /// The lines of the last layout.
    int GetVisibleLines() const { return visibleLines; }

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    int visibleLines = 0;
};

} // namespace UIExpand
