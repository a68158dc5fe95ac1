/*
 * Turns a click position into a link index on the label found in `Awake`, then into the id passed
 * to `onHrefClick`.
 */
#include "GamePlay/Widgets/TextMeshProLinkHandler.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Canvas.h"

DEFINE_TYPE(TextMeshProLinkHandler) {
    table.Callbacks<&TextMeshProLinkHandler::onHrefClick>();
}

void TextMeshProLinkHandler::Awake() {
    text = GetComponent<SdfText>();
}

void TextMeshProLinkHandler::OnPointerClick(const Ref<PointerEventData>& event) {
    if (!text) {
        return;
    }
    const Handle<Canvas> canvas = text->GetCanvas();
    const Handle<Camera> camera = canvas ? canvas->GetWorldCamera() : nullptr;
    // A negative index means that no link was hit. Without a canvas the lookup gets a null camera.
    const int index = text->FindLinkAt(event->position, camera);
    if (index >= 0 && onHrefClick) {
        onHrefClick(text->GetTextInfo()->GetLinkId(index));
    }
}
