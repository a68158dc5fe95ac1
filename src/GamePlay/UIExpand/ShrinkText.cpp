/*
 * Repeats the layout at falling whole sizes until the generator shows as many characters as the
 * text has UTF-16 units, then draws the quads of that last layout.
 */
#include "GamePlay/UIExpand/ShrinkText.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Utf.h"

#include <algorithm>

namespace UIExpand {

namespace {

/// Larger sizes than this draw nothing that this one would not.
constexpr int largestFontSize = 1024;

} // namespace

DEFINE_TYPE(ShrinkText) {}

void ShrinkText::OnPopulateMesh(MeshBuilder& builder) {
    if (!GetFont()) {
        return;
    }
    TextSettings settings = GetSettings(GetRectTransform().GetRect().GetSize());
    settings.bestFit = false;
    if (IsBestFit()) {
        const int length = static_cast<int>(Utf::Length16(GetText()));
        const int smallest = GetBestFitMinSize();
        // A maximum of 2000 starts the search at 1024, but a larger minimum still holds: with 1500
        // and 2000 it starts, and ends, at 1500.
        int size = std::min(GetBestFitMaxSize(), std::max(smallest, largestFontSize));
        for (;; --size) {
            settings.fontSize = static_cast<float>(size);
            generator.Populate(GetText(), settings);
            if (size <= smallest || generator.GetVisibleCount() == length) {
                break;
            }
        }
    } else {
        generator.Populate(GetText(), settings);
    }
    AddGeneratedQuads(builder);
    visibleLines = generator.GetLineCount();
}

} // namespace UIExpand
