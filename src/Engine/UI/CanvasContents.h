#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Math/Rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class RectClip;
class RectTransform;
class SceneObject;
class ScrollRect;

/// The graphics of one canvas as a flat list in drawing order, which drawing and raycasts share,
/// and the scroll views among them. The tree is walked again only after it has changed. The
/// pointers hold until a script runs.
class CanvasContents {
public:
    /// What holds for an object and everything below it, until another scope starts.
    struct Scope {
        std::size_t parent = 0;
        const CanvasGroup* group = nullptr;
        const RectClip* clipper = nullptr;
        const GraphicRaycaster* raycaster = nullptr;

        // With the scopes above taken in.
        float alpha = 1;
        bool blocksRaycasts = true;
        /// In the space of the root canvas.
        std::optional<Rect> clip;
    };

    struct Item {
        Handle<Graphic> graphic;
        const RectTransform* transform;
        std::size_t scope;
    };

    /// A scroll view takes pointers anywhere on its view, also where its content leaves gaps, as
    /// if its view were drawn behind the content.
    struct ScrollArea {
        Handle<ScrollRect> view;
        std::size_t scope;
        /// The number of items drawn before it.
        std::size_t place;
    };

    /// Something has entered, left or changed places in some canvas.
    static void Invalidate() { ++treeVersion; }

    void Update(const Canvas& canvas);

    std::span<const Item> GetItems() const { return items; }
    const Scope& GetScope(const Item& item) const { return scopes[item.scope]; }
    /// In drawing order.
    std::span<const ScrollArea> GetScrollAreas() const { return scrollAreas; }
    const Scope& GetScope(const ScrollArea& area) const { return scopes[area.scope]; }

private:
    void Flatten(const SceneObject& root);
    void AddGroupsAbove(const SceneObject& object);
    std::size_t OpenScope(const SceneObject& object, std::size_t parent);
    void AddTree(const SceneObject& object, std::size_t scope);
    void ResolveScopes(const RectTransform& space);

    static inline std::uint64_t treeVersion = 1;

    std::vector<Scope> scopes;
    std::vector<Item> items;
    std::vector<ScrollArea> scrollAreas;
    std::uint64_t flattenedVersion = 0;
};

} // namespace Engine
