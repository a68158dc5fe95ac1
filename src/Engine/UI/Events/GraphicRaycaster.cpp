/*
 * Finds what lies under a screen point across the canvases, nearest first. FindHits sorts the
 * canvases from front to back, lets RectangleHits collect from each the rectangles that contain
 * the point, and only then asks the raycast filters. That order matters: the collecting works on
 * raw canvas pointers and borrowed contents, while filters may run scripts that change them.
 */
#include "Engine/UI/Events/GraphicRaycaster.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Events/IRaycastFilter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Snapshot.h"

#include <algorithm>
#include <tuple>

inline namespace Engine {

namespace {

/// A canvas, and its place in the picture.
struct Layer {
    Canvas* canvas;
    Handle<Camera> camera;

    /// The order of drawing: cameras by depth, then the overlays; within each by sorting layer and
    /// order, from far to near, and from old to new.
    std::tuple<bool, float, int, int, float, std::size_t> rank;
};

// NaN has no place in an order, and one in a rank would break the sort.
float OrZero(float value) {
    return std::isnan(value) ? 0 : value;
}

void ListLayersFrontToBack(std::vector<Layer>& layers) {
    layers.clear();
    for (Canvas* canvas : Canvas::GetAll()) {
        const Handle<Camera> camera = canvas->GetEventCamera();
        // Past this test a missing camera means an overlay, which the first field of the rank
        // relies on.
        if (!canvas->DrawsItself() || (!camera && !canvas->IsOverlay())) {
            continue;
        }
        const DrawOrder order = canvas->GetDrawOrder();
        const float depth = camera ? OrZero(camera->depth) : 0;
        const float distance = camera ? OrZero(camera->WorldToScreenPoint(order.position).z) : 0;
        // Distance is negated because the sort puts the greatest rank first: canvases at 5 and 10
        // rank as -5 and -10, so the one at 5 leads. The running index settles ties in favour of
        // the later canvas.
        layers.push_back(
            {canvas,
             camera,
             {!camera, depth, order.sortingLayer, order.sortingOrder, -distance, layers.size()}});
    }
    std::ranges::sort(layers, std::greater(), &Layer::rank);
}

/// One canvas's part of a raycast. Runs no scripts.
class RectangleHits {
public:
    RectangleHits(const Layer& layer, Vector2 screenPoint, const GraphicRaycaster* only,
                  std::vector<RaycastResult>& hits)
        : layer(layer), contents(layer.canvas->GetContents()), screenPoint(screenPoint),
          ray(RectTransform::GetLineOfSight(screenPoint, layer.camera)),
          onCanvas(layer.canvas->GetRootCanvas().GetRectTransform().Intersect(ray)), only(only),
          hits(hits) {}

    /// Nearest first: a scroll view's area lies behind the items drawn after it.
    void Add() {
        const std::span<const CanvasContents::Item> items = contents.GetItems();
        const std::span<const CanvasContents::ScrollArea> areas = contents.GetScrollAreas();
        auto area = areas.rbegin();
        // `place` counts the items still to visit, and an area's place is the number of items
        // drawn before it. With three items and an area at 1, the order is item 2, item 1, the
        // area, item 0. This needs the areas sorted by place, as the iterator never goes back.
        for (std::size_t place = items.size();; --place) {
            for (; area != areas.rend() && area->place == place; ++area) {
                if (area->view && area->view->IsActiveAndEnabled()) {
                    Add(area->view->GetViewRect(), area->view->GetSceneObject(),
                        contents.GetScope(*area));
                }
            }
            if (place == 0) {
                return;
            }
            const CanvasContents::Item& item = items[place - 1];
            if (item.graphic->raycastTarget) {
                Add(*item.transform, item.graphic->GetSceneObject(), contents.GetScope(item));
            }
        }
    }

private:
    void Add(const RectTransform& transform, SceneObject& object,
             const CanvasContents::Scope& scope) {
        const bool isReached = scope.raycaster && (!only || scope.raycaster == only);
        // When the line of sight has no point on the root canvas, whatever has a clip counts as
        // clipped.
        const bool isClipped = scope.clip && !(onCanvas && scope.clip->Contains(*onCanvas));
        if (!isReached || isClipped || !scope.blocksRaycasts) {
            return;
        }
        const std::optional<Vector2> point = transform.Intersect(ray);
        if (point && transform.GetRect().Contains(*point)) {
            hits.push_back({object, layer.camera, screenPoint,
                            transform.TransformPoint(Vector3::FromXY(*point))});
        }
    }

    const Layer& layer;
    const CanvasContents& contents;
    const Vector2 screenPoint;
    // Has to stay above `onCanvas`, which is initialised from it.
    const Ray ray;
    const std::optional<Vector2> onCanvas;
    const GraphicRaycaster* const only;
    std::vector<RaycastResult>& hits;
};

// The walk goes on past the canvas to the topmost parent. All filters are gathered before the
// first is asked, since that one may change the parents. After one refusal the others are not
// asked.
bool PassesFilters(const RaycastResult& hit) {
    Snapshot<IRaycastFilter> filters;
    for (const SceneObject* at = hit.sceneObject.Get(); at; at = at->GetParent()) {
        filters.Add(*at);
    }
    bool passes = true;
    filters.ForEach([&](IRaycastFilter& filter) {
        passes = passes && filter.IsRaycastLocationValid(hit.screenPosition, hit.camera);
    });
    return passes;
}

void FindHits(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& hits) {
    // The list of layers is done with before any filter can raycast again.
    auto& layers = Immortal<std::vector<Layer>>();
    ListLayersFrontToBack(layers);
    hits.clear();
    for (const Layer& layer : layers) {
        RectangleHits(layer, screenPoint, only, hits).Add();
    }
    std::erase_if(hits, [](const RaycastResult& hit) { return !PassesFilters(hit); });
    // A second pass, because a filter asked about a later hit may have destroyed or deactivated an
    // object that had already passed.
    std::erase_if(hits, [](const RaycastResult& hit) {
        return !hit.sceneObject || !hit.sceneObject->IsActiveInHierarchy();
    });
}

} // namespace

DEFINE_TYPE(GraphicRaycaster) {}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const {
    FindHits(screenPoint, this, hits);
}

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    FindHits(screenPoint, nullptr, hits);
}

} // namespace Engine
