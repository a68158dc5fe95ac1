/*
 * Times whole frames over a field of 2,000 sprites, once plain and once with a property block on
 * each sprite. Both benchmarks share DrawSprites, which plants the field, runs one frame outside
 * the counts and then measures the loop, reporting draw calls and allocations per frame. The
 * targets at the end look results up by benchmark and counter name, so those strings have to match
 * the functions and counters above them.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int columns = 50;
constexpr int rows = 40;

/// A camera over a field of small sprites. A property block keeps a sprite out of the batch.
Handle<SceneObject> PlantSprites(bool withPropertyBlocks) {
    const Handle<SceneObject> root = SceneObject::Create();
    const Handle<Camera> camera = root->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = rows;

    const auto sprite = MakeRef<Sprite>(Texture2D::GetWhite(), Rect{0, 0, 1, 1}, Vector2{}, 1);
    const auto block = MakeRef<MaterialPropertyBlock>();
    for (int i = 0; i < columns * rows; ++i) {
        const Handle<SceneObject> object = SceneObject::Create();
        object->GetTransform().SetParent(root->GetTransform());
        // Row by row: i = 73 lands at x = 23, y = 1.
        object->GetTransform().SetPosition({float(i % columns), float(i / columns), 1});
        const Handle<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        if (withPropertyBlocks) {
            block->SetColor("_Color", i % 2 ? Color::Red() : Color::Green());
            renderer->SetPropertyBlock(block);
        }
    }
    return root;
}

void DrawSprites(benchmark::State& state, bool withPropertyBlocks) {
    // Static, so both benchmarks draw into one window, opened by whichever runs first.
    static const Window window({"", 640, 360, true});
    const Handle<SceneObject> root = PlantSprites(withPropertyBlocks);
    // Whatever the first frame sets up stays out of both counts.
    Loop::RunFrame();

    const uint64_t callsBefore = Painter::GetDrawCallCount();
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            Loop::RunFrame();
        }
    }
    // The average divides by the iterations: 500 calls over 500 frames report 1.
    state.counters["drawCalls"] = benchmark::Counter(
        double(Painter::GetDrawCallCount() - callsBefore), benchmark::Counter::kAvgIterations);
    // Takes the camera and sprites away at once, so the next benchmark doesn't draw them too.
    Object::DestroyImmediate(root);
}

void BatchedSprites(benchmark::State& state) {
    DrawSprites(state, false);
}
BENCHMARK(BatchedSprites);

void SeparateSprites(benchmark::State& state) {
    DrawSprites(state, true);
}
BENCHMARK(SeparateSprites);

const Bench::Ratio batching("2,000 sprites: batched / one call each", "BatchedSprites",
                            "SeparateSprites", Bench::AtMost(0.5));
const Bench::Counter calls("draw calls a frame", "BatchedSprites", "drawCalls", Bench::AtMost(1));
const Bench::Counter garbage("allocations a frame", "BatchedSprites", "allocations",
                             Bench::AtMost(0));

} // namespace
