/*
 * Flattens the tree below a canvas into a list of graphics in drawing order, each tied to a scope
 * with the alpha, clip and raycast settings that hold there. Update flattens only when the tree
 * version differs from the one last used, but resolves the scopes on each call, so a fade or a
 * moving clip needs no new list.
 */
#include "Engine/UI/CanvasContents.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Snapshot.h"

inline namespace Engine {

void CanvasContents::Update(const Canvas& canvas) {
    if (flattenedVersion != treeVersion) {
        // This is stored before flattening because AddTree may set it back to 0 to ask for another
        // pass.
        flattenedVersion = treeVersion;
        Flatten(canvas.GetSceneObject());
    }
    ResolveScopes(canvas.GetRootCanvas().GetRectTransform());
}

void CanvasContents::Flatten(const SceneObject& root) {
    items.clear();
    scrollAreas.clear();
    // Scope 0 keeps the defaults and is the ancestor of all others.
    scopes.assign(1, Scope());
    AddGroupsAbove(root);
    AddTree(root, scopes.size() - 1);
}

// A canvas that sorts itself leaves the clips above it behind, but not the groups.
void CanvasContents::AddGroupsAbove(const SceneObject& object) {
    if (const SceneObject* const parent = object.GetParent()) {
        // Going up first puts the topmost group at the front, so each group's parent is the scope
        // added just before it.
        AddGroupsAbove(*parent);
        if (const CanvasGroup* const group = FindEnabled<CanvasGroup>(*parent)) {
            scopes.push_back({.parent = scopes.size() - 1, .group = group});
        }
    }
}

std::size_t CanvasContents::OpenScope(const SceneObject& object, std::size_t parent) {
    Scope scope{.parent = parent,
                .group = FindEnabled<CanvasGroup>(object),
                .clipper = RectTransform::Of(object) ? FindEnabled<RectClip>(object) : nullptr,
                .raycaster = FindEnabled<GraphicRaycaster>(object)};
    // An object that adds nothing shares its parent's scope.
    if (!scope.group && !scope.clipper && !scope.raycaster) {
        return parent;
    }
    if (!scope.raycaster) {
        // The raycaster is settled here, while alpha and clip wait for ResolveScopes because they
        // can change without a new flattening.
        scope.raycaster = scopes[parent].raycaster;
    }
    scopes.push_back(scope);
    return scopes.size() - 1;
}

void CanvasContents::AddTree(const SceneObject& object, std::size_t scope) {
    scope = OpenScope(object, scope);
    const std::size_t countBefore = items.size();
    const RectTransform* const rect = RectTransform::Of(object);
    if (rect) {
        Snapshot<Graphic>(object).ForEach([&](Graphic& graphic) {
            items.push_back({graphic, rect, scope});
        });
        if (ScrollRect* const view = FindEnabled<ScrollRect>(object)) {
            // The item count marks the place after the object's own graphics and before those of
            // its children.
            scrollAreas.push_back({view, scope, items.size()});
        }
    }
    for (const SceneObject* child : object.GetChildren()) {
        const Handle<Canvas> canvas = child->GetComponent<Canvas>();
        // A child with a disabled canvas is left out with its whole subtree, and so is one that
        // overrides the sorting, which draws itself.
        if (child->IsActiveSelf() &&
            (!canvas || (canvas->IsActiveAndEnabled() && !canvas->IsOverrideSorting()))) {
            AddTree(*child, scope);
        }
    }
    // A plain transform does not tell when its children change places, so look again next time.
    if (!rect && items.size() > countBefore + 1) {
        // A single graphic has no order to lose, hence the allowance of one.
        flattenedVersion = 0;
    }
}

void CanvasContents::ResolveScopes(const RectTransform& space) {
    // One forward pass is enough because a parent is stored before its children.
    for (Scope& scope : std::span(scopes).subspan(1)) {
        const Scope& parent = scopes[scope.parent];
        const bool startsAnew = scope.group && scope.group->IsIgnoreParentGroups();
        scope.alpha = startsAnew ? 1 : parent.alpha;
        scope.blocksRaycasts = startsAnew || parent.blocksRaycasts;
        if (scope.group) {
            // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
            scope.alpha *= scope.group->GetAlpha();
            scope.blocksRaycasts &= scope.group->blocksRaycasts;
        }
        // Ignoring parent groups does not lift their clip.
        scope.clip = parent.clip;
        if (scope.clipper) {
            const Rect own = scope.clipper->GetRectTransform().GetRectIn(space);
            scope.clip = parent.clip ? parent.clip->Intersection(own) : own;
        }
    }
}

} // namespace Engine
