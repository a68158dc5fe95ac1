#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Base/Handle.h"
#include "Engine/Math/KdTree2.h"

inline namespace Engine {
class SceneObject;
}

/// The map positions of scene objects, or any points with a key, and the keys nearest to a point.
/// Scripts add everything first and then ask, as the tree is built again by the first search after
/// an addition. Points cannot be removed. Main thread.
class SceneObjectTree final : public RefCounted {
public:
    /// What one search gives at most.
    static constexpr int maxFound = 100;

    explicit SceneObjectTree(int iBucketCapacity = 24);

    /// The object's world x and z, keyed by its instance id. A null object is a null-reference
    /// error.
    void AddObject(const Handle<SceneObject>& obj);
    void AddNode(float x, float y, int key);

    /// The keys of at most `maxFound` points nearest to (x, y), nearest first, whose squared
    /// distance from it is below `radiu`; a negative `radiu` sets no limit. Every call empties
    /// and fills the same list, and gives it.
    const Ref<List<int>>& Find(float x, float y, float radiu);

private:
    KdTree2 tree;
    Ref<List<int>> found = MakeRef<List<int>>();
};
