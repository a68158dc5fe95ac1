#pragma once

#include <cstddef>
#include <cstdint>

inline namespace Engine {

class DrawQueue;
class Painter;

enum class DrawStage {
    None,
    /// Offered to every camera.
    Cameras,
    /// Drawn once, over all cameras, in pixels of the screen.
    Overlay,
};

/// Something that puts triangles into the picture. A component mixes it in, and sets its stage
/// when it is enabled and disabled. Main thread.
class Drawable {
public:
    /// Lets everything in the stage add itself to the queue.
    static void CollectAll(DrawStage stage, DrawQueue& queue);

    Drawable(const Drawable&) = delete;

    DrawStage GetDrawStage() const { return stage; }

protected:
    Drawable() = default;
    virtual ~Drawable() { SetDrawStage(DrawStage::None); }

    void SetDrawStage(DrawStage value);

    /// Adds its parts to the queue if the queue's view sees them. May run scripts.
    virtual void Collect(DrawQueue& queue) = 0;

    /// Draws a part that it added. Must not run scripts.
    virtual void Draw(Painter& painter, int part) = 0;

    /// For a collection of more drawables than the caches hold, which asks for the line where this
    /// part starts first: called some places before its `Collect`, at stage 2, 1 and then 0, each
    /// nearer. Each stage asks for one link of what `Collect` reads, reads only what the ones
    /// before asked for, and changes nothing.
    static constexpr int collectStages = 3;
    virtual void PrefetchCollect(int /*stage*/) const {}

private:
    friend class DrawQueue;

    static void CloseEmptySlots();

    DrawStage stage = DrawStage::None;
    size_t slot = 0;
};

} // namespace Engine
