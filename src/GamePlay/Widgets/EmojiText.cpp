#include "GamePlay/Widgets/EmojiText.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/HtmlColor.h"
#include "Engine/UI/Events/PointerEventData.h"

#include <algorithm>

namespace {

/// The font size at which an underline sits one unit below its glyphs.
constexpr int baseFontSize = 20;
/// A link's hit area grows by these parts of its width and of its height.
constexpr Vector2 hrefExpand{0.2f, 1.0f};
constexpr float underlineOffset = -1;

/// The side of an emoji square, in parts of its line's glyph height.
constexpr float emojiScale = 0.95f;

} // namespace

DEFINE_TYPE(EmojiText) {
    // A copy takes the copies of the underline objects as its own, to reuse or put away: a list
    // that copies its first row would otherwise show that row's underlines under every other text.
    table.Field<&EmojiText::underLineList>("underLineList").Callbacks<&EmojiText::onHrefClick>();
}

const Ref<EmojiText::HrefPattern>& EmojiText::GetHrefPattern() {
    static const Ref<HrefPattern> pattern = MakeRef<HrefPattern>();
    return pattern;
}

std::string EmojiText::SetUITextThatHasEmoji(std::string_view text) const {
    return EmojiMarkup::SubstituteForms(text, EmojiTable::Get());
}

void EmojiText::SetTextAlignment() {
    SetAlignment(MeasureWidth() > GetRectTransform().GetSizeDelta().x ? TextAnchor::UpperLeft
                                                                      : TextAnchor::UpperRight);
}

void EmojiText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    const EmojiTable& table = EmojiTable::Get();
    markup = EmojiMarkup::Build(GetText(), table, Color32::From(GetColor()));
    isRewritten = true;
    m_HrefInfos.clear();
    for (const EmojiLink& link : markup.links) {
        HrefInfo& info = m_HrefInfos.emplace_back();
        info.startIndex = link.begin * 4;
        info.endIndex = link.end * 4 - 1;
        info.name = link.name;
        if (const auto color = ParseHtmlColor(link.colorText)) {
            info.color = color->ToColor();
        }
    }
    // A material whose shader went missing falls back to the emoji shader.
    const Ref<Material>& material = Graphic::GetMaterial();
    if (material && material->GetShader() == Shader::GetError()) {
        if (Ref<Shader> shader = Shader::Find("Custom/UI/EmojiFont")) {
            material->SetShader(std::move(shader));
        }
    }
}

float EmojiText::MeasureWidth() const {
    return TextGenerator::GetPreferredWidth(GetEmojiText(), GetSettings({})) / GetPixelsPerUnit();
}

float EmojiText::GetPreferredWidth() {
    const float width = MeasureWidth();
    return width < GetRectTransform().GetSizeDelta().x || !IsWrap()
               ? width
               : GetRectTransform().GetSizeDelta().x;
}

float EmojiText::GetPreferredHeight() {
    const TextSettings settings = GetSettings({GetRectTransform().GetRect().width, 0});
    const float height =
        TextGenerator::GetPreferredHeight(GetEmojiText(), settings) / GetPixelsPerUnit();
    return height < GetRectTransform().GetSizeDelta().y || GetOverflow() == TextOverflow::Overflow
               ? height
               : GetRectTransform().GetSizeDelta().y;
}

const Ref<Material>& EmojiText::GetMaterial() const {
    const Ref<Material>& own = Graphic::GetMaterial();
    if (own != GetDefaultMaterial()) {
        return own;
    }
    static const Ref<Material> emoji = [] {
        Ref<Material> found = BuiltinResources::Load<Material>("EmojiFont");
        return found ? found : GetDefaultMaterial();
    }();
    return emoji;
}

void EmojiText::OnPopulateMesh(MeshBuilder& builder) {
    if (!GetFont()) {
        return;
    }
    if (!isRewritten) {
        SetVerticesDirty();
    }
    generator.Populate(markup.shown, GetSettings(GetRectTransform().GetRect().GetSize()));
    const std::span<const Vertex> vertices = generator.GetVertices();
    // The last quad stands at the end of the text and is never drawn.
    const std::size_t count = vertices.size() < 4 ? 0 : vertices.size() - 4;
    const float unitsPerPixel = 1 / GetPixelsPerUnit();
    auto emoji = markup.emoji.begin();
    for (std::size_t i = 0; i + 4 <= count; i += 4) {
        const std::span<const Vertex> glyph = vertices.subspan(i, 4);
        const int unit = static_cast<int>(i / 4);
        while (emoji != markup.emoji.end() && emoji->first < unit) {
            ++emoji;
        }
        if (emoji != markup.emoji.end() && emoji->first == unit) {
            AddEmojiQuad(builder, glyph, emoji->second, unitsPerPixel);
            continue;
        }
        std::array<Vertex, 4> quad;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            quad[corner] = glyph[corner];
            quad[corner].position = glyph[corner].position * unitsPerPixel;
        }
        builder.AddQuad(quad);
    }
    ComputeBoxes(builder.GetVertices());
    needRefreshUnderline = true;
}

void EmojiText::AddEmojiQuad(MeshBuilder& builder, std::span<const Vertex> glyph,
                             const EmojiInfo& cell, float unitsPerPixel) const {
    // The glyph's corners go clockwise from the top left.
    const Vertex& topLeft = glyph[0];
    const Vertex& topRight = glyph[1];
    const Vertex& bottomRight = glyph[2];
    const Vertex& bottomLeft = glyph[3];
    const float height = topRight.position.y - bottomRight.position.y;
    const float width = topRight.position.x - topLeft.position.x;
    const float side = emojiScale * height;
    const float dx = side * (1 - emojiScale);
    const float dy = (height - side) * 0.5f;
    // A 64th of the cell keeps the filter from reading the neighbours.
    const float edge = cell.size * 0.03125f * 0.5f;
    const float left = cell.x + edge;
    const float right = cell.x + cell.size - edge;
    const float bottom = cell.y + edge;
    const float top = cell.y + cell.size - edge;
    const auto corner = [&](const Vertex& from, Vector3 offset, Vector2 uv1) {
        Vertex vertex = from;
        vertex.position = (from.position + offset) * unitsPerPixel;
        vertex.uv1 = uv1;
        return vertex;
    };
    const std::array<Vertex, 4> quad{
        corner(bottomLeft, {dx, dy, 0}, {left, bottom}),
        corner(bottomRight, {side + dx - width, dy, 0}, {right, bottom}),
        corner(topRight, {side + dx - width, -dy, 0}, {right, top}),
        corner(topLeft, {dx, -dy, 0}, {left, top}),
    };
    builder.AddQuad(quad);
}

void EmojiText::ComputeBoxes(std::span<const Vertex> vertices) {
    // An underline sits a unit below its line at the base size, a fifth of a unit lower for each
    // point above it and higher for each below.
    const float drop = static_cast<float>(GetFontSize() - baseFontSize) * -0.2f;
    for (HrefInfo& link : m_HrefInfos) {
        link.Box(vertices, generator.GetLayout().GetLines(), link.expand ? hrefExpand : Vector2{});
        for (HrefBound& bound : link.boxes) {
            bound.textBound.y += underlineOffset + drop;
        }
    }
}

void EmojiText::OnPointerClick(const Ref<PointerEventData>& event) {
    const std::optional<Vector2> point =
        GetRectTransform().ScreenToLocal(event->position, event->GetPressEventCamera());
    if (!point) {
        return;
    }
    const bool isMissingBoxes =
        std::ranges::any_of(m_HrefInfos, [](const HrefInfo& link) { return link.boxes.empty(); });
    if (isMissingBoxes && GetMesh().GetVertexCount() > 0) {
        ComputeBoxes(GetMesh().GetVertices());
    }
    for (const HrefInfo& link : m_HrefInfos) {
        if (link.Contains(*point)) {
            // The callback may change the text, and the records with it.
            const std::string name = link.name;
            onHrefClick(name);
            Log::Message("点击了:{}", name);
            return;
        }
    }
}

void EmojiText::Update() {
    if (std::exchange(needRefreshUnderline, false)) {
        UpdateUnderLine();
    }
}

void EmojiText::UpdateUnderLine() {
    std::size_t k = 0;
    for (const HrefInfo& link : m_HrefInfos) {
        for (const HrefBound& bound : link.boxes) {
            if (k < underLineList.size() && underLineList[k]) {
                underLineList[k]->GetSceneObject().SetActive(true);
            } else {
                const Handle<SceneObject> object =
                    SceneObject::Create(fmt::format("underline{}", k));
                object->GetTransform().SetParent(GetTransform(), false);
                const Handle<Image> line = object->AddComponent<Image>();
                line->raycastTarget = false;
                if (k < underLineList.size()) {
                    underLineList[k] = line;
                } else {
                    underLineList.push_back(line);
                }
            }
            ShowUnderline(*underLineList[k], link, bound);
            ++k;
        }
    }
    for (; k < underLineList.size(); ++k) {
        if (underLineList[k]) {
            underLineList[k]->GetSceneObject().SetActive(false);
        }
    }
}

void EmojiText::ShowUnderline(Image& line, const HrefInfo& link, const HrefBound& bound) const {
    // A texture needs a pixel, however short the link.
    const int width = std::max(1, static_cast<int>(bound.textBound.width));
    const auto texture = MakeRef<Texture2D>(width, 1, TextureFormat::ARGB32, false);
    const std::vector<Color> pixels(static_cast<std::size_t>(width), link.color);
    texture->SetPixels(pixels);
    line.SetSprite(MakeRef<Sprite>(texture, Rect{0, 0, static_cast<float>(width), 1}, Vector2{}));
    line.SetNativeSize();
    line.GetRectTransform().SetLocalPosition(
        {bound.textBound.x + bound.textBound.width * 0.5f, bound.textBound.y, 0});
}

void EmojiText::OnDestroy() {
    Text::OnDestroy();
    // The text may be taken off an object that lives on: its underlines end with the text.
    for (const Handle<Image>& line : underLineList) {
        if (line) {
            Object::Destroy(line->GetSceneObject());
        }
    }
    underLineList.clear();
}
