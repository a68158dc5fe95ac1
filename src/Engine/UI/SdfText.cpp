/*
 * Adds links, distance field rendering and a report of the finished layout to a text graphic.
 * Settings and material steer the base class, while queries generate the text first and then read
 * the generator. A rebuilt mesh posts its report to the loop for the listener.
 */
#include "Engine/UI/SdfText.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Loop.h"

inline namespace Engine {

namespace {

struct SharedMaterial {
    SharedMaterial() { material->SetFloat("_Spread", FontFace::DistanceSpread); }

    const Ref<Material> material = Material::WithShader("UI/DistanceField");
};

} // namespace

const std::string& TextInfo::GetLinkId(int index) const {
    return linkIds[CheckIndex(index, linkIds.size())];
}

DEFINE_TYPE(SdfText) {
    table.Callbacks<&SdfText::onRebuilt>();
}

Ref<TextInfo> SdfText::GetTextInfo() {
    // The generator may hold another text's layout, so this one is generated before anything is
    // read.
    Generate();
    const Ref<TextInfo> info = MakeRef<TextInfo>();
    info->characterCount = generator.GetVisibleCount();
    info->lineCount = generator.GetLineCount();
    for (const TextLink& link : generator.GetLinks()) {
        info->linkIds.push_back(link.id);
    }
    return info;
}

int SdfText::FindLinkAt(Vector2 screenPoint, const Handle<Camera>& camera) {
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(screenPoint, camera);
    const std::vector<TextLink>& links = Generate().GetLinks();
    for (int i = 0; point && i < std::ssize(links); ++i) {
        // A range can have several boxes, and a hit in any of them counts. A point that cannot be
        // projected skips the loop and gives -1.
        for (const Rect& box : generator.GetLayout().GetRangeBoxes(links[i].begin, links[i].end)) {
            if (box.Contains(*point)) {
                return i;
            }
        }
    }
    return -1;
}

TextSettings SdfText::GetSettings(Vector2 extents) const {
    TextSettings settings = TextGraphic::GetSettings(extents);
    settings.markup = IsRichText() ? Markup::StylesAndLinks : Markup::None;
    settings.rendering = GlyphRendering::DistanceField;
    return settings;
}

const Ref<Material>& SdfText::GetMaterial() const {
    const Ref<Material>& own = TextGraphic::GetMaterial();
    // Only the untouched default is replaced; a material set on the text is kept.
    return own == GetDefaultMaterial() ? Immortal<SharedMaterial>().material : own;
}

void SdfText::OnPopulateMesh(MeshBuilder& builder) {
    TextGraphic::OnPopulateMesh(builder);
    if (onRebuilt) {
        // Not from in here: the listener may lay out another text with this generator.
        Loop::Post(Action(this, [this, info = GetTextInfo()] { onRebuilt(info); }));
    }
}

} // namespace Engine
