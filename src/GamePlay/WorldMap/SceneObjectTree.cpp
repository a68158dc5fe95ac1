/*
 * Stores points in a k-d tree over the map plane, world z being the second axis, and searches it
 * for the nearest keys.
 */
#include "GamePlay/WorldMap/SceneObjectTree.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <limits>

SceneObjectTree::SceneObjectTree(int iBucketCapacity) : tree(iBucketCapacity) {}

void SceneObjectTree::AddObject(const Handle<SceneObject>& obj) {
    const Vector3 position = obj->GetTransform().GetPosition();
    tree.Add(position.x, position.z, obj->GetInstanceID());
}

void SceneObjectTree::AddNode(float x, float y, int key) {
    tree.Add(x, y, key);
}

// To search within 5 units, pass 25; 0 finds nothing, as no squared distance is below it.
const Ref<List<int>>& SceneObjectTree::Find(float x, float y, float radiu) {
    // The limit is a squared distance, as the scripts have always passed it.
    const float limit = radiu < 0 ? std::numeric_limits<float>::infinity() : radiu;
    tree.FindNearest(x, y, maxFound, limit, found->items);
    return found;
}
