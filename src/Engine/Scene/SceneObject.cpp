/*
 * Builds, searches, rearranges and destroys trees of scene objects. The tree is held twice, as
 * parent and child lists between objects and as links between their transforms, and `Link` and
 * `Unlink` change both together. Whether an object is active in its hierarchy is cached, and
 * recomputed downwards after its flag, parent or scene changes. Work that calls into components
 * brings links and flags up to date first, then gathers the components in a `Batch` and calls
 * them. Destruction marks the whole subtree as `ending` first, and that mark then keeps components
 * from being attached and parents from being changed.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <algorithm>

inline namespace Engine {

/// Components that are listed first and called afterwards, since any call may change the tree.
/// Batches nest, and share one stack so that a warm one allocates nothing.
class SceneObject::Batch {
public:
    Batch() = default;
    Batch(const Batch&) = delete;
    // Cuts the shared stack back to where this batch began, so batches must end in the reverse
    // order of their making, as locals do. If an outer batch holds entries 0 to 4 and an inner one
    // 5 to 7, five entries are left when the inner one ends.
    ~Batch() { stack.resize(first); }

    void Add(const SceneObject& object) {
        for (const Ref<Component>& component : object.components) {
            stack.push_back(component.Get());
        }
    }

    void AddTree(const SceneObject& root) {
        root.WalkDown(true, [this](const SceneObject& object) {
            Add(object);
            return false;
        });
    }

    template <class Call>
    void ForEach(Call call) const {
        // Goes by index, because a call may open another batch whose entries make the stack
        // reallocate, which would break an iterator.
        for (std::size_t i = first, end = stack.size(); i < end; ++i) {
            call(*stack[i]);
        }
    }

    void Reconcile() const {
        ForEach([](Component& component) { component.Reconcile(); });
    }

    void Tell(void (Component::*callback)()) const {
        ForEach([callback](Component& component) {
            // Tested right before the call, since an earlier callback of the same batch may have
            // finished this component.
            if (component.awake && !component.finished) {
                Log::Guard([&] { (component.*callback)(); });
            }
        });
    }

private:
    struct Stack : std::vector<Component*> {};

    // Must stay declared before `first`, which is initialized from its size.
    Stack& stack = Immortal<Stack>();
    const std::size_t first = stack.size();
};

namespace {

/// `at` or the active object below it that `path` names; the path starts with the name of `at`.
SceneObject* Follow(SceneObject& at, std::string_view path) {
    // For "a/b" the slash is at 1, so this object must be named "a" and the children are asked for
    // "b". Without a slash, `substr(0, npos)` is the whole path.
    const std::size_t slash = path.find('/');
    if (!at.IsActiveInHierarchy() || at.GetName() != path.substr(0, slash)) {
        return nullptr;
    }
    if (slash == std::string_view::npos) {
        return &at;
    }
    // Siblings may share a name, so a dead end below one does not stop the search below the next.
    for (SceneObject* child : at.GetChildren()) {
        if (SceneObject* const found = Follow(*child, path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

/// The first result of `look`. The roots are asked first, being the likeliest and the fewest.
template <class Look>
SceneObject* Search(bool rootsOnly, Look look) {
    SceneObject* found = nullptr;
    const auto visit = [&](SceneObject& object) { return (found = look(object)) != nullptr; };
    const std::vector<Ref<Scene>> scenes = Scene::GetRunning();
    // The first pass asks only the roots, the second walks whole trees. With `rootsOnly` the
    // second finds nothing, as no tree is walked.
    for (const bool deep : {false, true}) {
        for (const Ref<Scene>& scene : scenes) {
            for (SceneObject* root : scene->GetRoots()) {
                // `WalkDown` tests the flags of the children but not of the object it starts from,
                // so the root is tested here.
                if (root->IsActiveInHierarchy() &&
                    (deep ? !rootsOnly && root->WalkDown(false, visit) : visit(*root))) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

DEFINE_TYPE(SceneObject) {
    table.Field<&SceneObject::name>("name")
        .Field<&SceneObject::tag>("tag")
        .Field<&SceneObject::layer>("layer")
        .Field<&SceneObject::activeSelf>("active");
}

Handle<SceneObject> SceneObject::Create(std::string name) {
    return Create(std::move(name), Scene::Active());
}

Handle<SceneObject> SceneObject::Create(std::string name, Scene& scene) {
    scene.RequireLoaded();
    const Ref<SceneObject> object = MakeRef<SceneObject>();
    object->name = std::move(name);
    // The object holds a reference to itself, which keeps it alive after the local one is gone.
    // `Bury` drops it.
    object->hold = object;
    // Has to come before `Link`, which follows the `transform` pointer that `Attach` sets here.
    object->Attach(MakeRef<Transform>());
    object->Link(nullptr, scene);
    // The flag starts as false, so this turns it on and reconciles the transform. In the templates
    // scene it stays false and nothing is reconciled.
    object->RefreshActivity();
    return object;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    return Search(fromRoot, [path](SceneObject& object) { return Follow(object, path); });
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return Search(false, [tag](SceneObject& at) { return at.tag == tag ? &at : nullptr; });
}

void SceneObject::PrefetchTransformPose() const noexcept {
    Transform::PrefetchPose(transform);
}

// `OnFieldsSet` passes the stored layer through here too, so a value that reached the field in
// another way meets the same check.
void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        throw std::out_of_range(fmt::format("layer {} is outside 0 to 31", value));
    }
    layer = value;
}

// Below an inactive parent only `activeSelf` changes; it takes effect when the parent becomes
// active.
void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* root = this;
    while (root->parent) {
        root = root->parent;
    }
    // A tree lies in one scene as a whole, so asking this object about its scene also answers for
    // the root. Templates stay where they are.
    if (!IsTemplate() && scene != &Scene::Persistent()) {
        Scene::Persistent().Adopt({&root, 1});
    }
}

Handle<Component> SceneObject::AddComponent(const Type& type) {
    // An object keeps exactly one transform. If the present one is already of the wanted type, or
    // derived from it, it is returned unchanged.
    if (type.IsA(TypeOf<Transform>())) {
        if (!GetTransform().GetType().IsA(type)) {
            ReplaceTransform(type);
        }
        return GetTransform();
    }
    if (!type.IsA(TypeOf<Component>())) {
        throw std::invalid_argument(fmt::format("{} is not a component", type.GetName()));
    }
    const Ref<Component> component = type.Create().As<Component>();
    Add(component);
    return component;
}

Handle<Component> SceneObject::GetComponent(const Type& type) const {
    for (const Ref<Component>& component : components) {
        if (component->GetType().IsA(type)) {
            return component;
        }
    }
    return nullptr;
}

bool SceneObject::SendMessage(std::string_view method, const Variant& argument) {
    bool received = false;
    Batch receivers;
    receivers.Add(*this);
    receivers.ForEach([&](Component& component) {
        // Tested for each component in turn, since a method just called may have deactivated the
        // object or finished a later receiver.
        if (activeInHierarchy && !component.finished && component.GetType().FindMethod(method)) {
            received = true;
            Log::Guard([&] { component.CallMethod(method, argument); });
        }
    });
    return received;
}

// Requirements of the type and of its bases are met first, so a component added for them is
// attached and reconciled before the one that needs it. `AddComponent` leads back here, which
// covers the requirements of requirements.
void SceneObject::Add(const Ref<Component>& component) {
    for (const Type* type = &component->GetType(); type; type = type->GetBase()) {
        for (const Type* required : type->GetOwnMembers().requirements) {
            if (!GetComponent(*required)) {
                AddComponent(*required);
            }
        }
    }
    Attach(component);
    component->Reconcile();
}

void SceneObject::Attach(const Ref<Component>& component) {
    // A component that joined during the teardown could miss the batch that `TearDown` finishes.
    if (ending) {
        ThrowNullReference();
    }
    component->owner = this;
    components.push_back(component);
    kinds |= component->GetKinds();
    // True only while there is no transform, so the first component attached must be one: the cast
    // does not check.
    if (!transform) {
        transform = static_cast<Transform*>(component.Get());
    }
}

void SceneObject::Detach(Component& component) {
    component.EndLife();
    std::erase(components, &component);
    // Counted anew, because another component may still share a bit with the one that left.
    kinds = 0;
    for (const Ref<Component>& each : components) {
        kinds |= each->GetKinds();
    }
}

// The new transform is in place before the old one ends, so `GetTransform` finds one throughout.
// Components {T, A, B} become {T, A, B, N}, then {N, A, B, T}, then {N, A, B}. `old` is read after
// `Detach`, which relies on components staying valid until the frame ends.
void SceneObject::ReplaceTransform(const Type& type) {
    const Ref<Transform> replacement = type.Create().As<Transform>();
    Transform& old = GetTransform();
    Attach(replacement);
    std::swap(components.front(), components.back());
    transform = replacement.Get();
    old.Finish();
    Detach(old);
    replacement->TakeOver(old);
    replacement->Reconcile();
}

void SceneObject::MoveToScene(std::span<SceneObject* const> objects, Scene& target) {
    // Held as handles, because the callbacks of `SetParent` may destroy some of these objects or
    // change the list behind the span.
    const std::vector<Handle<SceneObject>> moved(objects.begin(), objects.end());
    for (const Handle<SceneObject>& object : moved) {
        if (object && object->parent) {
            object->SetParent(nullptr, true);
        }
    }
    Batch affected;
    for (const Handle<SceneObject>& object : moved) {
        // The parent is tested again, since a callback in the first loop may have put the object
        // under another one.
        if (object && !object->ending && !object->parent) {
            object->Unlink();
            object->Link(nullptr, target);
            object->UpdateActivity(affected);
        }
    }
    // Runs once all objects have arrived, so no component is called while part of the group is
    // still in its old scene.
    affected.Reconcile();
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (ending || newParent == parent) {
        return;
    }
    if (newParent) {
        // Throws before anything has changed, so a refused move leaves the tree as it was.
        CheckParent(*newParent);
    }
    SceneObject* const oldParent = parent;
    // What leaves a scene that is being unloaded stays in the world.
    Scene& newScene = newParent ? *newParent->scene : scene->IsLoaded() ? *scene : Scene::Active();
    // Read before `Unlink`, while the old parents still count towards it.
    const Transform::WorldPose pose = GetTransform().GetWorldPose();
    Unlink();
    Link(newParent, newScene);
    GetTransform().FollowNewParent(keepWorldPose ? &pose : nullptr);

    RefreshActivity();
    Batch moved;
    // Listed after `RefreshActivity`, whose callbacks may have added or removed components and
    // children.
    moved.AddTree(*this);
    moved.Tell(&Component::OnTransformParentChanged);
    for (SceneObject* changed : {oldParent, newParent}) {
        if (changed) {
            changed->TellChildrenChanged();
        }
    }
}

void SceneObject::CheckParent(const SceneObject& newParent) const {
    if (newParent.ending) {
        ThrowNullReference();
    }
    // Starts as the height of this subtree and grows by one for each object from the new parent
    // up. A subtree 3 high fits under a parent on level 253, which makes 256, but not under one on
    // level 254.
    int depth = GetHeight();
    for (const SceneObject* above = &newParent; above; above = above->parent, ++depth) {
        if (above == this) {
            throw std::invalid_argument(fmt::format("'{}' cannot be put under itself", name));
        }
    }
    if (depth > maxDepth) {
        throw std::length_error(fmt::format("a hierarchy is at most {} objects deep", maxDepth));
    }
}

void SceneObject::SetSiblingIndex(int index) {
    if (ending) {
        return;
    }
    std::vector<SceneObject*>& siblings = GetSiblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    // A negative or too large index means the last place. The index counts in the finished order:
    // moving `a` in {a, b, c, d} to 2 leaves {b, c, d}, then gives {b, c, a, d}.
    const int place = index < 0 ? last : std::min(index, last);
    if (siblings[static_cast<std::size_t>(place)] == this) {
        return;
    }
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + place, this);
    if (parent) {
        parent->TellChildrenChanged();
    }
}

std::vector<SceneObject*>& SceneObject::GetSiblings() const {
    return parent ? parent->children : scene->roots;
}

int SceneObject::GetHeight() const {
    int below = 0;
    for (const SceneObject* child : children) {
        below = std::max(below, child->GetHeight());
    }
    return below + 1;
}

void SceneObject::Link(SceneObject* newParent, Scene& newScene) {
    parent = newParent;
    transform->LinkUnder(newParent ? newParent->transform : nullptr);
    // Every object below shares the scene of the top one, so a move within a scene needs no walk.
    if (scene != &newScene) {
        WalkDown(true, [&newScene](SceneObject& object) {
            object.scene = Ref<Scene>(&newScene);
            return false;
        });
    }
    // Comes last, since `GetSiblings` chooses the list by the parent and scene set above.
    GetSiblings().push_back(this);
}

void SceneObject::Unlink() {
    // From the back: the newest objects move and die the most.
    std::vector<SceneObject*>& siblings = GetSiblings();
    // `base()` of a reverse iterator points one element further on. Looking for b in {a, b, c}, it
    // would give c; after `next` it gives b. The object must be in the list.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    parent = nullptr;
    transform->Unlink();
}

void SceneObject::TellChildrenChanged() {
    Batch own;
    own.Add(*this);
    own.Tell(&Component::OnTransformChildrenChanged);
}

void SceneObject::UpdateActivity(Batch& affected) {
    const bool active =
        activeSelf && !ending && (parent ? parent->activeInHierarchy : !IsTemplate());
    // Children depend on this object only through this flag, so if it stays the same nothing below
    // can change.
    if (std::exchange(activeInHierarchy, active) == active) {
        return;
    }
    // Only lists, parents before children. The calls wait until the flags of the whole tree agree.
    affected.Add(*this);
    for (SceneObject* child : children) {
        child->UpdateActivity(affected);
    }
}

void SceneObject::RefreshActivity() {
    Batch affected;
    UpdateActivity(affected);
    affected.Reconcile();
}

void SceneObject::TearDown() {
    // From here on nothing enters or leaves the tree, so every component in it is finished.
    WalkDown(true, [](SceneObject& object) {
        object.ending = true;
        return false;
    });
    // The mark makes the whole tree inactive, so components are reconciled as inactive before the
    // first one is finished.
    RefreshActivity();
    Batch all;
    all.AddTree(*this);
    all.ForEach([](Component& component) { component.Finish(); });

    // A handler may have destroyed this object, or one above it, in the meantime.
    if (IsAlive()) {
        SceneObject* const oldParent = parent;
        Unlink();
        Bury();
        if (oldParent) {
            oldParent->TellChildrenChanged();
        }
    }
}

void SceneObject::Bury() {
    // The list is emptied before the loop, so this object no longer points to children that are
    // being buried.
    for (SceneObject* child : std::exchange(children, {})) {
        child->parent = nullptr;
        child->transform->Unlink();
        child->Bury();
    }
    for (const Ref<Component>& component : components) {
        component->EndLife();
    }
    EndLife();
    // Comes last, as this may be the reference that keeps the object in being.
    hold = nullptr;
}

void SceneObject::OnCollected() {
    // Points into `components`, so it goes with them; `GetTransform` throws from here on.
    transform = nullptr;
    components.clear();
    kinds = 0;
}

} // namespace Engine
