#pragma once

#include "Core.Runtime/Map/QuadTree.h"
#include "Core.Runtime/Map/SortNode.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/RefCounted.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

inline namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

class SortMark;

/// Gives the map's objects sorting orders back to front, as the main camera sees them on the
/// ground (y = 0; a rectangle's y is a z). Each `SortMark` has a node here, in the quadtree of
/// static or of dynamic nodes; a pass on the `Sched` worker refreshes the nodes' rectangles and
/// orders those whose corner lies in the view: nearer the view's lower edge is higher.
///
/// Works only while the game setting `DynamicSortOrder` was on when the first mark started, and
/// until `Close`; otherwise every call does nothing and every order is 0. Main thread, but for
/// the pass, which holds `lock` from start to end. The main thread takes it for what it changes of
/// the nodes and the trees, and reads an order without it. `isSorting` says whether a pass is
/// queued or running, so that a frame needs no lock to know.
class SortMgr final : public RefCounted {
public:
    /// The square that both trees cover.
    static constexpr Rect mapRect{0, 0, 5120, 5120};
    /// Dynamic nodes refreshed by a pass at most.
    static constexpr int refreshedPerPass = 1000;

    /// The first call makes the manager and starts it, if the setting is on: from then on objects
    /// that the resource loader makes get marks by their paths, and a `CameraViewerRect` on
    /// "GameMain" drives the passes.
    static Ref<SortMgr> Get();

    /// Each gives the new node, and sets its id as the mark's `sortNodeId` with its kind; none
    /// while not started. The node starts at the mark's rectangle and order. The manager lets go
    /// of it when it is removed, or at `Close`: it is `attached` until then.
    std::shared_ptr<SortNode> AddStaticNode(SortMark& mark);
    std::shared_ptr<SortNode> AddDynamicNode(SortMark& mark);
    /// Nothing for an id that has no node.
    void RemoveSortNode(const std::string& id);
    /// Writes the node's copy of its mark's rectangle, which the next refresh takes.
    void MoveNode(SortNode& node, const Rect& rect);
    /// The next pass takes the static node's rectangle again.
    void AddDirtySortNode(const std::string& id);

    /// The order that the last pass gave the node; 0 before, and for an id that has no node. Does
    /// not wait for a pass.
    int GetNewOrder(const std::string& id) const;
    /// None for an id that has no node. Valid until it is removed.
    SortNode* FindNode(const std::string& id) const;

    /// The late per-frame step: queues a pass unless one is queued or running.
    void Update();
    /// Ends sorting for good, after a pass that may be under way: a queued pass does nothing.
    void Close();

    /// The pass. On the worker: the main thread queues it.
    void Sort();

private:
    void Init();
    std::shared_ptr<SortNode> AddNode(SortMark& mark, bool isStatic);
    void OnCreateGameObject(std::string path, Handle<SceneObject> instance);

    // The pass's steps, under `lock`.
    void RefreshDynamic();
    void RefreshDirty();
    void OrderPass();
    void Place(SortNode* node);

    mutable std::mutex lock;
    /// Written under `lock`, by the main thread alone.
    bool isInit = false;
    std::atomic<bool> isSorting = false;

    std::unique_ptr<QuadTree> rootStaticTree;
    std::unique_ptr<QuadTree> rootDynamicTree;
    /// In registration order.
    std::vector<SortNode*> dynamicSortNode;
    std::deque<std::string> dirtySortNode;
    /// The main thread alone changes it, under `lock`, and so reads it without.
    std::unordered_map<std::string, std::shared_ptr<SortNode>> sortNodeDict;
    /// The nodes of each order in the pass, the list of order o at `topOrder - o`: orders run from
    /// the number in view down, below 1 where overlaps push them. The lists are emptied at the
    /// start of the next pass, and kept for it.
    std::vector<std::vector<SortNode*>> sortOverLap;
    int topOrder = 0;
    /// The nodes in view, of the pass.
    std::vector<SortNode*> inView;

    Handle<Camera> mainCamera;
    Rect viweRect;
    /// The window over `dynamicSortNode` that the next pass refreshes.
    std::size_t loopIndex = 0;
    std::size_t nextLoopIndex = refreshedPerPass;
};
