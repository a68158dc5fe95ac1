#pragma once

#include "Engine/Text/TextGenerator.h"
#include "Engine/UI/MaskableGraphic.h"

inline namespace Engine {

/// What `Text` and `SdfText` share: a string laid out in the rectangle. They differ in how their
/// glyphs are drawn.
class TextGraphic : public MaskableGraphic, public ILayoutElement {
    DECLARE_TYPE(TextGraphic, MaskableGraphic)

public:
    const std::string& GetText() const { return text; }
    virtual void SetText(std::string value) { SetMeasured(text, value); }

    /// Starts as the default font. Without one nothing is drawn.
    const Ref<Font>& GetFont() const { return font; }
    void SetFont(Ref<Font> value) { SetMeasured(font, value); }
    int GetFontSize() const { return fontSize; }
    void SetFontSize(int value) { SetMeasured(fontSize, value); }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { SetMeasured(fontStyle, value); }
    float GetLineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { SetMeasured(lineSpacing, value); }
    bool IsRichText() const { return richText; }
    void SetRichText(bool value) { SetMeasured(richText, value); }

    // See `TextSettings`.
    TextAnchor GetAlignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { SetVisual(alignment, value); }
    bool IsAlignByGeometry() const { return alignByGeometry; }
    void SetAlignByGeometry(bool value) { SetVisual(alignByGeometry, value); }
    bool IsWrap() const { return wrap; }
    void SetWrap(bool value) { SetMeasured(wrap, value); }
    TextOverflow GetOverflow() const { return overflow; }
    void SetOverflow(TextOverflow value) { SetVisual(overflow, value); }
    bool IsBestFit() const { return bestFit; }
    void SetBestFit(bool value) { SetVisual(bestFit, value); }
    int GetBestFitMinSize() const { return bestFitMinSize; }
    void SetBestFitMinSize(int value) { SetVisual(bestFitMinSize, value); }
    int GetBestFitMaxSize() const { return bestFitMaxSize; }
    void SetBestFitMaxSize(int value) { SetVisual(bestFitMaxSize, value); }

    /// How many of the generator's pixels make a unit of the rectangle.
    virtual float GetPixelsPerUnit() const = 0;

    /// Its own settings, for a box of that size.
    virtual TextSettings GetSettings(Vector2 extents) const;

    /// Lays the text out in the rectangle now, without waiting for the mesh to be rebuilt.
    const TextGenerator& Generate();

    float GetMinWidth() override { return 0; }
    float GetMinHeight() override { return 0; }
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    Ref<Texture> GetMainTexture() const override { return generator.GetTexture(); }

protected:
    explicit TextGraphic(TextOverflow overflow) : overflow(overflow) {}

    void OnPopulateMesh(MeshBuilder& builder) override;

    /// Adds what the generator holds, in the rectangle's units: a quad for each UTF-16 unit.
    void AddGeneratedQuads(MeshBuilder& builder) const;

    /// A subclass that builds its own mesh populates this one, so that the texture matches.
    TextGenerator generator;

private:
    std::string text;
    Ref<Font> font = Font::GetDefault();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool wrap = true;
    TextOverflow overflow;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
};

} // namespace Engine
