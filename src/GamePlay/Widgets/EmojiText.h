#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GamePlay/Widgets/EmojiMarkup.h"
#include "GamePlay/Widgets/HrefRange.h"

/// A text that draws emoji among its glyphs and reports taps on its links.
///
/// "[smile}" is an emoji by its tag, and a Unicode form that the "emoji" table lists stands for
/// its tag (see `SetUITextThatHasEmoji`). Each emoji is laid out as "%", whose quad becomes a
/// square that takes the emoji's atlas cell in `uv1`; the material's shader draws it from there
/// (builtin "EmojiFont" when the text has no material of its own). "<a href=VALUE>TEXT</a>" shows
/// TEXT in the colour of VALUE's fourth "+" field, or in the text's own, underlined, and a tap on
/// it gives VALUE to `onHrefClick`. Owned by its scene object; main thread.
class EmojiText final : public Text, public IPointerClickHandler {
    DECLARE_TYPE(EmojiText, Text)

public:
    using VoidOnHrefClick = Callback<void(std::string), "EmojiText.VoidOnHrefClick">;

    /// The link pattern, which scripts may hold but not read.
    class HrefPattern final : public RefCounted {};

    /// Its text box lies where the underline does, under the link's quads.
    using HrefBound = ::HrefBound;

    /// A link of the current text, with the colour of its underlines.
    struct HrefInfo : HrefRange {
        /// Clear when its colour text does not parse.
        Color color{0, 0, 0, 0};
        /// Whether its hit boxes reach beyond its text.
        bool expand = true;
    };

    static const Ref<HrefPattern>& GetHrefPattern();

    VoidOnHrefClick onHrefClick;

    /// The text as set, with every tag as "%".
    std::string GetEmojiText() const { return EmojiMarkup::ReplaceTags(GetText()); }

    /// `text` with each Unicode form of the table as its tag; the component's text stays.
    std::string SetUITextThatHasEmoji(std::string_view text) const;

    /// Upper left when the text is wider than its rectangle, else upper right.
    void SetTextAlignment();

    /// Rewrites the text for layout, and schedules a rebuild of the mesh. May throw the table's
    /// error the first time.
    void SetVerticesDirty() override;

    /// Of the text as set, with its links as written; the set size where overflow is not allowed.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    const Ref<Material>& GetMaterial() const override;

    void OnPointerClick(const Ref<PointerEventData>& event) override;

    void Update() override;
    void OnDestroy() override;

    const std::vector<HrefInfo>& GetHrefInfos() const { return m_HrefInfos; }
    /// The text that is laid out, links rewritten: empty before the first update.
    const std::string& GetOutputText() const { return markup.output; }

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    float MeasureWidth() const;
    void AddEmojiQuad(MeshBuilder& builder, std::span<const Vertex> glyph, const EmojiInfo& cell,
                      float unitsPerPixel) const;
    void ComputeBoxes(std::span<const Vertex> vertices);
    void UpdateUnderLine();
    void ShowUnderline(Image& line, const HrefInfo& link, const HrefBound& bound) const;

    EmojiMarkup markup;
    bool isRewritten = false;
    std::vector<HrefInfo> m_HrefInfos;
    /// On child objects; a copy's are the copies of its original's.
    std::vector<Handle<Image>> underLineList;
    bool needRefreshUnderline = false;
};
