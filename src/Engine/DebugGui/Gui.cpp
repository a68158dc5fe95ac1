/*
 * Builds immediate-mode controls on Dear ImGui, which does the layout, hit tests and windows,
 * while captions come from the engine's own text generators. A typical control lays out its
 * caption, submits an ImGui item under a hidden id, and paints the caption over it. Draw,
 * GetLastArea and UpdateSelection ask ImGui about the last item, so they must run before another
 * is submitted. The constructor opens the shared backdrop window and the destructor closes it.
 */
#include "Engine/DebugGui/Gui.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/DebugGui/GuiContext.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Scene/Component.h"

#include <imgui.h>
#include <imgui_stdlib.h>

inline namespace Engine {

namespace {

constexpr Vector2 BoxPadding{6, 4};
constexpr Vector2 ButtonPadding{12, 8};
// Must equal the number of PushStyleColor calls in the constructor, as the destructor pops this
// many.
constexpr int SkinColorCount = 3;

/// One window without looks covers the screen, and holds every control that is in no other.
constexpr ImGuiWindowFlags BackdropFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoFocusOnAppearing;

ImVec2 ToIm(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromIm(ImVec2 v) {
    return {v.x, v.y};
}

ImU32 ToIm(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

ImU32 ToIm(Color color) {
    return ToIm(Color32::From(color));
}

/// Text is laid out with y up, and the GUI has it down.
Vector2 FlipY(Vector2 v) {
    return {v.x, -v.y};
}

// Each side is chosen by itself: {120, 0} with a fitted {80, 30} gives {120, 30}.
Vector2 FillIn(Vector2 size, Vector2 fitted) {
    return {size.x > 0 ? size.x : fitted.x, size.y > 0 ? size.y : fitted.y};
}

Rect GetLastArea() {
    return Rect::FromMinMax(FromIm(ImGui::GetItemRectMin()), FromIm(ImGui::GetItemRectMax()));
}

const Ref<GuiSkin>& GetDefaultSkin() {
    static const Ref<GuiSkin> skin = MakeRef<GuiSkin>();
    return skin;
}

} // namespace

Gui::Gui(const Component& owner, Ref<GuiSkin> chosenSkin)
    : skin(chosenSkin ? std::move(chosenSkin) : GetDefaultSkin()) {
    GuiContext::Get().EnsureFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Begin reads the padding, so it is popped at once and inner windows keep theirs.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("Backdrop", nullptr, BackdropFlags);
    ImGui::PopStyleVar();
    // Begin with the same name appends to the same window, so each Gui moves the cursor back to
    // the corner.
    ImGui::SetCursorScreenPos({0, 0});

    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(skin->textColor));
    ImGui::PushStyleColor(ImGuiCol_Button, ToIm(skin->buttonColor));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ToIm(skin->boxColor));
    // Control numbers start at 0 in each Gui; the owner's id keeps those of two components apart.
    ImGui::PushID(owner.GetInstanceID());
}

Gui::~Gui() {
    ImGui::PopID();
    ImGui::PopStyleColor(SkinColorCount);
    ImGui::End();
}

void Gui::Space(float pixels) {
    // The cursor already stands one ItemSpacing below the last control. With a spacing of 4 and a
    // cursor at 34, Space(10) goes to 40; at the very top the clamp keeps -4 from eating into the
    // gap.
    const float lastBottom = ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y;
    ImGui::SetCursorPosY(std::max(lastBottom, 0.0f) + pixels);
}

void Gui::SameLine(float gap) {
    ImGui::SameLine(0, gap);
}

void Gui::Label(std::string_view text, const GuiTextStyle& style, Vector2 size) {
    const Vector2 padding = style.isBoxed ? BoxPadding : Vector2::Zero();
    const float room = size.x > 0 ? size.x : ImGui::GetContentRegionAvail().x;
    const Caption caption = LayOut(text, style, room - 2 * padding.x);
    // InvisibleButton refuses a side of 0, which empty text could give. A boxed caption of 80 by
    // 20 with no size asked for becomes 92 by 28.
    size = Vector2::Max(FillIn(size, caption.size + 2 * padding), Vector2::One());
    if (style.isSelectable) {
        ImGui::InvisibleButton(NextId().c_str(), ToIm(size));
    } else {
        ImGui::Dummy(ToIm(size));
    }

    const Rect area = GetLastArea();
    const Vector2 origin = area.GetMin() + Vector2{padding.x, (size.y - caption.size.y) / 2};
    // The list paints in order: box, then selection, then text.
    if (style.isBoxed) {
        ImGui::GetWindowDrawList()->AddRectFilled(ToIm(area.GetMin()), ToIm(area.GetMax()),
                                                  ToIm(skin->boxColor),
                                                  ImGui::GetStyle().FrameRounding);
    }
    if (style.isSelectable) {
        UpdateSelection(caption, origin);
    }
    Draw(caption, origin);
}

void Gui::LabelAt(Rect area, std::string_view text, const GuiTextStyle& style) {
    At(area.GetMin(), [&] { Label(text, style, area.GetSize()); });
}

// Paints straight into the window's list without submitting an item, so the stacking is not
// affected. The v coordinates are swapped to turn the picture over. The texture must not be null.
void Gui::TextureAt(Vector2 position, const Ref<Texture>& texture) {
    const Vector2 size{static_cast<float>(texture->GetWidth()),
                       static_cast<float>(texture->GetHeight())};
    ImGui::GetWindowDrawList()->AddImage(GuiContext::Get().Use(texture), ToIm(position),
                                         ToIm(position + size), {0, 1}, {1, 0});
}

bool Gui::Button(std::string_view text, Vector2 size) {
    const Caption caption = LayOut(text, {}, size.x, TextAnchor::UpperCenter);
    size = FillIn(size, caption.size + 2 * ButtonPadding);
    const bool isClicked = ImGui::Button(NextId().c_str(), ToIm(size));
    // The caption's origin is its top centre here: a 120 by 40 button at {0, 0} with text 20 high
    // puts it at {60, 10}.
    Draw(caption, GetLastArea().GetCenter() - Vector2{0, caption.size.y / 2});
    return isClicked;
}

bool Gui::ButtonAt(Rect area, std::string_view text) {
    bool isClicked = false;
    At(area.GetMin(), [&] { isClicked = Button(text, area.GetSize()); });
    return isClicked;
}

bool Gui::RepeatButtonAt(Rect area, std::string_view text) {
    ButtonAt(area, text);
    // The button is still the last item, as Draw and At submit none of their own.
    return ImGui::IsItemActive();
}

bool Gui::Tab(std::string_view text, bool isChosen) {
    ImGui::PushStyleColor(ImGuiCol_Button,
                          ImGui::GetColorU32(isChosen ? ImGuiCol_ButtonActive : ImGuiCol_Button));
    const bool isClicked = Button(text);
    ImGui::PopStyleColor();
    return isClicked;
}

bool Gui::Toggle(std::string_view text, bool& value, float width) {
    const Caption caption = LayOut(text, {}, 0);
    const float side = ImGui::GetFrameHeight();
    const float indent = side + ImGui::GetStyle().ItemInnerSpacing.x;
    const Vector2 size{std::max(width, indent + caption.size.x), side};

    // The whole row takes the click; the box that is drawn over it only shows the value.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::BeginGroup();
    // Submitted before the checkbox, so it claims the mouse first. Draw follows at once because it
    // tests this item's visibility.
    const bool isClicked = ImGui::InvisibleButton(NextId().c_str(), ToIm(size));
    value ^= isClicked;
    Draw(caption, FromIm(corner) + Vector2{indent, (side - caption.size.y) / 2});
    ImGui::SetCursorScreenPos(corner);
    bool shownValue = value;
    ImGui::Checkbox(NextId().c_str(), &shownValue);
    ImGui::EndGroup();
    return isClicked;
}

bool Gui::Slider(float& value, float min, float max, float width) {
    // The track is long, and often lies across other controls.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ToIm(skin->buttonColor.WithAlpha(0.4f)));
    const ScopeExit restore([] { ImGui::PopStyleColor(); });
    ImGui::SetNextItemWidth(width);
    return ImGui::SliderFloat(NextId().c_str(), &value, min, max, "",
                              ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
}

bool Gui::TextField(std::string& text, Vector2 size) {
    // Runs before this pass's typing, so a new character is asked for at the next call.
    GuiContext::Get().fieldFont.Require(text);
    // Pads the line to the wanted height: 30 with a font of 17 gives 6.5 above and below.
    const float padding = std::max(size.y - ImGui::GetFontSize(), 0.0f) / 2;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {BoxPadding.x, padding});
    // In a window of its own, or its low baseline would stretch the whole row.
    ImGui::BeginChild(NextId().c_str(), ToIm(size), false, ImGuiWindowFlags_NoScrollbar);
    ImGui::SetNextItemWidth(size.x);
    const bool isChanged = ImGui::InputText("##Field", &text);
    ImGui::EndChild();
    ImGui::PopStyleVar();
    return isChanged;
}

bool Gui::TextArea(std::string& text, float height) {
    GuiContext::Get().fieldFont.Require(text);
    return ImGui::InputTextMultiline(NextId().c_str(), &text,
                                     {ImGui::GetContentRegionAvail().x, height});
}

void Gui::ScrollView(Vector2 size, Vector2& scroll, const Content& content) {
    // Room is kept for the scroll bar, so that text does not wrap anew when it appears.
    const float width = size.x > 0 ? size.x : ImGui::GetContentRegionAvail().x;
    ImGui::SetNextWindowContentSize({width - ImGui::GetStyle().ScrollbarSize, 0});
    ImGui::BeginChild(NextId().c_str(), ToIm(size));
    const ScopeExit end([] { ImGui::EndChild(); });
    // Runs before the reference below is taken, as adding to the storage can move its values.
    content();

    // The library scrolls between passes, so only a position that the caller changed is a wish.
    float& lastReported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("Scroll"));
    // Say 120 was reported and the caller sets 0: the library applies that at the next Begin, so
    // 120 is reported once more, then 0 on the next pass, and neither counts as a wish.
    if (scroll.y != lastReported) {
        ImGui::SetScrollY(scroll.y);
    }
    lastReported = ImGui::GetScrollY();
    scroll = {ImGui::GetScrollX(), lastReported};
}

// The title is also the window's identity, so two of the same title share one. The position is
// taken from the area only when the window appears, and is read back before the content runs; the
// size is imposed on each call.
void Gui::Window(const std::string& title, Rect& area, const Content& content) {
    GuiContext::Get().fieldFont.Require(title);
    ImGui::SetNextWindowPos(ToIm(area.GetMin()), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ToIm(area.GetSize()));
    ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    const ScopeExit end([] { ImGui::End(); });
    area = Rect::FromPositionSize(FromIm(ImGui::GetWindowPos()), area.GetSize());
    content();
}

/// The library shows nothing of a label from "##" on.
std::string Gui::NextId() {
    // A call made only on some passes shifts the ids of the controls after it.
    return "##" + std::to_string(controlCount++);
}

void Gui::At(Vector2 position, const Content& control) {
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ToIm(position));
    control();
    ImGui::SetCursorScreenPos(cursor);
}

// Takes the next generator of the pass, so the caption's reference holds until the pass ends. The
// skin fills in a font size of 0 and an absent colour.
Gui::Caption Gui::LayOut(std::string_view text, const GuiTextStyle& style, float wrapWidth,
                         TextAnchor anchor) const {
    TextGenerator& generator = GuiContext::Get().TakeGenerator();
    generator.Populate(
        text, {.fontSize = static_cast<float>(style.fontSize > 0 ? style.fontSize : skin->fontSize),
               .color = Color32::From(style.color.value_or(skin->textColor)),
               .extents = {wrapWidth, 0},
               .pivot = TextLayout::GetAnchorPivot(anchor),
               .alignment = anchor});
    return {generator, generator.GetLayout().GetSize()};
}

void Gui::UpdateSelection(const Caption& caption, Vector2 origin) const {
    const TextLayout& layout = caption.generator.GetLayout();
    GuiContext::Selection& selection = GuiContext::Get().selection;
    // The generator's address identifies the label across passes, as labels take generators in
    // call order and the deque does not move them.
    const unsigned control = ImGui::GetID(&caption.generator);
    if (ImGui::IsItemActive()) {
        const int caret = layout.FindCaret(FlipY(FromIm(ImGui::GetMousePos()) - origin));
        // The anchor is set on the press and kept while dragging: a press at 3 dragged to 1 gives
        // anchor 3 and caret 1, which minmax below turns into 1 to 3.
        selection = {control, ImGui::IsItemActivated() ? caret : selection.anchor, caret};
    } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && selection.control == control) {
        selection = {};
    }
    if (selection.control != control) {
        return;
    }

    const auto [begin, end] = std::minmax(selection.anchor, selection.caret);
    for (const Rect& box : layout.GetRangeBoxes(begin, end)) {
        ImGui::GetWindowDrawList()->AddRectFilled(ToIm(origin + FlipY(box.GetMin())),
                                                  ToIm(origin + FlipY(box.GetMax())),
                                                  ImGui::GetColorU32(ImGuiCol_TextSelectedBg));
    }
    if (ImGui::GetIO().KeyCtrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_C))) {
        Clipboard::SetText(layout.GetShownText(begin, end));
    }
}

/// As the label of the last control.
void Gui::Draw(const Caption& caption, Vector2 origin) const {
    if (!ImGui::IsItemVisible()) {
        return;
    }
    // Whole pixels, as centring can give halves that would blur the glyphs.
    origin = {std::floor(origin.x), std::floor(origin.y)};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushTextureID(GuiContext::Get().Use(caption.generator.GetTexture()));
    const std::span<const Vertex> vertices = caption.generator.GetVertices();
    // Four vertices make a glyph; the first and third are opposite corners.
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        const Vertex& topLeft = vertices[i];
        const Vertex& bottomRight = vertices[i + 2];
        if (topLeft.position.x < bottomRight.position.x) {
            list.PrimReserve(6, 4);
            list.PrimRectUV(ToIm(origin + FlipY(topLeft.position.XY())),
                            ToIm(origin + FlipY(bottomRight.position.XY())), ToIm(topLeft.uv0),
                            ToIm(bottomRight.uv0), ToIm(topLeft.color));
        }
    }
    list.PopTextureID();
}

} // namespace Engine
