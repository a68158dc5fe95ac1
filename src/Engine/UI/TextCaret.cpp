/*
 * Builds a caret that fills its label and draws the boxes it is given as rectangles in its own
 * colour.
 */
#include "Engine/UI/TextCaret.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(TextCaret) {}

Handle<TextCaret> TextCaret::CreateOver(const Graphic& label) {
    const Handle<SceneObject> object = SceneObject::Create("Caret");
    object->SetLayer(label.GetSceneObject().GetLayer());
    const Handle<TextCaret> caret = object->AddComponent<TextCaret>();
    // Presses must go on to what lies beneath the caret.
    caret->raycastTarget = false;

    RectTransform& rect = caret->GetRectTransform();
    rect.SetParent(&label.GetTransform(), false);
    rect.SetAnchors(Vector2::Zero(), Vector2::One());
    // Stretched over the label and with the same pivot, the caret shares its local space, so boxes
    // need no conversion.
    rect.SetPivot(label.GetRectTransform().GetPivot());
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
    return caret;
}

void TextCaret::OnPopulateMesh(MeshBuilder& builder) {
    for (const Rect& box : boxes) {
        builder.AddRect(box, Color32::From(GetColor()));
    }
}

} // namespace Engine
