/*
 * Builds a tree of scene objects from a parsed document in two phases. The constructor makes all
 * objects and components, reads the fields of objects and transforms on the way, and queues each
 * component with its source. `ReadNext` then reads the queued components one by one, and
 * `TakeRoots` finishes the queue and gives up ownership. References met in fields come back to
 * `Resolve`, which looks in this tree or asks the outer resolver.
 */
#include "Engine/Content/TreeReader.h"

#include "Engine/Base/Strings.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

inline namespace Engine {

namespace {

/// Runs `work`, and blames what it throws on `source`.
template <class Work>
auto Blaming(const Authored& source, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        source.Fail(error.what());
    }
}

/// An object's record holds its own fields and, for short, those of its transform.
void ReadObjectField(SceneObject& object, const std::string& key, const Authored& value) {
    // The object is asked first, so it wins if both have a field of that name.
    for (Object* const owner : std::initializer_list<Object*>{&object, &object.GetTransform()}) {
        if (const FieldInfo* const field = owner->GetType().FindField(key)) {
            field->read(field->locate(owner), value);
            Blaming(value, [owner] { owner->OnFieldsSet(); });
            return;
        }
    }
    value.Fail("neither the object nor its transform has such a field");
}

template <class Objects>
Handle<SceneObject> FindNamed(const Objects& objects, std::string_view name) {
    // Handles may be empty, as their objects can be destroyed meanwhile. Among equal names the
    // first wins.
    for (const Handle<SceneObject> object : objects) {
        if (object && object->GetName() == name) {
            return object;
        }
    }
    return nullptr;
}

} // namespace

// Being a member, this also cleans up when the reader's constructor throws halfway, where the
// reader's own destructor would not run. After `TakeRoots` the list is empty and nothing is
// destroyed.
TreeReader::Roots::~Roots() {
    for (const Handle<SceneObject>& object : objects) {
        Object::DestroyImmediate(object);
    }
}

TreeReader::TreeReader(ContentDocument source, Kind kind, ReferenceResolver& assets)
    : document(std::move(source)), kind(kind), assets(assets) {
    // Passing the reader itself is what makes references in this document arrive at `Resolve`.
    const Authored file = document.GetRoot(this);
    if (kind == Kind::Template) {
        BuildRoot(file);
        return;
    }
    for (const auto& [key, value] : file.GetMembers()) {
        if (key != "objects") {
            value.Fail("a scene has no such field");
        }
        for (const Authored& root : value.GetItems()) {
            BuildRoot(root);
        }
    }
}

void TreeReader::BuildRoot(const Authored& source) {
    // The root is listed before it is built, so a mistake inside it still gets it destroyed.
    Build(*roots.objects.emplace_back(SceneObject::Create({}, Scene::Templates())), source);
}

void TreeReader::Build(SceneObject& object, const Authored& source) {
    const auto members = source.GetMembers();
    // The components come first, because they decide the kind of the transform.
    for (const auto& [key, value] : members) {
        if (key == "components") {
            AddComponents(object, value);
        }
    }
    for (const auto& [key, value] : members) {
        if (key == "children") {
            for (const Authored& item : value.GetItems()) {
                SceneObject& child = *SceneObject::Create({}, Scene::Templates());
                // Attached before it is built, so that a half-built child goes away with its root.
                child.GetTransform().SetParent(object.GetTransform(), false);
                Build(child, item);
            }
        } else if (key != "components") {
            // Read at once, unlike component fields, so such a field cannot count on later objects
            // being there.
            ReadObjectField(object, key, value);
        }
    }
}

void TreeReader::AddComponents(SceneObject& object, const Authored& list) {
    const std::size_t first = entries.size();
    // Made anew at each use, because adding an entry can move the vector's storage. It covers this
    // object's entries only, as `entries` is shared by the whole tree.
    const auto getOwnEntries = [&] { return std::span(entries).subspan(first); };
    for (const Authored& source : list.GetItems()) {
        const Type& type = ReadType(source, TypeOf<Component>());
        // An earlier entry may have added this component as one that it requires.
        Handle<Component> component = object.GetComponent(type);
        // A component is reused only if it has exactly this type and no entry has claimed it. If a
        // type is listed twice, the first entry may take the one already there, and the second
        // adds another.
        if (!component || &component->GetType() != &type ||
            std::ranges::count(getOwnEntries(), component, &Entry::component) > 0) {
            component = Blaming(source, [&] { return object.AddComponent(type); });
        }
        entries.push_back({component, source});
    }
    for (Entry& entry : getOwnEntries()) {
        if (!entry.component) {
            // A later component has asked for another kind of transform.
            entry.component = object.GetTransform();
        }
    }
}

bool TreeReader::ReadNext() {
    if (entriesRead == entries.size()) {
        return false;
    }
    // Counted before reading, so a component whose fields throw is not tried again.
    const auto& [component, source] = entries[entriesRead++];
    component->GetType().Read(*component, source, "type");
    return true;
}

float TreeReader::GetProgress() const {
    // The extra one counts the finished building: with three components progress goes 0.25, 0.5,
    // 0.75, 1. It also avoids dividing by zero when there are none.
    return static_cast<float>(entriesRead + 1) / static_cast<float>(entries.size() + 1);
}

std::vector<SceneObject*> TreeReader::TakeRoots() {
    // If this throws, the roots are still listed and are destroyed with the reader.
    while (ReadNext()) {
    }
    std::vector<SceneObject*> taken;
    for (const Handle<SceneObject>& root : roots.objects) {
        taken.push_back(&*root);
    }
    // From here on the caller owns the roots.
    roots.objects.clear();
    return taken;
}

Ref<Object> TreeReader::Resolve(const std::string& reference, const Type& type) {
    // Asset fields go to the outer resolver even when the text does not look like a path.
    if (AssetPath::IsPath(reference) || type.IsA(TypeOf<Asset>())) {
        return assets.Resolve(reference, type);
    }
    const Handle<SceneObject> object = FindObject(reference);
    if (!object) {
        throw AuthoringError(fmt::format("this file has no object '{}'", reference));
    }
    return SelectPart(*object, type);
}

Handle<SceneObject> TreeReader::FindObject(std::string_view path) const {
    // In a template paths start below its root: "Arm/Hand" is a child Arm of the root, then Hand.
    // In a scene the first name picks a root, and "." finds nothing.
    Handle<SceneObject> at = kind == Kind::Template ? roots.objects.front() : nullptr;
    if (path == ".") {
        return at;
    }
    for (const std::string& name : Strings::Split(path, '/')) {
        at = at ? FindNamed(at->GetChildren(), name) : FindNamed(roots.objects, name);
        if (!at) {
            break;
        }
    }
    return at;
}

Ref<Object> SelectPart(SceneObject& object, const Type& type) {
    // A field of any type that is not a component gets the object itself.
    if (!type.IsA(TypeOf<Component>())) {
        return Ref<Object>(&object);
    }
    const Handle<Component> component = object.GetComponent(type);
    if (!component) {
        throw AuthoringError(fmt::format("'{}' has no {}", object.GetName(), type.GetName()));
    }
    return Ref<Object>(component.Get());
}

} // namespace Engine
