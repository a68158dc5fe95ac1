#pragma once

#include "Engine/Render/View.h"

inline namespace Engine {

class Drawable;
class Painter;

/// Where something comes in a view's picture. Opaque queues (up to 2500) draw before the others;
/// within each group the order is by sorting layer, sorting order and queue, and then opaque
/// things go from near to far, the others from far to near.
struct DrawOrder {
    /// From `SortingLayer::GetValue`.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;
    Vector3 position;
};

/// What one view will draw.
class DrawQueue {
public:
    explicit DrawQueue(const View& view);
    DrawQueue(const DrawQueue&) = delete;
    ~DrawQueue();

    const View& GetView() const { return view; }

    /// False only if the box is certainly out of the view's sight.
    bool Sees(const Bounds& bounds) const { return frustum.Sees(bounds); }

    /// `part` is handed back to `Drawable::Draw`.
    void Add(Drawable& drawable, const DrawOrder& order, int part = 0);

    void Draw(Painter& painter);

private:
    const View& view;
    const Frustum frustum;
    size_t first;
};

} // namespace Engine
