#include "Core.Runtime/Map/SortMark.h"

#include "Core.Runtime/Map/SortMgr.h"
#include "Core.Runtime/Map/SortNode.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t unplaced = SIZE_MAX;

/// The enabled marks, in the order in which the frame updates them: as in the frame's own list, a
/// mark joins the end as it is enabled and leaves a hole as it is disabled, and the holes close up
/// in order, so that the two keep in step.
struct EnabledMarks {
    std::vector<SortMark*> marks;
    std::size_t holes = 0;
};

EnabledMarks& Enabled() {
    return Immortal<EnabledMarks>();
}

/// Every cache line of the object.
template <class T>
void PrefetchWhole(const T* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t at = 0; at < sizeof(T); at += 64) {
        __builtin_prefetch(bytes + at);
    }
}

} // namespace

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

void SortMark::SetRect(const Rect& value) {
    rect = value;
    if (SortNode* own = OwnNode()) {
        SortMgr::Get()->MoveNode(*own, rect);
    }
}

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
    EnabledMarks& enabled = Enabled();
    place = enabled.marks.size();
    enabled.marks.push_back(this);
    if (isInit) {
        Register();
    }
}

void SortMark::OnDisable() {
    Leave();
    Unregister();
}

void SortMark::Leave() {
    if (place == unplaced) {
        return;
    }
    EnabledMarks& enabled = Enabled();
    enabled.marks[std::exchange(place, unplaced)] = nullptr;
    if (++enabled.holes * 2 > enabled.marks.size()) {
        std::erase(enabled.marks, nullptr);
        for (std::size_t i = 0; i < enabled.marks.size(); ++i) {
            enabled.marks[i]->place = i;
        }
        enabled.holes = 0;
    }
}

// On a large map what a mark reads lies beyond the processor's caches, in a dozen blocks that
// point to one another. So each mark asks for them a few marks ahead, one step of the chain at
// each distance, reading only what the step before brought in.
void SortMark::PrefetchAhead() const {
    if (place == unplaced) {
        return;
    }
    const std::vector<SortMark*>& marks = Enabled().marks;
    const auto ahead = [&](std::size_t distance) -> const SortMark* {
        return place + distance < marks.size() ? marks[place + distance] : nullptr;
    };
    if (const SortMark* far = ahead(8)) {
        PrefetchWhole(far);
    }
    if (const SortMark* mid = ahead(4)) {
        __builtin_prefetch(mid->com.data());
        __builtin_prefetch(mid->sortNodeId.data());
        PrefetchWhole(mid->node.get());
        PrefetchWhole(&mid->GetSceneObject());
    }
    if (const SortMark* near = ahead(2)) {
        if (!near->com.empty()) {
            near->com.front().Prefetch();
        }
        if (near->node) {
            __builtin_prefetch(near->node->id.data());
        }
        const SceneObject& object = near->GetSceneObject();
        PrefetchWhole(&object.GetTransform());
        __builtin_prefetch(object.GetAllComponents().data());
    }
    if (const SortMark* next = ahead(1)) {
        for (const Ref<Component>& component : next->GetSceneObject().GetAllComponents()) {
            PrefetchWhole(static_cast<const Component*>(component.Get()));
        }
        // The order that the mark writes lies further on in its first renderer.
        if (const Renderer* first = next->com.empty() ? nullptr : next->com.front().Get()) {
            __builtin_prefetch(&first->sortingOrder, 1);
        }
    }
}

void SortMark::Register() {
    SortMgr& sorter = *SortMgr::Get();
    node = isStatic ? sorter.AddStaticNode(*this) : sorter.AddDynamicNode(*this);
}

void SortMark::Unregister() {
    if (const std::shared_ptr<SortNode> own = std::exchange(node, nullptr); own && own->attached) {
        SortMgr::Get()->RemoveSortNode(own->id);
    }
}

void SortMark::Update() {
    PrefetchAhead();
    const Renderer* first = FirstRenderer();
    if (!first) {
        Unregister();
        return;
    }
    SortMgr& sorter = *SortMgr::Get();
    SortNode* own = OwnNode();
    const Rect was = std::exchange(rect, GroundRect(*first));
    if (own && rect != was) {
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
    for (const Handle<Renderer>& renderer : com) {
        if (renderer) {
            renderer->sortingOrder = order;
        }
    }
}
