/*
 * Times a dragged UIVerticalScroller with 10 and with 1,000 items, calling its handlers directly
 * instead of running the frame loop. The cost per item has to stay within a factor of 1.5 either
 * way.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Events/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/UIExpand/UIVerticalScroller.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// A picker of rectangles 40 high that shrink away from the centre, turned a little each frame
/// by a drag, so that every item moves and scales every frame.
void PickerFrame(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const Handle<SceneObject> root = SceneObject::Create("Picker");
    root->AddComponent<RectTransform>();
    const Handle<SceneObject> item = SceneObject::Create("Item");
    item->AddComponent<RectTransform>()->SetSizeDelta({100, 40});
    item->GetTransform().SetParent(root->GetTransform(), false);
    const Handle<UIVerticalScroller> picker = root->AddComponent<UIVerticalScroller>();
    picker->baseGo = item;
    picker->count = items;
    picker->itemHeight = 40;
    picker->isRectTransform = true;
    picker->isUseScale = true;
    picker->scaleCount = 3;
    // Called by hand, and only after the fields above are set, so that it starts from the final
    // settings.
    picker->Start();
    const auto drag = MakeRef<PointerEventData>();
    drag->delta = {0, 7};
    picker->OnBeginDrag(drag);
    for (auto _ : state) {
        picker->OnDrag(drag);
        picker->Update();
    }
    state.SetItemsProcessed(state.iterations() * items);
    Object::DestroyImmediate(root);
}
BENCHMARK(PickerFrame)->Arg(10)->Arg(1000);

const Bench::Ratio perItem("a picker frame per item, 1,000 items / 10", "PickerFrame/1000",
                           "PickerFrame/10", Bench::AtMost(1.5));
// The lower bound guards the measurement: if a frame handled only a fixed number of items, the
// cost per item would fall towards a hundredth and pass the upper bound unnoticed.
const Bench::Ratio perItemBelow("a picker frame per item, 1,000 items / 10", "PickerFrame/1000",
                                "PickerFrame/10", Bench::AtLeast(1 / 1.5));

} // namespace
