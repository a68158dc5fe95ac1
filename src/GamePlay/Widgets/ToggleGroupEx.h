#pragma once

#include "Engine/Base/PassCounter.h"
#include "Engine/UI/ToggleGroup.h"
#include "GamePlay/Widgets/ToggleEx.h"

/// A toggle group that wires a list of `ToggleEx` items to one pair of callbacks, turns one of
/// them on by its place in the list, and enables them by flag or bit mask. Owned by its scene
/// object; main thread.
///
/// The scripts hear of changes while the items are walked, and may then initialise the group
/// again, add items, turn another one on or destroy items: a walk goes over the items as they were
/// when it began, skips those destroyed since, and stops once a newer walk has begun.
class ToggleGroupEx : public ToggleGroup {
    DECLARE_TYPE(ToggleGroupEx, ToggleGroup)

public:
    Callback<void(int)> callBack;
    Callback<void(int)> disAbleCallBack;
    Ref<List<Handle<ToggleEx>>> ListItem = MakeRef<List<Handle<ToggleEx>>>();
    /// Given to the items found by `Init`, when not empty.
    std::string clickSound;
    /// Whether the group passes its items' changes on.
    bool enableCallback = true;

    /// Lists the items among the object's direct children and turns them all off.
    void Init(Callback<void(int)> handler, Callback<void(int)> disableHandler,
              Callback<void(int, bool)> clickHandler);
    /// Adds the item of `go`, made when it has none, turned off and without a click callback.
    void AddItem(const Handle<SceneObject>& go);

    void OnSelecteChanged(int index);
    void OnUnSelecteChanged(int index);

    /// Out of range, every toggle of the group goes off.
    void TurnOnToggle(int index);
    /// As `TurnOnToggle`, with the group's callbacks silent; they are on again afterwards.
    void TurnOnToggleNoCallback(int index);

    void SetAllTogglesEnable(bool able);
    /// Item i is interactable when bit i is set. The mask is 31 bits wide and repeats, so item 31,
    /// and every 32nd after it, is never enabled.
    void SetAllTogglesEnable(int bits);

private:
    PassCounter passes;
};
