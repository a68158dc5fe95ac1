#pragma once

#include "Engine/DebugGui/GuiSkin.h"
#include "Engine/Math/Rect.h"

#include <functional>
#include <optional>
#include <string>

inline namespace Engine {

class Component;
class TextGenerator;
class Texture;
enum class TextAnchor;

struct GuiTextStyle {
    /// 0 for the skin's.
    int fontSize = 0;
    std::optional<Color> color;
    bool isBoxed = false;
    /// Dragging over it selects, and Ctrl+C copies.
    bool isSelectable = false;
};

/// The immediate-mode GUI, for testers and authors. A component makes one in its `OnGUI`:
///
///     Gui gui(*this);
///     if (gui.Button("Pause", {120, 40})) { ... }
///
/// Controls stack downwards from the top left of the screen; those named `...At` take a rectangle
/// in pixels from there. A side of 0 fits the content. Labels are rich text in any language.
/// Controls are told apart by the order of the calls. Nothing is set up, and no frame pays
/// anything, until the first `Gui` is made. Main thread.
class Gui {
public:
    using Content = std::function<void()>;

    /// Only in the GUI pass.
    explicit Gui(const Component& owner, Ref<GuiSkin> skin = nullptr);
    Gui(const Gui&) = delete;
    ~Gui();

    void Space(float pixels);
    /// Puts the next control beside the last one.
    void SameLine(float gap = 4);

    void Label(std::string_view text, const GuiTextStyle& style = {}, Vector2 size = {});
    void LabelAt(Rect area, std::string_view text, const GuiTextStyle& style = {});
    void TextureAt(Vector2 position, const Ref<Texture>& texture);

    /// True once for each click.
    bool Button(std::string_view text, Vector2 size = {});
    bool ButtonAt(Rect area, std::string_view text);
    /// True for as long as it is held.
    bool RepeatButtonAt(Rect area, std::string_view text);
    /// A button that looks pressed while it is the chosen one.
    bool Tab(std::string_view text, bool isChosen);

    /// These return whether the value changed.
    bool Toggle(std::string_view text, bool& value, float width = 0);
    bool Slider(float& value, float min, float max, float width);
    bool TextField(std::string& text, Vector2 size);
    /// As wide as there is room.
    bool TextArea(std::string& text, float height);

    /// A side of 0 takes the room that is left. `scroll` follows the user, and the view follows
    /// changes to it.
    void ScrollView(Vector2 size, Vector2& scroll, const Content& content);

    /// Floats above the other controls. The user can move it by its title, which `area` follows.
    void Window(const std::string& title, Rect& area, const Content& content);

private:
    /// A label that is laid out, with the origin at its top left.
    struct Caption {
        const TextGenerator& generator;
        Vector2 size;
    };

    std::string NextId();
    void At(Vector2 position, const Content& control);
    Caption LayOut(std::string_view text, const GuiTextStyle& style, float wrapWidth,
                   TextAnchor anchor = {}) const;
    void UpdateSelection(const Caption& caption, Vector2 origin) const;
    void Draw(const Caption& caption, Vector2 origin) const;

    Ref<GuiSkin> skin;
    int controlCount = 0;
};

} // namespace Engine
