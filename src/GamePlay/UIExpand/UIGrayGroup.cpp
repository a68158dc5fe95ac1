/*
 * Applies a grey or brightness tint to a group's images and texts. Both setters go through
 * `ForEachMember`, which picks the found or the listed members and hands them to the setter's
 * lambda as plain graphics.
 */
#include "GamePlay/UIExpand/UIGrayGroup.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Widgets/UnityExtends.h"

namespace UIExpand {

DEFINE_TYPE(UIGrayGroup) {
    table.Field<&UIGrayGroup::images>("images").Field<&UIGrayGroup::texts>("texts");
}

namespace {

// Returns a copy, empty when the script has set the array to null.
template <class T>
std::vector<Handle<T>> Listed(const Ref<Array<Handle<T>>>& array) {
    return array ? array->items : std::vector<Handle<T>>();
}

} // namespace

// Defined here and not in the header, so it can be used only from this source file.
template <class Apply>
void UIGrayGroup::ForEachMember(const Apply& apply) {
    if (findType == FindType::FromChildren) {
        if (!_images) {
            _images = GetComponentsInChildren<GrayImage>(true);
        }
        if (!_texts) {
            _texts = GetComponentsInChildren<GrayText>(true);
        }
    }
    // Copies: a tint does not call out today, but the arrays are the scripts' to change.
    const std::vector<Handle<GrayImage>> shownImages = _images ? *_images : Listed(images);
    // Goes by whether a list was found, not by `findType`: a list once found stays in use.
    const std::vector<Handle<GrayText>> shownTexts = _texts ? *_texts : Listed(texts);
    for (const Handle<GrayImage>& image : shownImages) {
        apply(Handle<Graphic>(image));
    }
    for (const Handle<GrayText>& text : shownTexts) {
        apply(Handle<Graphic>(text));
    }
}

void UIGrayGroup::SetGray(bool gray) {
    ForEachMember([gray](const Handle<Graphic>& member) { UnityExtends::SetGray(member, gray); });
}

void UIGrayGroup::SetBrightness(float brightness) {
    ForEachMember([brightness](const Handle<Graphic>& member) {
        UnityExtends::SetBrightness(*member, brightness);
    });
}

} // namespace UIExpand
