/*
 * Draws what belongs to no single camera: the loop's whole frame, blits and clears. JoinLoop hooks
 * the frame in; each frame raises willDraw, clears the screen, renders the cameras and puts the
 * overlays on top. Blit leaves its target active, and that is what a later Clear acts on.
 */
#include "Engine/Render/Graphics.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Loop.h"

inline namespace Engine {

namespace {

void DrawOverlays() {
    const View view = View::OfPixels(Screen::GetTarget());
    DrawQueue queue(view);
    Drawable::CollectAll(DrawStage::Overlay, queue);
    Painter painter(view);
    queue.Draw(painter);
}

void ClearTarget(Ref<RenderTexture> target, bool clearDepth, std::optional<Color> color) {
    const View view = View::OfPixels(std::move(target));
    Painter(view).Clear(clearDepth, color);
}

void DrawFrame() {
    Log::Guard(Graphics::willDraw);
    // Handlers may have blitted and left their target active, so this comes after them.
    RenderTexture::SetActive(nullptr);
    ClearTarget(Screen::GetTarget(), true, Color::Black());
    Camera::RenderAll();
    Renderer::UpdateVisibility();
    DrawOverlays();
}

} // namespace

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                    const Ref<Material>& material, int pass) {
    static const Ref<Material> copy = MakeRef<Material>(Shader::FindBuiltin("Hidden/Blit"));
    static Geometry quad = BuildPrimitive(PrimitiveType::Quad);

    const DrawState state{.material = material ? material : copy,
                          .texture = source,
                          .objectToWorld = Matrix4x4::Scale({2, 2, 1}),
                          .twoSided = true,
                          .pass = pass};
    if (pass != -1) {
        CheckIndex(pass, state.material->GetShader()->GetPassCount());
    }
    const View view{target ? target : Screen::GetTarget()};
    // Compared after the screen's target has stood in for a missing one, so that reading the
    // screen into itself is caught too.
    if (source == view.target) {
        throw std::invalid_argument("a blit cannot read the texture that it draws into");
    }
    Painter(view).Draw(quad, 0, quad.GetIndices().size(), state);
    RenderTexture::SetActive(target);
}

void Graphics::Clear(bool clearDepth, bool clearColor, Color color) {
    ClearTarget(RenderTexture::GetActiveOrScreen(), clearDepth,
                clearColor ? std::optional(color) : std::nullopt);
}

void Graphics::JoinLoop() {
    // A local static is initialised once, so further calls do not add a second DrawFrame.
    [[maybe_unused]] static const bool hasJoined = (Loop::Add(Stage::Draw, &DrawFrame), true);
}

} // namespace Engine
