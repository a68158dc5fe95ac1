#include "Core.Runtime/Map/SortMgr.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Map/CameraViewerRect.h"
#include "Core.Runtime/Map/SortMark.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// A kind of object that gets a mark: its path holds one of `parts`, and not `unless`.
struct PathRule {
    std::vector<std::string_view> parts;
    bool isStatic;
    Vector2 pivotOffset;
    std::string_view unless = {};
    /// Only on an object that has no mark yet.
    bool onlyFirst = false;

    bool Matches(std::string_view path, const SceneObject& object) const {
        const auto holds = [&](std::string_view part) {
            return path.find(part) != std::string_view::npos;
        };
        return std::ranges::any_of(parts, holds) && !(!unless.empty() && holds(unless)) &&
               !(onlyFirst && object.GetComponent<SortMark>());
    }
};

/// The first that matches wins.
const std::vector<PathRule>& PathRules() {
    static const std::vector<PathRule> rules{
        {{"Role/"}, false, {0, 0}, "Footprint"},
        {{"Scene/Tree"}, true, {1, 1}, {}, true},
        {{"Scene/Decorations/Tree"}, true, {0, 0.3f}},
        {{"Scene/Decorations/Road"}, true, {0, -4}},
        {{"Scene/Decorations/Streetlight", "BuildingStateUI", "City_Peasant_smoke",
          "Scene/Decorations/Stone", "Alliance_Castle_a_01"},
         true,
         {0, 0}},
        {{"City/Goods"}, false, {1, 1}},
        {{"Scene/Building/City_Build", "Shrine_HolyTree"}, true, {0, 0.5f}},
        {{"Scene/Building/"}, true, {0, -0.2f}},
    };
    return rules;
}

/// Where the camera's view meets the ground, widened a little; zero without a camera.
Rect ViewOnGround(const Handle<Camera>& camera) {
    if (!camera) {
        return {};
    }
    const Transform& eye = camera->GetTransform();
    const Vector3 p = eye.GetPosition();
    const float k = camera->GetAspect();
    const float distance = p.y / std::cos(ToRadians(eye.GetEulerAngles().x));
    const Vector3 centre = p + eye.GetForward() * distance;
    const float w = distance * std::tan(ToRadians(camera->fieldOfView * 0.5f * k));
    const Vector3 right = eye.GetRight() * w;
    const Vector3 up = eye.GetUp() * (w / k);
    const std::array<Vector3, 4> toCorners{
        (centre + right + up - p).Normalized(), (centre - right + up - p).Normalized(),
        (centre + right - up - p).Normalized(), (centre - right - up - p).Normalized()};
    const float t0 = -p.y / toCorners[0].y;
    const Vector3 p0 = p + toCorners[0] * t0;
    const Vector3 p1 = p + toCorners[1] * t0;
    const Vector3 p2 = p + toCorners[2] * (-p.y / toCorners[2].y);
    const float across = Vector3::Distance(p0, p1);
    const float depth = Vector3::Distance(p0, p2);
    return {p1.x - 0.5f, p1.z - depth - 1, across + 0.5f, depth + 1};
}

} // namespace

Ref<SortMgr> SortMgr::Get() {
    struct Slot {
        Ref<SortMgr> instance;
    };
    Ref<SortMgr>& instance = Immortal<Slot>().instance;
    if (!instance) {
        instance = MakeRef<SortMgr>();
        instance->Init();
    }
    return instance;
}

void SortMgr::Init() {
    if (!GameClient::DynamicSortOrder() || isInit) {
        return;
    }
    ResourceHelper::GetInstance()->RegistCreateGameObjectListener(
        {this, &SortMgr::OnCreateGameObject});
    {
        const std::scoped_lock hold(lock);
        rootStaticTree = std::make_unique<QuadTree>(mapRect);
        rootDynamicTree = std::make_unique<QuadTree>(mapRect);
        isInit = true;
    }
    if (const Handle<SceneObject> host = SceneObject::Find("GameMain")) {
        host->AddComponent<CameraViewerRect>();
    }
}

void SortMgr::OnCreateGameObject(std::string path, Handle<SceneObject> instance) {
    if (!instance) {
        return;
    }
    for (const PathRule& rule : PathRules()) {
        if (rule.Matches(path, *instance)) {
            SortMark& mark = *instance->AddComponent<SortMark>();
            mark.isStatic = rule.isStatic;
            mark.pivotOffset = rule.pivotOffset;
            mark.Init();
            return;
        }
    }
}

// ---- Nodes, on the main thread

std::shared_ptr<SortNode> SortMgr::AddStaticNode(SortMark& mark) {
    return AddNode(mark, true);
}

std::shared_ptr<SortNode> SortMgr::AddDynamicNode(SortMark& mark) {
    return AddNode(mark, false);
}

std::shared_ptr<SortNode> SortMgr::AddNode(SortMark& mark, bool isStatic) {
    if (!isInit) {
        return nullptr;
    }
    const auto node = std::make_shared<SortNode>(mark.rect, mark.originOrder, isStatic);
    {
        const std::scoped_lock hold(lock);
        (isStatic ? rootStaticTree : rootDynamicTree)->AddSortNode(*node);
        if (!isStatic) {
            dynamicSortNode.push_back(node.get());
        }
        sortNodeDict.emplace(node->id, node);
    }
    mark.sortNodeId = node->id;
    mark.isStatic = isStatic;
    return node;
}

void SortMgr::RemoveSortNode(const std::string& id) {
    const auto found = sortNodeDict.find(id);
    if (found == sortNodeDict.end()) {
        return;
    }
    const std::scoped_lock hold(lock);
    SortNode& node = *found->second;
    node.attached = false;
    node.RemoveAllParentTree();
    if (!node.isStatic) {
        dynamicSortNode.erase(std::ranges::find(dynamicSortNode, &node));
    }
    sortNodeDict.erase(found);
}

void SortMgr::MoveNode(SortNode& node, const Rect& rect) {
    if (node.attached) {
        const std::scoped_lock hold(lock);
        node.markRect = rect;
    }
}

void SortMgr::AddDirtySortNode(const std::string& id) {
    if (FindNode(id)) {
        const std::scoped_lock hold(lock);
        dirtySortNode.push_back(id);
    }
}

SortNode* SortMgr::FindNode(const std::string& id) const {
    const auto found = sortNodeDict.find(id);
    return found == sortNodeDict.end() ? nullptr : found->second.get();
}

int SortMgr::GetNewOrder(const std::string& id) const {
    const SortNode* node = FindNode(id);
    return node ? node->newOrder.load(std::memory_order_relaxed) : 0;
}

// ---- The frame's step

void SortMgr::Update() {
    if (!isInit) {
        return;
    }
    if (!isSorting) {
        {
            const std::scoped_lock hold(lock);
            viweRect = ViewOnGround(mainCamera);
        }
        // Not under `lock`: the worker holds its queue's lock while it runs a pass, which waits
        // for ours.
        isSorting = true;
        Sched::Instance()->AsyncCall([self = Ref<SortMgr>(this)] { self->Sort(); });
    }
    if (!mainCamera) {
        if (const Handle<SceneObject> found = SceneObject::Find("Main Camera")) {
            mainCamera = found->GetComponent<Camera>();
        }
    }
}

void SortMgr::Close() {
    const std::scoped_lock hold(lock);
    isInit = false;
    dynamicSortNode.clear();
    dirtySortNode.clear();
    sortOverLap.clear();
    inView.clear();
    for (const auto& [id, node] : sortNodeDict) {
        node->attached = false;
    }
    sortNodeDict.clear();
    rootStaticTree = nullptr;
    rootDynamicTree = nullptr;
}

// ---- The pass, on the worker

void SortMgr::Sort() {
    // However the pass ends; what it throws, the worker logs.
    const ScopeExit done([this] { isSorting = false; });
    const std::scoped_lock hold(lock);
    if (!isInit) {
        return;
    }
    RefreshDynamic();
    RefreshDirty();
    if (loopIndex == 0) {
        OrderPass();
    }
}

void SortMgr::RefreshDynamic() {
    while (loopIndex < nextLoopIndex) {
        if (loopIndex >= dynamicSortNode.size()) {
            loopIndex = nextLoopIndex = 0;
            break;
        }
        SortNode& node = *dynamicSortNode[loopIndex++];
        if (node.UpdateRect(node.markRect, *rootDynamicTree)) {
            rootDynamicTree->AddSortNode(node);
        }
    }
    nextLoopIndex += refreshedPerPass;
}

void SortMgr::RefreshDirty() {
    for (; !dirtySortNode.empty(); dirtySortNode.pop_front()) {
        if (SortNode* node = FindNode(dirtySortNode.front());
            node && node->UpdateRect(node->markRect, *rootStaticTree)) {
            rootStaticTree->AddSortNode(*node);
        }
    }
}

void SortMgr::OrderPass() {
    inView.clear();
    rootStaticTree->GetOverlapNode(viweRect, inView);
    rootDynamicTree->GetOverlapNode(viweRect, inView);
    for (std::vector<SortNode*>& nodes : sortOverLap) {
        nodes.clear();
    }
    topOrder = static_cast<int>(inView.size());
    const float total = static_cast<float>(inView.size());
    const float y0 = viweRect.y;
    const float y1 = viweRect.GetYMax();
    for (SortNode* node : inView) {
        node->order =
            static_cast<int>(total) - TruncateToInt((node->rect.y - y0) / (y1 - y0) * total);
        Place(node);
    }
    // Only settled orders reach the main thread.
    for (SortNode* node : inView) {
        node->newOrder.store(node->order, std::memory_order_relaxed);
        node->NoteOrdered();
    }
}

void SortMgr::Place(SortNode* node) {
    // Orders only fall, so this ends.
    for (;;) {
        const auto index = static_cast<std::size_t>(topOrder - node->order);
        if (index >= sortOverLap.size()) {
            sortOverLap.resize(index + 1);
        }
        std::vector<SortNode*>& nodes = sortOverLap[index];
        const auto other = std::ranges::find_if(
            nodes, [&](const SortNode* placed) { return placed->rect.Overlaps(node->rect); });
        if (other == nodes.end()) {
            nodes.push_back(node);
            return;
        }
        SortNode* const placed = *other;
        if (placed->rect.y < node->rect.y) {
            // Further back than the one in its place: one lower.
            node->order = placed->order - 1;
            continue;
        }
        placed->order = node->order - 1;
        nodes.erase(other);
        nodes.push_back(node);
        node = placed;
    }
}
