/*
 * Tries font sizes from the largest best-fit size downwards and stops at the first whose preferred
 * height fits the rectangle.
 */
#include "GamePlay/UIExpand/TextFit.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(TextFit) {}

void TextFit::ResizeText() {
    if (!m_text) {
        m_text = GetComponent<Text>();
    }
    if (!m_text) {
        return;
    }
    const float height = m_text->GetRectTransform().GetRect().height;
    for (int size = m_text->GetBestFitMaxSize(); size >= m_text->GetBestFitMinSize(); --size) {
        // Set before measuring, since the preferred height depends on it.
        m_text->SetFontSize(size);
        if (m_text->GetPreferredHeight() <= height) {
            return;
        }
    }
}

} // namespace UIExpand
