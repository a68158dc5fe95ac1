/*
 * Joins Dear ImGui to the engine, one frame per GUI pass. The first EnsureFrame of a pass feeds
 * input, hands over the font texture and starts the frame; controls then borrow generators and
 * textures. EndPass, registered for the EndGui stage, renders the lists, copies them into one
 * geometry, draws it command by command and releases what was borrowed.
 */
#include "Engine/DebugGui/GuiContext.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"

#include <imgui.h>

inline namespace Engine {

namespace {

// The constructor maps each key to its own index, where FeedInput then sets its state, so a
// further key needs only a row here.
constexpr std::pair<ImGuiKey, KeyCode> Keys[] = {
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
    {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

const char* ReadClipboard(void*) {
    // Static, because the library gets a bare pointer that must outlive this call.
    static std::string text;
    text = Clipboard::GetText();
    return text.c_str();
}

Color32 ToColor(ImU32 packed) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            channel(IM_COL32_A_SHIFT)};
}

void SetStyle(ImGuiStyle& style) {
    style.WindowRounding = style.FrameRounding = style.GrabRounding = 3;
    style.ItemSpacing = {4, 4};
    style.ScrollbarSize = style.GrabMinSize = 20;
}

} // namespace

GuiContext& GuiContext::Get() {
    return Immortal<GuiContext>();
}

GuiContext::GuiContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Allows commands with a vertex offset, which Append adds to the indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.GetClipboardTextFn = &ReadClipboard;
    io.SetClipboardTextFn = [](void*, const char* text) { Clipboard::SetText(text); };
    for (const auto& [key, code] : Keys) {
        io.KeyMap[key] = key;
    }
    SetStyle(ImGui::GetStyle());
    Loop::Add(Stage::EndGui, &EndPass);
}

void GuiContext::EnsureFrame() {
    if (std::exchange(isFrameOpen, true)) {
        return;
    }
    FeedInput();
    // Before NewFrame, as the atlas must be baked by then and cannot change during a frame.
    ImGui::GetIO().Fonts->SetTexID(Use(fieldFont.Update()));
    ImGui::NewFrame();
}

TextGenerator& GuiContext::TakeGenerator() {
    // A deque, so growing leaves the generators that captions refer to in place.
    if (generatorsTaken == generators.size()) {
        generators.emplace_back();
    }
    return generators[generatorsTaken++];
}

void* GuiContext::Use(Ref<Texture> texture) {
    // Only the last one is compared: A, A, B, A keeps three references.
    if (textures.empty() || textures.back() != texture) {
        textures.push_back(std::move(texture));
    }
    return textures.back().Get();
}

void GuiContext::EndPass() {
    GuiContext& context = Get();
    if (std::exchange(context.isFrameOpen, false)) {
        ImGui::Render();
        context.Draw(*ImGui::GetDrawData());
    }
    // Drops the generators that this pass did not take: of 5 with 3 taken, 3 stay, and counting
    // restarts at 0.
    context.generators.resize(std::exchange(context.generatorsTaken, 0));
    // Only after Draw, as the commands hold bare texture pointers.
    context.textures.clear();
}

void GuiContext::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::GetSize().x, Screen::GetSize().y};
    // The library needs a time above 0, which a frame without elapsed time would not give.
    io.DeltaTime = Clamp(Time::GetUnscaledDeltaTime(), 1e-4f, 1.0f);

    io.MousePos = {Input::GetMousePosition().x, io.DisplaySize.y - Input::GetMousePosition().y};
    io.MouseDown[0] = Input::GetMouseButton(0);
    io.MouseWheel = Input::GetMouseScrollDelta().y;

    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (const auto& [key, code] : Keys) {
        io.KeysDown[key] = Input::GetKey(code) || Input::GetKeyDown(code);
    }
    for (const KeyStroke& stroke : Input::GetKeyStrokes()) {
        io.AddInputCharactersUTF8(stroke.text.c_str());
    }
}

void GuiContext::Draw(const ImDrawData& data) {
    const std::span lists(data.CmdLists, data.CmdListsCount);
    const float height = data.DisplaySize.y;
    geometry.Clear();
    for (const ImDrawList* list : lists) {
        Append(*list, height);
    }

    const View view = View::OfPixels(Screen::GetTarget());
    Painter painter(view);
    // Append flips y, which reverses the winding of the triangles, so both sides are drawn.
    DrawState state{.material = material, .twoSided = true};
    std::size_t firstIndex = 0;
    for (const ImDrawList* list : lists) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // Flipped like the vertices: on a height of 100, a clip from 10 to 50 becomes 50 to
            // 90.
            state.clip = Rect::FromMinMax({clip.x, height - clip.w}, {clip.z, height - clip.y});
            state.texture = Ref<Texture>(static_cast<Texture*>(command.TextureId));
            painter.Draw(geometry, firstIndex + command.IdxOffset, command.ElemCount, state);
        }
        // Keeps step with Append: after a list of 600 indices, an offset of 30 in the next one
        // means 630.
        firstIndex += list->IdxBuffer.size();
    }
}

void GuiContext::Append(const ImDrawList& list, float screenHeight) {
    const std::size_t firstVertex = geometry.GetVertices().size();
    const std::size_t firstIndex = geometry.GetIndices().size();
    geometry.Resize(firstVertex + list.VtxBuffer.size(), firstIndex + list.IdxBuffer.size());

    std::ranges::transform(
        list.VtxBuffer, geometry.EditVertices(firstVertex, list.VtxBuffer.size()).begin(),
        [&](const ImDrawVert& v) {
            return Vertex{{v.pos.x, screenHeight - v.pos.y, 0}, ToColor(v.col), {v.uv.x, v.uv.y}};
        });

    const std::span indices = geometry.EditIndices(firstIndex, list.IdxBuffer.size());
    for (const ImDrawCmd& command : list.CmdBuffer) {
        for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; ++i) {
            // Made absolute in the shared geometry: index 5 of a list added after 100 vertices,
            // with no command offset, becomes 105.
            indices[i] = firstVertex + command.VtxOffset + list.IdxBuffer[i];
        }
    }
}

} // namespace Engine
