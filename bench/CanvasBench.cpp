/*
 * Measures what a canvas of 2,000 images costs a frame when nothing changes, against the same
 * quads drawn from a single buffer. Both scenes take their places and icons from the same
 * functions and go through MeasureFrames, which warms up, runs frames and reports draw calls,
 * rebuilt meshes and allocations. A third case moves one image per frame, to check that its
 * neighbours' meshes are left alone.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Loop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Events/CustomInputModule.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int imageCount = 2000;
constexpr int columns = 50;
constexpr int iconsPerSide = 8;
constexpr float iconSize = 16;

// Raised by CountedImage whenever an image builds its mesh, and zeroed by MeasureFrames after the
// warm-up, so the first build of the 2,000 images is not counted.
int meshesBuilt = 0;

class CountedImage : public Image {
    DECLARE_TYPE(CountedImage, Image)

protected:
    void OnPopulateMesh(MeshBuilder& builder) override {
        ++meshesBuilt;
        Image::OnPopulateMesh(builder);
    }
};

DEFINE_TYPE(CountedImage) {}

/// Icons that share one texture.
const std::vector<Ref<Sprite>>& GetIcons() {
    // Made before the icons, so it exists when their texture is created and, as statics end in
    // reverse order, outlives them.
    static const Window window({"", 1280, 720, true});
    static const std::vector<Ref<Sprite>> icons = [] {
        const int side = iconsPerSide * int(iconSize);
        const auto sheet = MakeRef<Texture2D>(Bitmap(side, side, {200, 120, 40, 220}));
        std::vector<Ref<Sprite>> made;
        for (int i = 0; i < iconsPerSide * iconsPerSide; ++i) {
            // The remainder picks the column and the whole quotient the row: icon 10 is cell (2,
            // 1), at (32, 16) in the sheet of 128 by 128.
            const Vector2 cell{float(i % iconsPerSide), float(i / iconsPerSide)};
            made.push_back(MakeRef<Sprite>(
                sheet, Rect::FromPositionSize(cell * iconSize, {iconSize, iconSize})));
        }
        return made;
    }();
    return icons;
}

const Ref<Sprite>& GetIcon(int index) {
    // The 64 icons repeat, so image 64 shows icon 0 again.
    return GetIcons()[index % GetIcons().size()];
}

Rect GetPlace(int index) {
    // Steps of 25 and 18 keep the 16-wide icons apart and inside the window of 1280 by 720: the
    // last one, 1999, is in column 49 and row 39, at (1225, 702), and ends at (1241, 718).
    return {float(index % columns) * 25, float(index / columns) * 18, iconSize, iconSize};
}

/// A canvas full of images, with the mouse over it.
class IconScreen {
public:
    IconScreen() {
        root->AddComponent<CustomInputModule>()->forceModuleActive = true;
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        for (int i = 0; i < imageCount; ++i) {
            const Handle<Image> image = SceneObject::Create()->AddComponent<CountedImage>();
            image->SetSprite(GetIcon(i));
            RectTransform& rect = image->GetRectTransform();
            rect.SetParent(root->GetTransform(), false);
            // With both anchors at one point, the offsets alone set the place and size, whatever
            // the size of the root.
            rect.SetAnchors({}, {});
            rect.SetOffsetMin(GetPlace(i).GetMin());
            rect.SetOffsetMax(GetPlace(i).GetMax());
        }
    }

    ~IconScreen() { Object::DestroyImmediate(root); }

    const Handle<SceneObject> root = SceneObject::Create();
};

/// The same quads with nothing of the UI: one buffer that stays on the card, and one call.
class BareBatch : private Drawable {
public:
    BareBatch() {
        MeshBuilder quads;
        for (int i = 0; i < imageCount; ++i) {
            quads.AddRect(GetPlace(i), Color32::White(), GetIcon(i)->GetUvRect());
        }
        geometry.Append(quads.GetVertices(), quads.GetIndices());
        SetDrawStage(DrawStage::Overlay);
    }

private:
    void Collect(DrawQueue& queue) override { queue.Add(*this, {}); }
    void Draw(Painter& painter, int /*part*/) override {
        // One call can cover the whole geometry because the icons share a texture, so that of icon
        // 0 fits them all.
        painter.Draw(geometry, 0, geometry.GetIndices().size(),
                     {Graphic::GetDefaultMaterial(), GetIcon(0)->GetTexture()});
    }

    Geometry geometry;
};

template <class Change>
void MeasureFrames(benchmark::State& state, Change change) {
    // Until every list that takes turns has its memory.
    for (int frame = 0; frame < 3; ++frame) {
        change();
        Loop::RunFrame();
    }
    // The painter's count keeps running, so the frames' share is the difference from here. It is
    // read after the warm-up, like the reset of the mesh count.
    const uint64_t callsBefore = Painter::GetDrawCallCount();
    meshesBuilt = 0;
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            change();
            Loop::RunFrame();
        }
    }
    // Divides the totals by the iterations, so the targets below are figures per frame.
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["drawCalls"] = {double(Painter::GetDrawCallCount() - callsBefore), perFrame};
    state.counters["meshes"] = {double(meshesBuilt), perFrame};
}

void RawBatch(benchmark::State& state) {
    const BareBatch batch;
    MeasureFrames(state, [] {});
}
BENCHMARK(RawBatch);

void StillCanvas(benchmark::State& state) {
    const IconScreen screen;
    MeasureFrames(state, [] {});
}
BENCHMARK(StillCanvas);

void OneImageMoves(benchmark::State& state) {
    const IconScreen screen;
    Transform& mover = screen.root->GetTransform().GetChild(imageCount / 2);
    // The step changes sign on each call: -1, then 1, then -1. The image moves in every frame, yet
    // never strays more than one unit from its place.
    MeasureFrames(state, [&, step = 1.0f]() mutable { mover.Translate({step = -step, 0, 0}); });
}
BENCHMARK(OneImageMoves);

using Bench::AtMost;
const Bench::Ratio overhead("2,000 images: canvas / one raw batch", "StillCanvas", "RawBatch",
                            AtMost(1.2));
const Bench::Counter calls("draw calls a frame", "StillCanvas", "drawCalls", AtMost(2));
const Bench::Counter stillMeshes("meshes built in a still frame", "StillCanvas", "meshes",
                                 AtMost(0));
const Bench::Counter garbage("allocations in a still frame", "StillCanvas", "allocations",
                             AtMost(0));
const Bench::Counter movedMeshes("meshes built when one image moves", "OneImageMoves", "meshes",
                                 AtMost(1));

} // namespace
