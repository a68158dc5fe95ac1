#pragma once

#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/Events/UIEvent.h"
#include "Engine/UI/Text.h"
#include "GamePlay/UIExpand/SpriteGraphic.h"
#include "GamePlay/Widgets/HrefRange.h"

namespace UIExpand {

/// A text whose lines may hold pictures from an atlas and links.
///
/// A picture tag is exactly `<quad size=20 width=2 type=image index=9 len=1 />`: a box `size`
/// high and `size` × `width` wide, which the layout leaves empty and the `SpriteGraphic` on a child
/// fills. A type of "image", in any case, is the atlas's cell `index`, counted row by row from the
/// top left; any other type is a strip of `len` frames from the lower-left cell, which the
/// graphic's material plays. A link, `<a href=target>text</a>`, shows its text in blue and raises
/// `onHrefClick` with its target when the text is clicked. Without a sprite graphic the text is
/// shown as it is written; the graphic lies where the text lies. Owned by its scene object; main
/// thread.
class MixText final : public Text, public IPointerClickHandler {
    DECLARE_TYPE(MixText, Text)

public:
    using HrefClickEvent = UIEvent<std::string>;

    /// Reads the tags at once and rebuilds now; a number that does not read raises, with the text
    /// stored and the pictures as they were.
    void SetText(std::string value) override;

    /// Reads the links and picture tags of the text again, then rebuilds now.
    void SetVerticesDirtyMy();
    /// Rebuilds the text now, and with it the pictures.
    void ForceUpdate();

    const Ref<HrefClickEvent>& GetOnHrefClick() const { return onHrefClick; }
    /// Throws for none.
    void SetOnHrefClick(Ref<HrefClickEvent> value);

    /// Raises `onHrefClick` for the first link whose text is under the press.
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    void Awake() override;

    // They measure the text as it is laid out, without the links' markup.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    /// A picture tag of the laid-out text.
    struct SpriteTagInfor {
        std::string type;
        int spIndex = 0;
        /// In UTF-16 units of the laid-out text, where its box stands.
        int strIndex = 0;
        /// Its width and height in the rectangle's units.
        Vector2 size;
        int len = 0;
        int Length = 0;
    };

    /// How a picture is drawn: its cell's corners, lower left, upper right, lower right, upper
    /// left, and its frame count and strip index.
    struct SpriteDrawInfor {
        std::array<Vector2, 4> uv;
        Vector2 aniLen;
    };

    struct Picture {
        SpriteTagInfor tag;
        SpriteDrawInfor draw;
    };

    /// Renews the laid-out text, the links and the pictures.
    void ReadMarkup();
    void RewriteLinks();
    std::vector<Picture> ReadPictures() const;
    SpriteDrawInfor GetCell(const SpriteTagInfor& tag) const;
    void BuildPictureMesh(std::span<const Vertex> vertices);

    Handle<SpriteGraphic> m_spriteGraphic;
    /// The text with its links rewritten: what is laid out.
    std::string m_OutputText;
    std::vector<Picture> pictures;
    std::vector<HrefRange> m_HrefInfos;
    Ref<HrefClickEvent> onHrefClick = MakeRef<HrefClickEvent>();
    const Ref<Mesh> pictureMesh = MakeRef<Mesh>();
};

} // namespace UIExpand
