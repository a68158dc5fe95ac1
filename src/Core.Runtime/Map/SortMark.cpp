/*
 * Keeps one sorter node in step with an object's renderers. Enabling registers the node and
 * disabling removes it. Each frame the ground rectangle is worked out again, a change is handed to
 * the sorter, and the order of the latest pass is written to the renderers. The sorter can drop
 * the node by itself, so the mark checks that it is still attached before using it.
 */
#include "Core.Runtime/Map/SortMark.h"

#include "Core.Runtime/Map/SortMgr.h"
#include "Core.Runtime/Map/SortNode.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <utility>

DEFINE_TYPE(SortMark) {
    table.Field<&SortMark::com>("com")
        .Field<&SortMark::isStatic>("isStatic")
        .Field<&SortMark::pivotOffset>("pivotOffset")
        .Field<&SortMark::rect>("rect")
        .Field<&SortMark::originOrder>("originOrder")
        .Field<&SortMark::sortOffset>("sortOffset")
        .Field<&SortMark::color>("color");
}

void SortMark::Init() {
    com = GetComponentsInChildren<Renderer>();
    if (const Renderer* first = FirstRenderer()) {
        rect = GroundRect(*first);
        originOrder = first->sortingOrder;
    }
}

// The value lasts until the next `Update`, which works the rectangle out again while a renderer
// lives.
void SortMark::SetRect(const Rect& value) {
    rect = value;
    if (SortNode* own = OwnNode()) {
        SortMgr::Get()->MoveNode(*own, rect);
    }
}

// The mark's pointer outlives the registration: the sorter clears `attached` when it closes or
// when the node is removed by id.
SortNode* SortMark::OwnNode() const {
    return node && node->attached ? node.get() : nullptr;
}

Renderer* SortMark::FirstRenderer() const {
    for (const Handle<Renderer>& renderer : com) {
        if (renderer) {
            return renderer.Get();
        }
    }
    return nullptr;
}

Rect SortMark::GroundRect(const Renderer& first) const {
    const Vector3 size = first.GetBounds().size;
    const Vector3 position = GetTransform().GetPosition();
    // Half the depth. With a height of 4, a `pivotOffset.y` of 0.5 and the object at x 10, z 20, h
    // is 1.42; a width of 2 then gives {9, 18.58, 2, 2.84}.
    const float h = size.y * 0.71f * pivotOffset.y;
    return {position.x - size.x / 2, position.z - h, size.x, 2 * h};
}

void SortMark::Start() {
    if (!isInit) {
        Register();
        isInit = true;
    }
}

void SortMark::OnEnable() {
    // The first registration is left to `Start`, because `SortMgr` sets `isStatic` and the
    // rectangle only after it has added the component.
    if (isInit) {
        Register();
    }
}

void SortMark::OnDisable() {
    Unregister();
}

// On a large map what a mark reads lies beyond the processor's caches, in a dozen blocks that
// point to one another: one link of the chain at each stage.
void SortMark::PrefetchStep(int stage) const {
    // Each stage follows pointers that the one before it fetched, so the stages count down from 3
    // to 0.
    if (stage == 3) {
        PrefetchWhole(this);
    } else if (stage == 2) {
        __builtin_prefetch(com.data());
        __builtin_prefetch(sortNodeId.data());
        PrefetchWhole(node.get());
        PrefetchWhole(&GetSceneObject());
    } else if (stage == 1) {
        if (!com.empty()) {
            com.front().Prefetch();
        }
        if (node) {
            __builtin_prefetch(node->id.data());
        }
        const SceneObject& object = GetSceneObject();
        PrefetchWhole(&object.GetTransform());
        __builtin_prefetch(object.GetAllComponents().data());
    } else {
        for (const Ref<Component>& component : GetSceneObject().GetAllComponents()) {
            PrefetchWhole(static_cast<const Component*>(component.Get()));
        }
        // The order that the mark writes lies further on in its first renderer.
        if (const Renderer* first = com.empty() ? nullptr : com.front().Get()) {
            __builtin_prefetch(&first->sortingOrder, 1);
        }
    }
}

void SortMark::Register() {
    SortMgr& sorter = *SortMgr::Get();
    // Null while sorting is off; the mark then has no node, and `sortNodeId` stays as it was.
    node = isStatic ? sorter.AddStaticNode(*this) : sorter.AddDynamicNode(*this);
}

void SortMark::Unregister() {
    // Clearing `node` first makes a second call harmless. The node's own id is used because a
    // script may have rewritten `sortNodeId`.
    if (const std::shared_ptr<SortNode> own = std::exchange(node, nullptr); own && own->attached) {
        SortMgr::Get()->RemoveSortNode(own->id);
    }
}

void SortMark::Update() {
    const Renderer* first = FirstRenderer();
    if (!first) {
        // Nothing here registers the mark again; that takes another `OnEnable`.
        Unregister();
        return;
    }
    SortMgr& sorter = *SortMgr::Get();
    SortNode* own = OwnNode();
    const Rect was = std::exchange(rect, GroundRect(*first));
    if (own && rect != was) {
        // Before the node is marked dirty below: a pass may take the waiting changes between the
        // two calls, and would then refresh the node from its old rectangle.
        sorter.MoveNode(*own, rect);
    }
    if (own && own->TakeOrdered()) {
        color = Color::Blue();
    }
    if (isStatic && (rect.x != was.x || rect.y != was.y)) {
        // The renderers keep their order until the pass has seen the move.
        sorter.AddDirtySortNode(sortNodeId);
        return;
    }
    // Its own node, unless a script has named another.
    const int order = (own && own->id == sortNodeId ? own->newOrder.load(std::memory_order_relaxed)
                                                    : sorter.GetNewOrder(sortNodeId)) +
                      sortOffset;
    // An order of 7 with a `sortOffset` of 2 writes 9 to every living renderer. An id without a
    // node gives order 0, so `sortOffset` alone is written.
    for (const Handle<Renderer>& renderer : com) {
        if (renderer) {
            renderer->sortingOrder = order;
        }
    }
}
