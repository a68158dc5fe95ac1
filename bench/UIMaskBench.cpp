/*
 * Checks that a mask whose target does not move leaves its mesh alone. One update and flush settle
 * the scene, then the timed loop repeats that pair while a RebuildCount beside the mask counts
 * mesh rebuilds. The target is on that count, not on the time.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUpdate.h"
#include "GamePlay/UIExpand/UIMask.h"
#include "Support/RebuildCount.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// A mask's frame while its target stands still: the follow step and the canvas's flush.
void StillTarget(benchmark::State& state) {
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Handle<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    const Handle<Canvas> canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
    target->GetTransform().SetParent(root->GetTransform(), false);
    const Handle<SceneObject> cover = SceneObject::Create("Mask");
    cover->AddComponent<RectTransform>();
    cover->GetTransform().SetParent(root->GetTransform(), false);
    const Handle<UIExpand::UIMask> mask = cover->AddComponent<UIExpand::UIMask>();
    mask->uiCamera = camera;
    mask->targetRectTransform = RectTransform::Of(*target);
    const Handle<Bench::RebuildCount> rebuilds = cover->AddComponent<Bench::RebuildCount>();
    mask->Update();
    CanvasUpdate::Flush();
    const int before = rebuilds->count;
    // A mask that never builds would also show zero rebuilds and meet the target. The error makes
    // the loop below run no iterations and the program exit with 1, while the cleanup still runs.
    if (before == 0) {
        state.SkipWithError("the mask never built its mesh");
    }
    for (auto _ : state) {
        mask->Update();
        CanvasUpdate::Flush();
    }
    // The first build is subtracted, and the rest is a total over all iterations, not an average,
    // so even one rebuild exceeds the limit of 0.
    state.counters["rebuilds"] = benchmark::Counter(double(rebuilds->count - before));
    Object::DestroyImmediate(root);
    // The camera is not a child of the canvas, so it needs its own destruction.
    Object::DestroyImmediate(camera->GetSceneObject());
}
BENCHMARK(StillTarget);

const Bench::Counter rebuilt("mesh rebuilds while the target stands still", "StillTarget",
                             "rebuilds", Bench::AtMost(0));

} // namespace
