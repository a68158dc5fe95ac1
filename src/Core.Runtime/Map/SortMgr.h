#pragma once

#include "Core.Runtime/Map/SortNode.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/LifeTie.h"
#include "Engine/Base/Ref.h"
#include "Engine/Math/Rect.h"

#include <atomic>
#include <memory>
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
/// Works only while the game setting `DynamicSortOrder` is on when a mark starts, and until the
/// `CameraViewerRect` that drives it ends; the next mark that starts then starts it again.
/// Meanwhile every call does nothing and every order is 0.
///
/// Main thread, but for the passes. The trees and the nodes' rectangles belong to the passes: the
/// main thread hands its registrations, removals and moves over to them without waiting, and
/// reads the orders without a lock. So a frame never waits for a pass under way.
class SortMgr final : public RefCounted {
public:
    /// The square that both trees cover.
    static constexpr Rect mapRect{0, 0, 5120, 5120};
    /// Dynamic nodes refreshed by a pass at most.
    static constexpr int refreshedPerPass = 1000;

    /// The first call makes the manager and starts it, if the setting is on: from then on objects
    /// that the resource loader makes get marks by their paths, and a `CameraViewerRect` on
    /// "GameMain" drives the passes. The manager lasts for the whole run, so a caller need not
    /// count a reference to it.
    static const Ref<SortMgr>& Get();

    /// Each gives the new node, and sets its id as the mark's `sortNodeId` with its kind; none
    /// while not started. A registration after sorting ended starts it again. The node starts at
    /// the mark's rectangle and order. The manager lets go of it when it is removed, or when
    /// sorting ends: it is `attached` until then.
    std::shared_ptr<SortNode> AddStaticNode(SortMark& mark);
    std::shared_ptr<SortNode> AddDynamicNode(SortMark& mark);
    /// Nothing for an id that has no node.
    void RemoveSortNode(const std::string& id);
    /// The mark's new rectangle, which the next refresh of the node takes.
    void MoveNode(SortNode& node, const Rect& rect);
    /// The next pass takes the static node's rectangle again.
    void AddDirtySortNode(const std::string& id);

    /// The order that the last pass gave the node; 0 before, and for an id that has no node.
    int GetNewOrder(const std::string& id) const;
    /// None for an id that has no node. Valid until it is removed.
    SortNode* FindNode(const std::string& id) const;

    /// The late per-frame step: queues a pass unless one is queued or running.
    void Update();
    /// Ends sorting, without waiting for a pass that may be under way: that one finishes on
    /// nodes that no mark reads any more.
    void Close();

    /// A pass over the nodes as they stand, on the calling thread; `Update` queues them on the
    /// worker.
    void Sort();

private:
    struct Change;
    class Board;

    void Init();
    std::shared_ptr<SortNode> AddNode(SortMark& mark, bool isStatic);
    /// Makes the change at once while no pass is queued or running, and leaves it to the next pass
    /// otherwise.
    void HandOver(Change change);
    void OnCreateGameObject(std::string path, Handle<SceneObject> instance);

    bool isInit = false;
    /// A pass is queued or running. Set by the main thread, cleared by the pass when it has let go
    /// of its board's lock.
    std::atomic<bool> isSorting = false;

    /// What the passes work on, while sorting runs.
    Ref<Board> board;
    /// The main thread's.
    std::unordered_map<std::string, std::shared_ptr<SortNode>> sortNodeDict;
    Handle<Camera> mainCamera;
    /// Ends sorting with the component that drives it.
    LifeTie viewerTie;
};
