/*
 * Copies a scene object tree in three steps: it builds a twin for each object and component,
 * copies the fields from each original to its twin, then places the result. Fields wait until the
 * whole structure stands, because a reference may point to any part of the tree and its twin must
 * already be in the map. `TreeCopy` holds the pairs and the map for one run, and both entry points
 * differ only in whose twin they ask for.
 */
#include "Engine/Scene/Instantiate.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

/// One run of `Instantiate`. The copy is built among the templates, where nothing wakes.
class TreeCopy {
public:
    /// Returns the copy of `wanted`, which is `root` or one of its components.
    Handle<Object> Run(const SceneObject& root, const Object& wanted, const Placement& where) {
        const Handle<SceneObject> copy = SceneObject::Create({}, Scene::Templates());
        try {
            CopyStructure(root, *copy);
            for (const auto& [from, to] : pairs) {
                from->GetType().Copy(*to, *from, copies);
            }
            Place(*copy, root.GetTransform(), where);
        } catch (const std::exception&) {
            // Without this, a copy that fails halfway would stay among the templates.
            Object::DestroyImmediate(copy);
            throw;
        }
        return copies.Find(&wanted);
    }

private:
    void CopyStructure(const SceneObject& from, SceneObject& to) {
        Pair(from, to);
        Pair(from.GetTransform(), *to.AddComponent(from.GetTransform().GetType()));
        // The first component is the transform, which is paired above; the others follow in their
        // original order.
        for (const Ref<Component>& component : from.GetAllComponents().subspan(1)) {
            const Ref<Component> twin = component->GetType().Create().As<Component>();
            to.Attach(twin);
            Pair(*component, *twin);
        }
        for (const SceneObject* child : from.GetChildren()) {
            SceneObject& twin = *SceneObject::Create({}, Scene::Templates());
            twin.SetParent(&to, false);
            CopyStructure(*child, twin);
        }
    }

    // The vector gives the field pass its order, parents before children; the map answers which
    // twin belongs to an original.
    void Pair(const Object& from, Object& to) {
        pairs.emplace_back(&from, &to);
        copies.Add(from, to);
    }

    static void Place(SceneObject& copy, const Transform& original, const Placement& where) {
        // Held inactive on the way, so that it wakes where it belongs.
        const bool active = std::exchange(copy.activeSelf, false);
        Transform& transform = copy.GetTransform();
        // The copy has no parent yet, so world values can be written as local ones, and
        // `SetParent` then converts them. With plain offsets, an original at local x 2 under a
        // parent at x 3 gives the copy x 5, which becomes local x 4 under a new parent at x 1.
        if (where.keepWorldPose) {
            transform.SetLocalPosition(original.GetPosition());
            transform.SetLocalRotation(original.GetRotation());
            transform.SetLocalScale(original.GetLossyScale());
        }
        if (where.parent) {
            transform.SetParent(where.parent, where.keepWorldPose);
        } else {
            Scene::Active().Adopt(std::array{&copy});
        }
        // Set after the parent, because these are world values that a later change of parent could
        // shift.
        if (where.position) {
            transform.SetPosition(*where.position);
        }
        if (where.rotation) {
            transform.SetRotation(*where.rotation);
        }
        copy.SetActive(active);
    }

    std::vector<std::pair<const Object*, Object*>> pairs;
    CopyMap copies;
};

Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Placement& where) {
    return TreeCopy().Run(*original, *original, where).As<SceneObject>();
}

Handle<Component> InstantiateComponent(const Component& original, const Placement& where) {
    return TreeCopy().Run(original.GetSceneObject(), original, where).As<Component>();
}

} // namespace Engine
