/*
 * Collects dirty layouts and rebuilds them, one tree at a time. MarkDirty climbs to the topmost
 * object whose layout is affected and queues it; RebuildQueued sorts the queue, drops duplicates
 * and runs a LayoutPass on each root, while RebuildNow runs one directly. A pass finishes the
 * widths before it starts the heights. The queue and the root being rebuilt are shared state,
 * which is how changes made during a pass are told apart from new work.
 */
#include "Engine/UI/Layout/Layout.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Layout/SizeFitter.h"
#include "Engine/UI/Snapshot.h"

#include <algorithm>

inline namespace Engine {

namespace {

// Bounds the work when layouts keep dirtying each other; what is left stays queued for the next
// call.
constexpr int maxRounds = 8;

struct QueuedRoot {
    int depth;
    Handle<SceneObject> object;

    bool operator==(const QueuedRoot&) const = default;
    bool operator<(const QueuedRoot& other) const {
        // Shallower roots come first. Ties are ordered by object so that duplicates end up side by
        // side for std::unique.
        return depth != other.depth ? depth < other.depth : object < other.object;
    }
};

struct LayoutState {
    std::vector<QueuedRoot> queued;
    std::vector<QueuedRoot> rebuilding;
    const SceneObject* currentRoot = nullptr;
};

/// The answer that holds among those of an object's layout elements.
struct Answer {
    float value = 0;
    int priority = INT_MIN;

    void Consider(float offer, int offerPriority) {
        // A negative offer is skipped whatever its priority. Offers of 50 and 80 at priority 0 and
        // then 30 at priority 1 leave 30; without the last, 80 would hold.
        if (offer >= 0 && offerPriority >= priority) {
            value = offerPriority > priority ? offer : std::max(value, offer);
            priority = offerPriority;
        }
    }
};

/// One rebuild of a tree.
class LayoutPass {
public:
    /// Below an object without a group, layouts are independent of this one. `isDeep` takes them
    /// in all the same.
    explicit LayoutPass(bool isDeep) : isDeep(isDeep) {}

    void Run(const SceneObject& root) const {
        auto& current = Immortal<LayoutState>().currentRoot;
        // Passes can nest, so the outer root is put back on leaving, also when an exception ends
        // the pass.
        const ScopeExit restore([&, outer = std::exchange(current, &root)] { current = outer; });
        for (const int axis : {0, 1}) {
            Measure(root, axis);
            Arrange(root, axis);
        }
    }

private:
    // Fitters act on the way up, so that a group sees the size that its child ends with.
    void Measure(const SceneObject& object, int axis) const {
        LayoutGroup* const group = FindEnabled<LayoutGroup>(object);
        if (group || isDeep) {
            VisitChildren(object, axis, &LayoutPass::Measure);
        }
        if (group) {
            group->Measure(axis);
        }
        if (SizeFitter* const fitter = FindEnabled<SizeFitter>(object)) {
            fitter->Fit(axis);
        }
    }

    void Arrange(const SceneObject& object, int axis) const {
        LayoutGroup* const group = FindEnabled<LayoutGroup>(object);
        // The group goes before its children, since a nested group divides the room that this one
        // has just given its object.
        if (group) {
            group->Arrange(axis);
        }
        if (group || isDeep) {
            VisitChildren(object, axis, &LayoutPass::Arrange);
        }
    }

    void VisitChildren(const SceneObject& object, int axis,
                       void (LayoutPass::*visit)(const SceneObject&, int) const) const {
        // The size is read again at each step, so the index stays in range even if a visit changes
        // the list.
        for (std::size_t i = 0; i < object.GetChildren().size(); ++i) {
            if (const SceneObject& child = *object.GetChildren()[i]; child.IsActiveSelf()) {
                (this->*visit)(child, axis);
            }
        }
    }

    bool isDeep;
};

int GetDepth(const SceneObject& object) {
    return object.GetParent() ? GetDepth(*object.GetParent()) + 1 : 0;
}

} // namespace

LayoutSize Layout::Measure(const RectTransform& rect, int axis) {
    Answer min;
    Answer preferred;
    Answer flexible;
    Snapshot<ILayoutElement>(rect.GetSceneObject()).ForEach([&](ILayoutElement& element) {
        const int priority = element.GetLayoutPriority();
        const bool isWidth = axis == 0;
        min.Consider(isWidth ? element.GetMinWidth() : element.GetMinHeight(), priority);
        preferred.Consider(isWidth ? element.GetPreferredWidth() : element.GetPreferredHeight(),
                           priority);
        flexible.Consider(isWidth ? element.GetFlexibleWidth() : element.GetFlexibleHeight(),
                          priority);
    });
    // A minimum of 50 with a preferred 30 reports 50 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void Layout::MarkDirty(const RectTransform& rect) {
    // Most rectangles take part in no layout: the kinds tell so without reading any component.
    const auto isController = [](const SceneObject& object) {
        return object.HasKind(Component::layoutControllerKind);
    };
    SceneObject* root = &rect.GetSceneObject();
    // A parent's enabled group depends on the sizes of its children, so the climb goes on until a
    // parent has none.
    while (root->GetParent() && isController(*root->GetParent()) &&
           FindEnabled<LayoutGroup>(*root->GetParent())) {
        root = root->GetParent();
    }
    if (!isController(*root)) {
        return;
    }
    auto& state = Immortal<LayoutState>();
    // Only the newest entry is compared, which cheaply catches repeated changes to one layout;
    // RebuildQueued removes other duplicates.
    const bool isQueued = !state.queued.empty() && state.queued.back().object == root;
    // The root being rebuilt is not queued again, because the sizes that its own pass sets would
    // otherwise keep it dirty.
    if (!isQueued && root != state.currentRoot && FindEnabled<LayoutController>(*root)) {
        CanvasUpdate::Start();
        state.queued.push_back({GetDepth(*root), root});
    }
}

void Layout::RebuildNow(const RectTransform& rect) {
    // Runs at once and leaves the queue as it is.
    LayoutPass(true).Run(rect.GetSceneObject());
}

void Layout::RebuildQueued() {
    auto& state = Immortal<LayoutState>();
    for (int round = 0; round < maxRounds && !state.currentRoot && !state.queued.empty(); ++round) {
        std::vector<QueuedRoot>& roots = state.rebuilding;
        roots.clear();
        // Marks made during this round go into the emptied queue and wait for the next round.
        // Swapping also lets both vectors keep their storage.
        std::swap(roots, state.queued);
        // Outer layouts run first because they can change the size that inner ones must work with.
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        for (const QueuedRoot& root : roots) {
            // The object may have been destroyed since it was queued.
            if (root.object) {
                Log::Guard([&] { LayoutPass(false).Run(*root.object); });
            }
        }
    }
}

} // namespace Engine
