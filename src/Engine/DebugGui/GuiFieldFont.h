#pragma once

#include "Engine/Render/Texture2D.h"

#include <set>

inline namespace Engine {

/// The GUI library's own font, which only text fields and window titles use. The library bakes a
/// font ahead of use, and all of CJK would take seconds, so it holds Latin and whatever else has
/// been asked for.
class GuiFieldFont {
public:
    /// The characters can be shown from the next pass on.
    void Require(std::string_view text);

    /// Between passes: bakes the font if it lacks something, and gives its texture.
    const Ref<Texture2D>& Update();

private:
    void Bake();

    std::set<char16_t> extraCharacters;
    bool isBaked = false;
    Ref<Texture2D> texture;
};

} // namespace Engine
