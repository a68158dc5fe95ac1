/*
 * Finds whether an object may be interacted with, and tells components when a change to a group
 * could alter that answer.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/CanvasContents.h"
#include "Engine/UI/Snapshot.h"

inline namespace Engine {

DEFINE_TYPE(CanvasGroup) {
    table.Field<&CanvasGroup::alpha>("alpha")
        .Field<&CanvasGroup::interactable>("interactable")
        .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    // The nearest enabled group that locks or ignores its parents decides. An unlocked group that
    // ignores them gives true even below a locked one.
    for (const SceneObject* at = &object; at; at = at->GetParent()) {
        const CanvasGroup* const group = FindEnabled<CanvasGroup>(*at);
        if (group && (!group->interactable || group->ignoreParentGroups)) {
            return group->interactable;
        }
    }
    return true;
}

void CanvasGroup::SetInteractable(bool value) {
    if (Change(interactable, value)) {
        Broadcast(&UIComponent::OnCanvasGroupChanged);
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (Change(ignoreParentGroups, value)) {
        Broadcast(&UIComponent::OnCanvasGroupChanged);
    }
}

void CanvasGroup::OnSwitched() const {
    CanvasContents::Invalidate();
    // An unlocked group that heeds its parents never decides in `AllowsInteraction`, so switching
    // it changes no answer.
    if (!interactable || ignoreParentGroups) {
        Broadcast(&UIComponent::OnCanvasGroupChanged);
    }
}

} // namespace Engine
