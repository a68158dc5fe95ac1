/*
 * Raises `willRenderCanvases` in the layout stage of each frame, then fits the canvases and
 * rebuilds layouts and graphics in turn until no graphic was queued or the rounds run out. `Flush`
 * also runs before drawing, which picks up what was queued since that stage.
 */
#include "Engine/UI/CanvasUpdate.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Loop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"

inline namespace Engine {

namespace {

// Keeps a graphic that queues itself in every rebuild from looping forever. What is left stays
// queued for the next flush.
constexpr int maxRounds = 3;

struct UpdateState {
    std::vector<Handle<Graphic>> queued;
    std::vector<Handle<Graphic>> rebuilding;
    bool isStarted = false;
    bool isFlushing = false;
};

void FitCanvases() {
    // By index: fitting one runs hooks.
    for (std::size_t i = 0; i < Canvas::GetAll().size(); ++i) {
        Log::Guard([i] { Canvas::GetAll()[i]->Fit(); });
    }
}

} // namespace

void CanvasUpdate::Start() {
    if (!std::exchange(Immortal<UpdateState>().isStarted, true)) {
        Loop::Add(Stage::Layout, &RunFrame);
        Graphics::willDraw += &Flush;
    }
}

void CanvasUpdate::Queue(Graphic& graphic) {
    Start();
    Immortal<UpdateState>().queued.push_back(graphic);
}

void CanvasUpdate::Flush() {
    auto& state = Immortal<UpdateState>();
    // A nested call returns before `done` exists, so it cannot clear the flag of the outer one.
    if (std::exchange(state.isFlushing, true)) {
        return;
    }
    const ScopeExit done([&] { state.isFlushing = false; });
    FitCanvases();
    for (int round = 0; round < maxRounds; ++round) {
        Layout::RebuildQueued();
        if (!RebuildGraphics()) {
            break;
        }
    }
}

void CanvasUpdate::RunFrame() {
    Log::Guard(willRenderCanvases);
    Flush();
}

bool CanvasUpdate::RebuildGraphics() {
    auto& state = Immortal<UpdateState>();
    // `Rebuild` may queue graphics, which must not grow the list being walked. Clearing first
    // hands `queued` an empty list.
    state.rebuilding.clear();
    std::swap(state.rebuilding, state.queued);
    for (const Handle<Graphic>& graphic : state.rebuilding) {
        if (graphic) {
            Log::Guard([&] { graphic->Rebuild(); });
        }
    }
    return !state.rebuilding.empty();
}

} // namespace Engine
