/*
 * Shows text whose markup holds clickable links and inline pictures. Setting the text runs
 * `ReadMarkup`, which rewrites links into coloured text in `m_OutputText` and then looks up the
 * picture tags in that result. When the mesh is built, the glyph quads come from `m_OutputText`,
 * the pictures go to `m_spriteGraphic` as a separate mesh, and each link gets the boxes that
 * `OnPointerClick` tests. The parts meet through vertex indices, four to each UTF-16 unit of
 * `m_OutputText`. Without a sprite graphic it measures and draws as plain text.
 */
#include "GamePlay/UIExpand/MixText.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/UI/CanvasUpdate.h"
#include "GamePlay/UIExpand/MixTextMarkup.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace UIExpand {

namespace {

// Not the byte count: a character of four UTF-8 bytes counts as two units here. Link ranges and
// picture positions are both kept in these units.
int Length16(std::string_view text) {
    return static_cast<int>(Utf::Length16(text));
}

template <class Number>
Number ReadNumber(std::string_view text, std::optional<Number> (*parse)(std::string_view)) {
    // A number that does not read raises instead of passing for 0, so `ReadPictures` never returns
    // a partial list.
    if (const std::optional<Number> number = parse(text)) {
        return *number;
    }
    throw std::invalid_argument(fmt::format("the picture tag's number \"{}\" does not read", text));
}

} // namespace

DEFINE_TYPE(MixText) {
    table.Field<&MixText::m_spriteGraphic>("m_spriteGraphic").Callbacks<&MixText::onHrefClick>();
}

void MixText::Awake() {
    SetAlignByGeometry(true);
    SetOverflow(TextOverflow::Overflow);
    if (!m_spriteGraphic) {
        m_spriteGraphic = GetComponentInChildren<SpriteGraphic>();
    }
    // The canvases are brought up to date in their own time: this may be one of many objects of a
    // template that is still being made.
    ReadMarkup();
    SetVerticesDirty();
}

void MixText::SetText(std::string value) {
    // Has to come first: `ReadMarkup` works from the stored text.
    Text::SetText(std::move(value));
    SetVerticesDirtyMy();
}

void MixText::SetVerticesDirtyMy() {
    if (!m_spriteGraphic) {
        m_spriteGraphic = GetComponentInChildren<SpriteGraphic>();
    }
    ReadMarkup();
    ForceUpdate();
}

void MixText::ForceUpdate() {
    SetVerticesDirty();
    CanvasUpdate::Flush();
}

void MixText::SetOnHrefClick(Ref<HrefClickEvent> value) {
    if (!value) {
        // `OnPointerClick` invokes the event without a test, so nil is refused here.
        throw std::invalid_argument("onHrefClick takes an event, not nil");
    }
    onHrefClick = std::move(value);
}

float MixText::GetPreferredWidth() {
    if (!m_spriteGraphic) {
        return Text::GetPreferredWidth();
    }
    // Measures the rewritten text, the same one that is drawn.
    return TextGenerator::GetPreferredWidth(m_OutputText, GetSettings({})) / GetPixelsPerUnit();
}

float MixText::GetPreferredHeight() {
    if (!m_spriteGraphic) {
        return Text::GetPreferredHeight();
    }
    // The height is worked out for the rectangle's present width, so a change of width can change
    // it.
    const TextSettings settings = GetSettings({GetRectTransform().GetRect().width, 0});
    return TextGenerator::GetPreferredHeight(m_OutputText, settings) / GetPixelsPerUnit();
}

void MixText::ReadMarkup() {
    if (!m_spriteGraphic) {
        return;
    }
    // Links go first, because picture positions are counted in the rewritten text, where each
    // link's opening colour tag alone adds 12 units.
    RewriteLinks();
    std::vector<Picture> read = ReadPictures();
    if (!read.empty()) {
        // The graphic holds one animation length for all its pictures, and the last tag decides
        // it: strips of 4 and then 8 give 8.
        const SpriteTagInfor& last = read.back().tag;
        m_spriteGraphic->SetAniLenght(Strings::EqualsIgnoringCase(last.type, "image") ? 1
                                                                                      : last.len);
    }
    pictures = std::move(read);
}

void MixText::RewriteLinks() {
    const std::string& text = GetText();
    m_OutputText.clear();
    m_HrefInfos.clear();
    int length = 0;
    std::size_t cursor = 0;
    const auto append = [&](std::string_view piece) {
        m_OutputText += piece;
        length += Length16(piece);
    };
    for (const MixTextMarkup::Link& link : MixTextMarkup::FindLinks(text)) {
        append(std::string_view(text).substr(cursor, link.begin - cursor));
        append("<color=blue>");
        const int start = length;
        append(link.text);
        // The range is inclusive, in vertices. For "ab" followed by a link reading "cd", the text
        // starts at unit 14 and ends before 16, giving 56 to 63.
        m_HrefInfos.push_back({.startIndex = start * 4,
                               .endIndex = length * 4 - 1,
                               .name = std::string(link.target)});
        append("</color>");
        cursor = link.end;
    }
    append(std::string_view(text).substr(cursor));
}

std::vector<MixText::Picture> MixText::ReadPictures() const {
    std::vector<Picture> read;
    int units = 0;
    std::size_t counted = 0;
    for (const MixTextMarkup::PictureTag& found : MixTextMarkup::FindPictureTags(m_OutputText)) {
        // Counts only the piece since the last tag's beginning, so the text is walked once however
        // many tags it has.
        units += Length16(std::string_view(m_OutputText).substr(counted, found.begin - counted));
        counted = found.begin;
        // The tag's size is the height and its width a factor of it: size 30 with width 1.5 gives
        // 45 by 30.
        const float size = ReadNumber(found.size, &Strings::ParseFloat);
        SpriteTagInfor tag{
            .type = std::string(found.type),
            .spIndex = ReadNumber(found.index, &Strings::ParseInt),
            .strIndex = units,
            .size = {size * ReadNumber(found.width, &Strings::ParseFloat), size},
            .len = ReadNumber(found.len, &Strings::ParseInt),
            .Length = Length16(
                std::string_view(m_OutputText).substr(found.begin, found.end - found.begin))};
        read.push_back({tag, GetCell(tag)});
    }
    return read;
}

MixText::SpriteDrawInfor MixText::GetCell(const SpriteTagInfor& tag) const {
    const Ref<Texture> texture = m_spriteGraphic->GetMainTexture();
    const Vector2 atlas{std::max(1.0f, static_cast<float>(texture->GetWidth())),
                        std::max(1.0f, static_cast<float>(texture->GetHeight()))};
    const Vector2 cell = m_spriteGraphic->spSize;
    SpriteDrawInfor draw{.aniLen = {static_cast<float>(tag.len), static_cast<float>(tag.spIndex)}};
    if (!Strings::EqualsIgnoringCase(tag.type, "image")) {
        // A strip starts from the lower-left cell; the material moves on from there.
        draw.uv = {Vector2(0, 0), Vector2(cell.x / atlas.x, cell.y / atlas.y),
                   Vector2(cell.x / atlas.x, 0), Vector2(0, cell.y / atlas.y)};
        return draw;
    }
    // Cells are counted row by row from the top left; a cell of no width makes one column.
    const float across = cell.x > 0 ? std::floor(atlas.x / cell.x) : 1;
    // At least one column keeps the division and remainder below from dividing by zero; the upper
    // bound keeps the cast within an int.
    const int columns = across > 1 ? static_cast<int>(std::min(across, 1e9f)) : 1;
    // In a 256 by 256 atlas with cells of 64 there are 4 columns, so index 6 gives x 128 and y 64:
    // left 0.5, right 0.75, top 0.75, bottom 0.5.
    const float x = cell.x * static_cast<float>(tag.spIndex % columns);
    const float y = cell.y * static_cast<float>(tag.spIndex / columns);
    const float left = x / atlas.x;
    const float right = (x + cell.x) / atlas.x;
    const float top = 1 - y / atlas.y;
    const float bottom = 1 - (y + cell.y) / atlas.y;
    // Lower left, upper right, lower right, upper left: `BuildPictureMesh` lists its corners in
    // the same order.
    draw.uv = {Vector2(left, bottom), Vector2(right, top), Vector2(right, bottom),
               Vector2(left, top)};
    return draw;
}

void MixText::OnPopulateMesh(MeshBuilder& builder) {
    if (!GetFont() || !m_spriteGraphic) {
        Text::OnPopulateMesh(builder);
        return;
    }
    generator.Populate(m_OutputText, GetSettings(GetRectTransform().GetRect().GetSize()));
    AddGeneratedQuads(builder);
    // Needs the text quads already in the builder, as do the link boxes after it.
    BuildPictureMesh(builder.GetVertices());
    for (HrefRange& link : m_HrefInfos) {
        link.Box(builder.GetVertices(), generator.GetLayout().GetLines());
    }
}

void MixText::BuildPictureMesh(std::span<const Vertex> text) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Picture& picture : pictures) {
        // A box that the rectangle cut off has no vertices to stand on.
        const std::size_t corner = picture.tag.strIndex * std::size_t{4} + 3;
        if (corner >= text.size()) {
            continue;
        }
        // The picture stands on the fourth vertex of its tag's first unit and grows right and up
        // from there; a tag at unit 5 uses vertex 23.
        const Vector3 textpos = text[corner].position;
        const Vector2 size = picture.tag.size;
        const Vector3 corners[]{textpos, textpos + Vector3(size.x, size.y, 0),
                                textpos + Vector3(size.x, 0, 0), textpos + Vector3(0, size.y, 0)};
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            vertices.push_back(
                {.position = corners[i], .uv0 = picture.draw.uv[i], .uv1 = picture.draw.aniLen});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first, first + 3});
    }
    // Runs with no pictures too, so that an empty mesh replaces those of the text before.
    pictureMesh->Assign(vertices, indices);
    m_spriteGraphic->SetMeshAndChange(pictureMesh);
}

void MixText::OnPointerClick(const Ref<PointerEventData>& event) {
    const std::optional<Vector2> point =
        GetRectTransform().ScreenToLocal(event->position, event->GetPressEventCamera());
    if (!point) {
        return;
    }
    for (const HrefRange& link : m_HrefInfos) {
        if (link.Contains(*point)) {
            // The listener may set another text, and with it other links.
            const std::string name = link.name;
            onHrefClick->Invoke(name);
            // Leaving at once matters: if the listener changed the links, the loop's iterators are
            // no longer valid.
            return;
        }
    }
}

} // namespace UIExpand
