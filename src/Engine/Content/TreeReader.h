#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Content/ContentDocument.h"

inline namespace Engine {

class Component;
class SceneObject;

/// Builds the objects of a template or a scene file among the templates, where nothing wakes.
/// First every object and component is made, so that a field can refer to any of them; then the
/// fields are read, which loads assets and can be spread over frames. Main thread.
///
/// Mistakes throw `AuthoringError`. What has not been taken is destroyed with the reader.
class TreeReader final : private ReferenceResolver {
public:
    enum class Kind { Template, Scene };

    /// `assets` resolves what does not lie in the file, and must outlive the reader.
    TreeReader(ContentDocument document, Kind kind, ReferenceResolver& assets);

    /// Reads the fields of one more component. False when there is none left.
    bool ReadNext();

    /// From 0 to 1.
    float GetProgress() const;

    /// Reads what is left, and hands over the roots.
    std::vector<SceneObject*> TakeRoots();

private:
    struct Entry {
        Handle<Component> component;
        Authored source;
    };

    struct Roots {
        ~Roots();
        std::vector<Handle<SceneObject>> objects;
    };

    Ref<Object> Resolve(const std::string& reference, const Type& type) override;
    Handle<SceneObject> FindObject(std::string_view path) const;

    void BuildRoot(const Authored& source);
    void Build(SceneObject& object, const Authored& source);
    void AddComponents(SceneObject& object, const Authored& list);

    ContentDocument document;
    Kind kind;
    ReferenceResolver& assets;
    Roots roots;
    std::vector<Entry> entries;
    std::size_t entriesRead = 0;
};

/// What a reference to `object` means in a field of `type`: the object, or its component.
Ref<Object> SelectPart(SceneObject& object, const Type& type);

} // namespace Engine
