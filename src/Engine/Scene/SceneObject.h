#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"

#include <span>

inline namespace Engine {

/// A node of a scene: a name, a transform, components and children. Its scene owns it; others hold
/// a `Handle`. Main thread.
///
/// Plain pointers to scene objects and components stay valid until the frame ends, so a walk may
/// collect them and then call out. The spans do not: a callback may change the tree.
class SceneObject final : public Object {
    DECLARE_TYPE(SceneObject, Object)

public:
    /// Keeps every recursive walk of a tree within the stack.
    static constexpr int maxDepth = 256;

    /// A new root, in the active scene unless one is given.
    static Handle<SceneObject> Create(std::string name = {});
    static Handle<SceneObject> Create(std::string name, Scene& scene);

    /// The first active object with that name, or at the end of that path of names. With a leading
    /// slash the path starts at a root, otherwise anywhere.
    static Handle<SceneObject> Find(std::string_view path);
    static Handle<SceneObject> FindWithTag(std::string_view tag);

    const std::string& GetName() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// 0 to 31.
    int GetLayer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Scene& GetScene() const { return *scene; }
    bool IsTemplate() const { return scene == &Scene::Templates(); }
    /// Moves the root of this object's tree to the persistent scene.
    void KeepAcrossScenes();

    Transform& GetTransform() const {
        if (!transform) {
            ThrowNullReference();
        }
        return *transform;
    }
    /// Null for a root. `Transform` changes the hierarchy.
    SceneObject* GetParent() const { return parent; }
    std::span<SceneObject* const> GetChildren() const { return children; }

    /// Adds what the type requires, then the component, which wakes at once on an active object.
    /// A kind of transform takes the place of the plain one.
    Handle<Component> AddComponent(const Type& type);

    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            return AddComponent(TypeOf<T>()).template As<T>();
        } else {
            static_assert(std::is_same_v<typename T::Self, T>, "the class lacks DECLARE_TYPE");
            const Ref<T> component = MakeRef<T>(std::forward<Args>(args)...);
            Add(component);
            return component;
        }
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// In the order of adding; the transform is first.
    std::span<const Ref<Component>> GetAllComponents() const { return components; }
    /// Whether any component, enabled or not, is of that kind (`Component::Kind`).
    bool HasKind(std::uint8_t kind) const { return (kinds & kind) != 0; }

    // In every search `T` may be a base class or an interface. This object is searched first and
    // whether or not it is active; its children follow depth first.

    Handle<Component> GetComponent(const Type& type) const;

    template <class T>
    Handle<T> GetComponent() const {
        for (const Ref<Component>& component : components) {
            if (const Handle<T> match = Match<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        CollectComponents(found);
        return found;
    }

    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        Handle<T> found;
        WalkUp(includeInactive,
               [&](const SceneObject& at) { return found = at.GetComponent<T>(); });
        return found;
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        Handle<T> found;
        WalkDown(includeInactive,
                 [&](const SceneObject& at) { return found = at.GetComponent<T>(); });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        CollectComponentsInChildren(found, includeInactive);
        return found;
    }

    /// These two append, so that a per-frame caller can reuse its list.
    template <class T>
    void CollectComponents(std::vector<Handle<T>>& found) const {
        for (const Ref<Component>& component : components) {
            if (const Handle<T> match = Match<T>(*component)) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void CollectComponentsInChildren(std::vector<Handle<T>>& found,
                                     bool includeInactive = false) const {
        WalkDown(includeInactive, [&](const SceneObject& at) {
            at.CollectComponents(found);
            return false;
        });
    }

    /// Visit this object, then those below or above it, until `visit` gives true. Return whether
    /// it did. `visit` must not change the tree.
    template <class Visit>
    bool WalkDown(bool includeInactive, const Visit& visit) const {
        if (visit(const_cast<SceneObject&>(*this))) {
            return true;
        }
        for (const SceneObject* child : children) {
            if ((includeInactive || child->activeSelf) && child->WalkDown(includeInactive, visit)) {
                return true;
            }
        }
        return false;
    }

    template <class Visit>
    bool WalkUp(bool includeInactive, const Visit& visit) const {
        for (const SceneObject* at = this; at; at = at->parent) {
            if ((at == this || includeInactive || at->activeSelf) &&
                visit(const_cast<SceneObject&>(*at))) {
                return true;
            }
        }
        return false;
    }

    /// Calls the method of that name (`FieldTable::Method`) on every component that has one, and
    /// returns whether any has. An inactive object receives nothing.
    bool SendMessage(std::string_view method, const Variant& argument);

    /// For walks over more objects than the caches hold, in two steps some places apart: the
    /// lines with the transform's address and the layer, which reads nothing; then the transform's
    /// pose, which reads the address and so should come after the first.
    void PrefetchHead() const noexcept {
        __builtin_prefetch(&transform);
        __builtin_prefetch(&layer);
    }
    void PrefetchTransformPose() const noexcept;

protected:
    void TearDown() override;
    void OnFieldsSet() override { SetLayer(layer); }
    void OnCollected() override;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;
    friend class TreeCopy;
    template <class T, class... Args>
    friend Ref<T> MakeRef(Args&&...);

    class Batch;

    SceneObject() = default;

    template <class T>
    static Handle<T> Match(Component& component) {
        if constexpr (requires { requires std::is_same_v<typename T::Self, T>; }) {
            return component.GetType().IsA(T::staticType) ? static_cast<T*>(&component) : nullptr;
        } else {
            return Handle<Component>(component).As<T>();
        }
    }

    static void MoveToScene(std::span<SceneObject* const> objects, Scene& target);

    void Add(const Ref<Component>& component);
    void Attach(const Ref<Component>& component);
    void Detach(Component& component);
    void ReplaceTransform(const Type& type);

    void SetParent(SceneObject* newParent, bool keepWorldPose);
    void CheckParent(const SceneObject& newParent) const;
    void SetSiblingIndex(int index);
    std::vector<SceneObject*>& GetSiblings() const;
    int GetHeight() const;
    void Link(SceneObject* newParent, Scene& newScene);
    void Unlink();
    void TellChildrenChanged();

    /// Brings the flags of the tree up to date, and lists the components that this concerns.
    void UpdateActivity(Batch& affected);
    void RefreshActivity();
    void Bury();

    std::string name;
    std::string tag = "Untagged";
    /// The first of `components`, for the many callers that want only it.
    Transform* transform = nullptr;
    /// The scene's hold, until the object is destroyed.
    Ref<SceneObject> hold;
    Ref<Scene> scene;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Ref<Component>> components;
    /// The kinds of all of `components`.
    std::uint8_t kinds = 0;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool ending = false;
};

template <class T>
Handle<T> Component::GetComponent() const {
    return GetSceneObject().GetComponent<T>();
}

template <class T>
Handle<T> Component::GetComponentInParent(bool includeInactive) const {
    return GetSceneObject().GetComponentInParent<T>(includeInactive);
}

template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
    return GetSceneObject().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return GetSceneObject().GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine
