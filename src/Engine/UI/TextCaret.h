#pragma once

#include "Engine/UI/MaskableGraphic.h"

inline namespace Engine {

/// Draws the caret or the selection over the text of an input field, for as long as that has the
/// focus.
class TextCaret : public MaskableGraphic {
    DECLARE_TYPE(TextCaret, MaskableGraphic)

public:
    /// On a new child of `label`.
    static Handle<TextCaret> CreateOver(const Graphic& label);

    /// In the local space of the label.
    void SetBoxes(const std::vector<Rect>& value) { SetVisual(boxes, value); }

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    std::vector<Rect> boxes;
};

} // namespace Engine
