/*
 * Measures MoveSpriteEmitter::FixedUpdate while coins are in flight. The scene packs an icon and
 * builds the canvases; the benchmark launches the coins, runs frames until all of them move, and
 * then times the fixed step alone. The emitter is a shared instance, so each run has to clear away
 * its group before the next one launches. A step's cost per coin may rise by at most half from 10
 * to 1,000 coins, without allocations.
 */
#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Content/Packing/AssetPacker.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Loop.h"
#include "Engine/UI/Canvas.h"
#include "GamePlay/Widgets/MoveSpriteEmitter.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr const char* icon = "Assets/Icons/Coin.prefab";

// The position is set after the parenting, so that joining the canvas cannot shift the element
// from the given place.
Handle<RectTransform> AddElement(std::string_view name, Transform& parent, Vector2 position) {
    const Handle<RectTransform> rect =
        SceneObject::Create(std::string(name))->AddComponent<RectTransform>();
    rect->SetParent(Handle<Transform>(&parent), false);
    rect->SetPosition({position.x, position.y, 0});
    return rect;
}

/// Packs a coin icon, and stands up the canvases that the emitter looks for with two elements
/// between which coins fly, under a main camera.
struct Scene {
    // The steps build on each other: the old folder is wiped, the icon is written, then packed,
    // and only then are the resources set up, so the bundle exists by that time. The window, a
    // member initialiser, is there before any of this runs.
    Scene() {
        const std::string root = std::filesystem::temp_directory_path() / "MoveSpriteEmitterBench";
        std::filesystem::remove_all(root);
        Platform::Get().persistentDataDirectory = root + "/data";
        Files::Write(root + "/project/" + icon,
                     R"({"components": [{"type": "RectTransform", "sizeDelta": [20, 20]},
                                        {"type": "Image", "color": "#ffcc00"}]})");
        AssetPacker::Pack(root + "/project", PathUtils::GetAssetBundlePath(""));
        Testing::FakeGameClient::Install().SetUseReleaseResource(true);
        UnityMain::Instance();
        ResourceHelper::GetInstance()->Setup();

        const Handle<SceneObject> ui = SceneObject::Create("UI");
        for (const char* name : {"Canvas", "CanvasForward"}) {
            const Handle<SceneObject> object = SceneObject::Create(name);
            object->AddComponent<RectTransform>();
            object->AddComponent<Canvas>();
            object->GetTransform().SetParent(ui->GetTransform(), false);
        }
        const Handle<SceneObject> eye = SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>();
        Transform& canvas = SceneObject::Find("UI/Canvas")->GetTransform();
        source = AddElement("Source", canvas, {100, 100});
        target = AddElement("Target", canvas, {600, 400});
    }

    Window window{{.width = 800, .height = 600, .headless = true}};
    Handle<RectTransform> source;
    Handle<RectTransform> target;
};

/// One fixed step of `count` coins in flight, which never arrive.
void FixedStep(benchmark::State& state) {
    // Static, so both counts share one scene. A second one would wipe the folder in use and add
    // another "UI/Canvas", which is looked up by name.
    static const Scene scene;
    const auto count = static_cast<int>(state.range(0));
    const Ref<MoveSpriteEmitter> emitter = MoveSpriteEmitter::GetInstance();
    // Straight off, without the scatter, on a flight so long that the clock stops short of its end.
    emitter->EmitterUI2UI(scene.source, false, scene.target, icon, count, "", AnimationCurve(),
                          AnimationCurve::Linear(0, 0, 1, 1), 0.3f, 1e9f);
    // True once there is exactly one group with all its coins present and moving. The group count
    // is tested first, so groups[0] is not touched while the list is empty.
    const auto inFlight = [&] {
        const auto& groups = emitter->GetGroups();
        if (groups.size() != 1 || groups[0]->sprites.size() != std::size_t(count)) {
            return false;
        }
        for (const Ref<MoveSprite>& sprite : groups[0]->sprites) {
            if (!sprite->IsMoving()) {
                return false;
            }
        }
        return true;
    };
    // Coins appear and take off over several frames, so this waits for them, but gives up after
    // 10,000 frames instead of hanging.
    for (int frame = 0; !inFlight(); ++frame) {
        if (frame == 10'000) {
            state.SkipWithError("the coins never took off");
            return;
        }
        Loop::RunFrame();
    }
    // Warms what the step touches.
    for (int step = 0; step < 3; ++step) {
        emitter->FixedUpdate();
    }
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            emitter->FixedUpdate();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);

    // The flight is too long to end by itself, so the coins are destroyed by hand. Release has to
    // leave the group listed, since its coins are read right after; frames then run until the
    // emitter drops it, or the next run would find two groups and never count as in flight.
    emitter->Release();
    for (const Ref<MoveSprite>& sprite : emitter->GetGroups().front()->sprites) {
        sprite->Destroy();
    }
    while (!emitter->GetGroups().empty()) {
        Loop::RunFrame();
    }
}
BENCHMARK(FixedStep)->Arg(10)->Arg(1'000);

const Bench::Ratio scaling("the emitter's fixed step per coin, 1,000 in flight / 10",
                           "FixedStep/1000", "FixedStep/10", Bench::AtMost(1.5));
const Bench::Counter garbage("allocations of a warm step of 1,000 coins", "FixedStep/1000",
                             "allocations", Bench::AtMost(0));

} // namespace
