/*
 * Times whole frames of a scene whose objects have nothing to do each frame, with 100 and with
 * 100,000 of them. The larger scene may take at most 1.2 times as long and may not allocate, so
 * idle objects have to be almost free.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// Has life-cycle callbacks, but none that comes every frame.
class Scenery final : public Component {
    DECLARE_TYPE(Scenery, Component)

public:
    void Start() override { benchmark::DoNotOptimize(this); }
};
DEFINE_TYPE(Scenery) {}

void Frame(benchmark::State& state) {
    Time::SetFrameTime(1 / 60.0f);
    const Handle<SceneObject> root = SceneObject::Create();
    for (int i = 0; i < state.range(0); ++i) {
        const Handle<SceneObject> object = SceneObject::Create();
        // One root holds all the objects, so that the teardown has a single object to destroy.
        object->GetTransform().SetParent(root->GetTransform());
        object->AddComponent<Scenery>();
    }
    // A first frame outside the measurement keeps one-off work for new objects out of both the
    // time and the allocation count.
    Loop::RunFrame();
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            Loop::RunFrame();
        }
    }
    Object::Destroy(root);
    Loop::RunFrame();
}
BENCHMARK(Frame)->Arg(100)->Arg(100'000);

const Bench::Ratio scaling("Frame with 100,000 idle objects / with 100", "Frame/100000",
                           "Frame/100", Bench::AtMost(1.2));
const Bench::Counter garbage("Allocations of an idle frame", "Frame/100000", "allocations",
                             Bench::AtMost(0));

} // namespace
