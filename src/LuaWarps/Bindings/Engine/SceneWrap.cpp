/*
 * Publishes the scene graph to Lua: objects, components, transforms, scenes and asynchronous
 * operations. SceneObject and Component offer the same component searches, which WithSearches
 * writes once for both by first turning either one into its scene object. Creating and copying run
 * through two helpers, NewSceneObject and Copy, so the published overloads only arrange their
 * arguments. AsyncOperation is declared here and serves as the base of the asset bundle requests.
 */
#include "Engine/Scene/Instantiate.h"
#include "LuaWarps/Bindings/Engine/CoreWraps.h"

namespace {

// Picks the way to copy from the dynamic type of the original, and returns a Variant because the
// result may be an asset, a component or an object.
Variant Copy(Object& original, const Placement& where) {
    // Assets are cloned and have no place in the scene, so `where` is ignored for them.
    if (const auto* const asset = dynamic_cast<const Asset*>(&original)) {
        return asset->Clone();
    }
    if (const auto* const component = dynamic_cast<const Component*>(&original)) {
        // Copying a component takes the placement too, as the copy ends up in the scene.
        return InstantiateComponent(*component, where);
    }
    // The cast is unchecked. It relies on each Object that is neither an Asset nor a Component
    // being a SceneObject, so a new kind of Object needs its own branch above.
    return Instantiate(static_cast<SceneObject&>(original), where);
}

// These two overloads let the shared templates treat an object and a component alike: an object
// stands for itself, and a component for the object it sits on.
SceneObject& SceneObjectOf(SceneObject& object) {
    return object;
}

SceneObject& SceneObjectOf(Component& component) {
    return component.GetSceneObject();
}

using Components = std::vector<Handle<Component>>;

/// A visitor that appends an object's components of `type`, and asks for more.
auto Collecting(const Type& type, Components& found) {
    // Captures `type` and `found` by reference, so both must outlive the visitor. The callers here
    // use it within a single call.
    return [&type, &found](const SceneObject& object) {
        for (const Ref<Component>& component : object.GetAllComponents()) {
            // IsA also accepts derived types, so asking for a base type collects its subclasses.
            if (component->GetType().IsA(type)) {
                found.emplace_back(component);
            }
        }
        // False keeps the walk going; the single-result searches return true to end it.
        return false;
    };
}

/// The members that a scene object and its components share.
template <class T>
Binding::ClassBinder<T> WithSearches(Binding::ClassBinder<T> binder) {
    // Takes the binder and returns it after adding the members, so the caller can go on chaining
    // what belongs to its own class.
    return binder
        .Property("gameObject", [](T& self) -> SceneObject& { return SceneObjectOf(self); })
        .template Property<&T::GetTransform>("transform")
        .Function("GetComponent", Params("type"),
                  [](T& self, const Type& type) { return SceneObjectOf(self).GetComponent(type); })
        .Function("GetComponents", Params("type"),
                  [](T& self, const Type& type) {
                      Components found;
                      // Runs the visitor once, on this object alone, and ignores its answer, since
                      // there is no walk to stop.
                      Collecting(type, found)(SceneObjectOf(self));
                      return found;
                  })
        .Function(
            "GetComponentInChildren", Params("type", "includeInactive"),
            [](T& self, const Type& type, bool includeInactive) {
                Handle<Component> found;
                SceneObjectOf(self).WalkDown(includeInactive, [&](const SceneObject& at) {
                    // Assigns and tests in one step: a component that was found converts to true
                    // and ends the walk, while an empty handle lets it continue. The handle stays
                    // empty if nothing matches.
                    return found = at.GetComponent(type);
                });
                return found;
            },
            Defaults(false))
        .Function(
            "GetComponentsInChildren", Params("type", "includeInactive"),
            [](T& self, const Type& type, bool includeInactive) {
                Components found;
                // Collects from each object visited. Inactive ones are left out unless the script
                // passes true.
                SceneObjectOf(self).WalkDown(includeInactive, Collecting(type, found));
                return found;
            },
            Defaults(false))
        .Function(
            "GetComponentInParent", Params("type", "includeInactive"),
            [](T& self, const Type& type, bool includeInactive) {
                Handle<Component> found;
                // The same search as GetComponentInChildren, but up through the parents; the first
                // match wins.
                SceneObjectOf(self).WalkUp(includeInactive, [&](const SceneObject& at) {
                    return found = at.GetComponent(type);
                });
                return found;
            },
            Defaults(false))
        .Function(
            "SendMessage", Params("method", "argument"),
            [](T& self, std::string_view method, Variant argument) {
                // A script may leave out the argument, which is then null.
                return SceneObjectOf(self).SendMessage(method, argument);
            },
            Defaults(nullptr));
}

Handle<SceneObject> NewSceneObject(std::string name, Handle<Transform> parent) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name));
    // With false, the object keeps its local pose and so takes its place relative to the parent
    // instead of holding its world pose.
    object->GetTransform().SetParent(parent, false);
    return object;
}

void PublishObjects(Module& module) {
    // Both Instantiate forms end in Copy. The call without further arguments falls to the first,
    // whose parameters all have defaults; the second needs at least a position and a rotation.
    // IsAlive takes a pointer rather than a reference, so that a null object can be answered with
    // false instead of being refused.
    module.Class<Object>("Object")
        .Function(
            "Instantiate", Params("parent", "keepWorldPose"),
            [](Object& original, Handle<Transform> parent, bool keepWorldPose) {
                return Copy(original, {parent, keepWorldPose});
            },
            Defaults(nullptr, false))
        .Function(
            "Instantiate", Params("position", "rotation", "parent"),
            [](Object& original, Vector3 position, Quaternion rotation, Handle<Transform> parent) {
                // `keepWorldPose` is fixed to false here, because the script gives the position
                // and rotation itself.
                return Copy(original, {parent, false, position, rotation});
            },
            Defaults(nullptr))
        .Function<&Object::Destroy>("Destroy")
        .Function<&Object::DestroyImmediate>("DestroyImmediate")
        .Function("IsAlive", [](Object* object) { return object != nullptr; })
        .Function<&Object::GetInstanceID>("GetInstanceID")
        .Property<&Object::GetName, &Object::SetName>("name");

    // The constructor's parent may be omitted, which gives an object without one. `activeSelf` has
    // no setter; scripts change it through SetActive. `activeInHierarchy` and `scene` are
    // read-only as well.
    WithSearches(module.Class<SceneObject>("SceneObject"))
        .Constructor(
            [](std::string name, Handle<Transform> parent) {
                return NewSceneObject(std::move(name), parent);
            },
            Params("name", "parent"), Defaults("", nullptr))
        .Function<&SceneObject::Find>("Find", Params("path"))
        .Function<&SceneObject::FindWithTag>("FindWithTag", Params("tag"))
        .Function("AddComponent", Params("type"),
                  [](SceneObject& self, const Type& type) { return self.AddComponent(type); })
        .Function<&SceneObject::SetActive>("SetActive", Params("active"))
        .Function<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
        .Property<&SceneObject::IsActiveSelf>("activeSelf")
        .Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
        .Property<&SceneObject::GetLayer, &SceneObject::SetLayer>("layer")
        .Property<&SceneObject::GetTag, &SceneObject::SetTag>("tag")
        .Property<&SceneObject::GetScene>("scene");

    // The searches come first, then the members only components have. StopAllRoutines and
    // CancelInvokes are separate calls, one for routines and one for delayed actions. `enabled`
    // can be set, while `isActiveAndEnabled` can only be read.
    WithSearches(module.Class<Component>("Component"))
        .Function("StartRoutine", Params("routine"),
                  [](Component& self, Routine routine) { return self.StartRoutine(routine); })
        .Function<&Component::StopAllRoutines>("StopAllRoutines")
        .Function<&Component::Invoke>("Invoke", Params("action", "seconds"))
        .Function<&Component::CancelInvokes>("CancelInvokes")
        .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled")
        .Property<&Component::IsActiveAndEnabled>("isActiveAndEnabled");
}

void PublishTransform(Module& module) {
    using T = Transform;
    // SetParent(parent) keeps the world pose, as its flag defaults to true. The `parent` property
    // uses lambdas because SetParent has a second parameter, which a plain setter cannot supply;
    // assigning the property uses the C++ default for it. `lossyScale`, the matrices, `root` and
    // `childCount` have no setters.
    module.Class<T>("Transform")
        .Function<&T::SetParent>("SetParent", Params("parent", "keepWorldPose"), Defaults(true))
        .Function<&T::GetChild>("GetChild", Params("index"))
        .Function<&T::Find>("Find", Params("path"))
        .Function<&T::IsChildOf>("IsChildOf", Params("ancestor"))
        .Function<&T::GetSiblingIndex>("GetSiblingIndex")
        .Function<&T::SetSiblingIndex>("SetSiblingIndex", Params("index"))
        .Function<&T::SetAsFirstSibling>("SetAsFirstSibling")
        .Function<&T::SetAsLastSibling>("SetAsLastSibling")
        .Function<&T::LookAt>("LookAt", Params("target", "up"), Defaults(Vector3::Up()))
        .Function<&T::Translate>("Translate", Params("offset"))
        .Function<&T::Rotate>("Rotate", Params("angles"))
        .Function<&T::TransformPoint>("TransformPoint", Params("point"))
        .Function<&T::InverseTransformPoint>("InverseTransformPoint", Params("point"))
        .Function<&T::TransformDirection>("TransformDirection", Params("direction"))
        .Function<&T::InverseTransformDirection>("InverseTransformDirection", Params("v"))
        .Property<&T::GetLocalPosition, &T::SetLocalPosition>("localPosition")
        .Property<&T::GetLocalRotation, &T::SetLocalRotation>("localRotation")
        .Property<&T::GetLocalEulerAngles, &T::SetLocalEulerAngles>("localEulerAngles")
        .Property<&T::GetLocalScale, &T::SetLocalScale>("localScale")
        .Property<&T::GetPosition, &T::SetPosition>("position")
        .Property<&T::GetRotation, &T::SetRotation>("rotation")
        .Property<&T::GetEulerAngles, &T::SetEulerAngles>("eulerAngles")
        .Property<&T::GetLossyScale>("lossyScale")
        .Property<&T::GetRight, &T::SetRight>("right")
        .Property<&T::GetUp, &T::SetUp>("up")
        .Property<&T::GetForward, &T::SetForward>("forward")
        .Property<&T::GetLocalToWorldMatrix>("localToWorldMatrix")
        .Property<&T::GetWorldToLocalMatrix>("worldToLocalMatrix")
        .Property(
            "parent", [](T& self) { return self.GetParent(); },
            [](T& self, Handle<T> parent) { self.SetParent(parent); })
        .Property<&T::GetRoot>("root")
        .Property<&T::GetChildCount>("childCount");
}

} // namespace

void SceneWrap::Register(Module& module) {
    PublishObjects(module);
    PublishTransform(module);

    module.Class<Scene>("Scene")
        .Function<&Scene::MakeActive>("MakeActive")
        .Function<&Scene::Unload>("Unload")
        .Function("GetRoots",
                  [](Scene& self) {
                      // Copies the roots into a new vector, so a script can loop over it while
                      // roots are added or removed in the scene.
                      return std::vector<Handle<SceneObject>>(self.GetRoots().begin(),
                                                              self.GetRoots().end());
                  })
        .Property<&Scene::Active>("active")
        .Property<&Scene::GetLoaded>("loaded")
        .Property<&Scene::GetName>("name")
        .Property<&Scene::IsLoaded>("isLoaded");

    // Scripts can poll `isDone` and `progress` or register a callback. No constructor is
    // published, so operations come from the calls that start them.
    module.Class<AsyncOperation>("AsyncOperation")
        .Function<&AsyncOperation::OnCompleted>("OnCompleted", Params("callback"))
        .Property<&AsyncOperation::IsDone>("isDone")
        .Property<&AsyncOperation::GetProgress>("progress");
}
