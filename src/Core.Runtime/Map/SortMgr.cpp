#include "Core.Runtime/Map/SortMgr.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Map/CameraViewerRect.h"
#include "Core.Runtime/Map/QuadTree.h"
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
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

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

/// A change of the main thread's to what the passes hold. An added, removed or dirty node comes
/// with a hold on it, which keeps it until a pass has taken it out of the trees; a moved one is
/// held already, by the board or by its addition among the same changes.
struct SortMgr::Change {
    enum class Kind { add, remove, move, dirty };

    Kind kind;
    SortNode* node;
    std::shared_ptr<SortNode> hold = nullptr;
    /// Of a move.
    Rect rect = {};
};

/// What the passes work on: the two trees, the nodes they hold, and the changes that the main
/// thread has made since the last pass began. A pass holds the board that it began on, so that
/// ending sorting never waits for one under way.
///
/// A pass holds `lock` from start to end, and takes the changes waiting in `mail` as it begins.
/// The main thread takes `lock` only while no pass is queued or running, and so never waits for
/// it; while one is, it leaves its changes in `mail`, whose own lock nothing holds for longer than
/// it takes to add a change or to take them all.
class SortMgr::Board final : public RefCounted {
public:
    ~Board() override {
        // Nodes that marks still hold must not name the cells of trees that are gone.
        for (const auto& [node, hold] : held) {
            hold->parentTrees.clear();
        }
    }

    /// Main thread, while a pass is queued or running. Of the moves of one node that wait, only
    /// the latest rectangle is kept.
    void Mail(Change change) {
        const std::scoped_lock holdMail(mailLock);
        if (change.kind == Change::Kind::move) {
            SortNode& node = *change.node;
            if (node.mailRound == mailRound) {
                mail[node.mailIndex].rect = change.rect;
                return;
            }
            node.mailRound = mailRound;
            node.mailIndex = mail.size();
        }
        mail.push_back(std::move(change));
    }

    /// Under `lock`: makes the changes that waited, in the order they came, and then `change`.
    void Apply(const Change& change) {
        TakeMail();
        Make(change);
    }

    /// Under `lock`.
    void Pass() {
        TakeMail();
        RefreshDynamic();
        RefreshDirty();
        if (loopIndex == 0) {
            OrderPass();
        }
    }

    std::mutex lock;
    /// Written by the main thread between passes.
    Rect viweRect;

private:
    void TakeMail();
    void Make(const Change& change);

    // The pass's steps.
    void RefreshDynamic();
    void RefreshDirty();
    void OrderPass();
    void Place(SortNode* node);

    QuadTree rootStaticTree{mapRect};
    QuadTree rootDynamicTree{mapRect};
    /// Every node in the trees, by its address.
    std::unordered_map<const SortNode*, std::shared_ptr<SortNode>> held;
    /// In registration order.
    std::vector<SortNode*> dynamicSortNode;
    std::deque<std::shared_ptr<SortNode>> dirtySortNode;
    /// The nodes of each order in the pass, the list of order o at `topOrder - o`: orders run from
    /// the number in view down, below 1 where overlaps push them. The lists are emptied at the
    /// start of the next pass, and kept for it.
    std::vector<std::vector<SortNode*>> sortOverLap;
    int topOrder = 0;
    /// The nodes in view, of the pass.
    std::vector<SortNode*> inView;
    /// The window over `dynamicSortNode` that the next pass refreshes.
    std::size_t loopIndex = 0;
    std::size_t nextLoopIndex = refreshedPerPass;

    std::mutex mailLock;
    std::vector<Change> mail;
    /// Counts the takings of `mail`, so that a node can tell whether its move still waits.
    std::uint64_t mailRound = 1;
    /// What `TakeMail` took last, kept for its capacity.
    std::vector<Change> taken;
};

void SortMgr::Board::TakeMail() {
    {
        const std::scoped_lock holdMail(mailLock);
        if (mail.empty()) {
            return;
        }
        std::swap(taken, mail);
        ++mailRound;
    }
    for (const Change& change : taken) {
        Make(change);
    }
    taken.clear();
}

void SortMgr::Board::Make(const Change& change) {
    SortNode& node = *change.node;
    switch (change.kind) {
    case Change::Kind::add:
        (node.isStatic ? rootStaticTree : rootDynamicTree).AddSortNode(node);
        if (!node.isStatic) {
            dynamicSortNode.push_back(&node);
        }
        held.emplace(&node, change.hold);
        break;
    case Change::Kind::remove:
        node.RemoveAllParentTree();
        if (!node.isStatic) {
            dynamicSortNode.erase(std::ranges::find(dynamicSortNode, &node));
        }
        held.erase(&node);
        break;
    case Change::Kind::move: node.markRect = change.rect; break;
    case Change::Kind::dirty: dirtySortNode.push_back(change.hold); break;
    }
}

void SortMgr::Board::RefreshDynamic() {
    while (loopIndex < nextLoopIndex) {
        if (loopIndex >= dynamicSortNode.size()) {
            loopIndex = nextLoopIndex = 0;
            break;
        }
        SortNode& node = *dynamicSortNode[loopIndex++];
        if (node.UpdateRect(node.markRect, rootDynamicTree)) {
            rootDynamicTree.AddSortNode(node);
        }
    }
    nextLoopIndex += refreshedPerPass;
}

void SortMgr::Board::RefreshDirty() {
    for (; !dirtySortNode.empty(); dirtySortNode.pop_front()) {
        SortNode& node = *dirtySortNode.front();
        // It may have been removed after it was queued.
        if (held.contains(&node) && node.UpdateRect(node.markRect, rootStaticTree)) {
            rootStaticTree.AddSortNode(node);
        }
    }
}

void SortMgr::Board::OrderPass() {
    inView.clear();
    rootStaticTree.GetOverlapNode(viweRect, inView);
    rootDynamicTree.GetOverlapNode(viweRect, inView);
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

void SortMgr::Board::Place(SortNode* node) {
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

// ---- Starting and ending, on the main thread

const Ref<SortMgr>& SortMgr::Get() {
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
    if (isInit || !GameClient::DynamicSortOrder()) {
        return;
    }
    ResourceHelper::GetInstance()->RegistCreateGameObjectListener(
        {this, &SortMgr::OnCreateGameObject});
    board = MakeRef<Board>();
    isInit = true;
    if (const Handle<SceneObject> host = SceneObject::Find("GameMain")) {
        Handle<CameraViewerRect> viewer = host->GetComponent<CameraViewerRect>();
        if (!viewer) {
            viewer = host->AddComponent<CameraViewerRect>();
        }
        viewerTie = LifeTie(viewer, {this, &SortMgr::Close});
    }
}

void SortMgr::Close() {
    if (!isInit) {
        return;
    }
    isInit = false;
    viewerTie.Untie();
    ResourceHelper::GetInstance()->UnRegistCreateGameObjectListener(
        {this, &SortMgr::OnCreateGameObject});
    for (const auto& [id, node] : sortNodeDict) {
        node->attached = false;
    }
    sortNodeDict.clear();
    // A pass under way keeps its board until it ends.
    board = nullptr;
}

void SortMgr::OnCreateGameObject(std::string path, Handle<SceneObject> instance) {
    // A load under way may still call a listener that sorting's end has taken out.
    if (!isInit || !instance) {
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
    Init();
    if (!isInit) {
        return nullptr;
    }
    const auto node = std::make_shared<SortNode>(mark.rect, mark.originOrder, isStatic);
    sortNodeDict.emplace(node->id, node);
    HandOver({Change::Kind::add, node.get(), node});
    mark.sortNodeId = node->id;
    mark.isStatic = isStatic;
    return node;
}

void SortMgr::RemoveSortNode(const std::string& id) {
    const auto found = sortNodeDict.find(id);
    if (found == sortNodeDict.end()) {
        return;
    }
    const std::shared_ptr<SortNode> node = std::move(found->second);
    sortNodeDict.erase(found);
    node->attached = false;
    HandOver({Change::Kind::remove, node.get(), node});
}

void SortMgr::MoveNode(SortNode& node, const Rect& rect) {
    if (node.attached) {
        HandOver({Change::Kind::move, &node, nullptr, rect});
    }
}

void SortMgr::AddDirtySortNode(const std::string& id) {
    if (const auto found = sortNodeDict.find(id); found != sortNodeDict.end()) {
        HandOver({Change::Kind::dirty, found->second.get(), found->second});
    }
}

void SortMgr::HandOver(Change change) {
    if (isSorting.load(std::memory_order_acquire)) {
        board->Mail(std::move(change));
        return;
    }
    // No pass is queued or running, so the lock is free.
    const std::scoped_lock hold(board->lock);
    board->Apply(change);
}

SortNode* SortMgr::FindNode(const std::string& id) const {
    const auto found = sortNodeDict.find(id);
    return found == sortNodeDict.end() ? nullptr : found->second.get();
}

int SortMgr::GetNewOrder(const std::string& id) const {
    const SortNode* node = FindNode(id);
    return node ? node->newOrder.load(std::memory_order_relaxed) : 0;
}

// ---- The passes

void SortMgr::Update() {
    if (!isInit) {
        return;
    }
    if (!isSorting.load(std::memory_order_acquire)) {
        {
            const std::scoped_lock hold(board->lock);
            board->viweRect = ViewOnGround(mainCamera);
        }
        // Not under the board's lock: the worker holds its queue's lock while it runs a pass,
        // which takes ours.
        isSorting.store(true, std::memory_order_relaxed);
        Sched::Instance()->AsyncCall([self = Ref<SortMgr>(this), passing = board] {
            // However the pass ends (what it throws, the worker logs), and after the lock.
            const ScopeExit done([&] { self->isSorting.store(false, std::memory_order_release); });
            const std::scoped_lock hold(passing->lock);
            passing->Pass();
        });
    }
    if (!mainCamera) {
        if (const Handle<SceneObject> found = SceneObject::Find("Main Camera")) {
            mainCamera = found->GetComponent<Camera>();
        }
    }
}

void SortMgr::Sort() {
    if (board) {
        const std::scoped_lock hold(board->lock);
        board->Pass();
    }
}
