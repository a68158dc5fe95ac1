#pragma once

#include "Engine/DebugGui/GuiFieldFont.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/Material.h"
#include "Engine/Text/TextGenerator.h"

#include <deque>

struct ImDrawData;
struct ImDrawList;

inline namespace Engine {

/// What all `Gui`s share: it feeds the GUI library its input, and draws what that makes of a pass.
/// Only a pass in which someone makes a `Gui` does either.
class GuiContext {
public:
    /// The text that is selected in a label.
    struct Selection {
        unsigned control = 0;
        int anchor = 0;
        int caret = 0;
    };

    static GuiContext& Get();

    GuiContext();

    /// Starts this pass's frame if nobody has yet.
    void EnsureFrame();

    /// Labels get theirs in the order of their calls, so one that stays is not laid out again.
    TextGenerator& TakeGenerator();

    /// Keeps the texture until the pass is drawn, and gives what the library's lists call it.
    void* Use(Ref<Texture> texture);

    GuiFieldFont fieldFont;
    Selection selection;

private:
    static void EndPass();

    void FeedInput();
    void Draw(const ImDrawData& data);
    void Append(const ImDrawList& list, float screenHeight);

    bool isFrameOpen = false;
    std::deque<TextGenerator> generators;
    std::size_t generatorsTaken = 0;
    std::vector<Ref<Texture>> textures;
    Geometry geometry;
    Ref<Material> material = Material::WithShader("UI/Default");
};

} // namespace Engine
