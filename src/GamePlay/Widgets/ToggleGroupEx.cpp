/*
 * Wires toggle items to two group callbacks and switches or enables them in bulk. `Init` and
 * `AddItem` point the items at the group's two change handlers, which forward to the callbacks
 * only while `enableCallback` is set. Switching a toggle can run script code halfway through a
 * loop, so the loops here walk a copy of the list. `Init` and `TurnOnToggle` also begin a pass in
 * `passes`, which tells an older walk to stop.
 */
#include "GamePlay/Widgets/ToggleGroupEx.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(ToggleGroupEx) {
    table.Field<&ToggleGroupEx::clickSound>("clickSound")
        .Field<&ToggleGroupEx::enableCallback>("enableCallback")
        .Callbacks<&ToggleGroupEx::callBack, &ToggleGroupEx::disAbleCallBack>();
}

void ToggleGroupEx::Init(Callback<void(int)> handler, Callback<void(int)> disableHandler,
                         Callback<void(int, bool)> clickHandler) {
    const PassCounter::Pass pass = passes.Begin(*this);
    // Stored before any toggle is switched below, so changes that this causes reach the new
    // callbacks and not the old ones.
    callBack = std::move(handler);
    disAbleCallBack = std::move(disableHandler);
    std::vector<Handle<ToggleEx>> items;
    const Transform& root = GetTransform();
    for (int i = 0; i < root.GetChildCount(); ++i) {
        if (const Handle<ToggleEx> item = root.GetChild(i).GetComponent<ToggleEx>()) {
            item->Init({this, &ToggleGroupEx::OnSelecteChanged},
                       {this, &ToggleGroupEx::OnUnSelecteChanged}, clickHandler);
            if (!clickSound.empty()) {
                item->clickSound = clickSound;
            }
            items.push_back(item);
        }
    }
    // The list is complete before the first toggle goes off, and it is a copy: a listener that
    // adds an item changes `ListItem`, not the vector walked below.
    ListItem->items = items;
    for (const Handle<ToggleEx>& item : items) {
        if (pass.IsStale()) {
            return;
        }
        if (const Handle<Toggle> toggle = item ? item->GetToggle() : nullptr) {
            toggle->SetOn(false);
        }
    }
}

void ToggleGroupEx::AddItem(const Handle<SceneObject>& go) {
    const Handle<ToggleEx> item = go->GetOrAddComponent<ToggleEx>();
    if (const Handle<Toggle> toggle = item->GetToggle()) {
        toggle->SetOn(false);
    }
    if (!item) {
        return;
    }
    item->Init({this, &ToggleGroupEx::OnSelecteChanged}, {this, &ToggleGroupEx::OnUnSelecteChanged},
               nullptr);
    ListItem->items.push_back(item);
}

void ToggleGroupEx::OnSelecteChanged(int index) {
    if (enableCallback) {
        callBack(index);
    }
}

void ToggleGroupEx::OnUnSelecteChanged(int index) {
    if (enableCallback) {
        disAbleCallBack(index);
    }
}

void ToggleGroupEx::TurnOnToggle(int index) {
    // Begun before the range check, so that an index such as -1, or any index on an empty list,
    // also makes older walks stale.
    const PassCounter::Pass pass = passes.Begin(*this);
    const std::vector<Handle<ToggleEx>> items = ListItem->items;
    if (index < 0 || index >= static_cast<int>(items.size())) {
        SetAllTogglesOff(true);
        return;
    }
    for (std::size_t i = 0; i < items.size() && !pass.IsStale(); ++i) {
        if (const Handle<Toggle> toggle = items[i] ? items[i]->GetToggle() : nullptr) {
            // Each toggle is set, not just the chosen one: index 1 of three items gives off, on,
            // off, in list order.
            toggle->SetOn(static_cast<int>(i) == index);
        }
    }
}

void ToggleGroupEx::TurnOnToggleNoCallback(int index) {
    // Silences only the two change handlers above; the click handler that `Init` gives to the
    // items does not pass through this flag.
    enableCallback = false;
    // On again also when an item's own listener fails.
    struct Restore {
        bool& flag;
        ~Restore() { flag = true; }
    } restore{enableCallback};
    TurnOnToggle(index);
}

void ToggleGroupEx::SetAllTogglesEnable(bool able) {
    for (const Handle<ToggleEx>& item : std::vector(ListItem->items)) {
        if (const Handle<Toggle> toggle = item ? item->GetToggle() : nullptr) {
            toggle->SetInteractable(able);
        }
    }
}

void ToggleGroupEx::SetAllTogglesEnable(int bits) {
    const std::vector<Handle<ToggleEx>> items = ListItem->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The remainder keeps the shift below 32, where it is defined. With `bits` 5, items 0 and
        // 2 become interactable and item 1 does not; item 32 reads bit 0 again.
        const auto bit = static_cast<std::int32_t>(1U << (i % 32));
        if (const Handle<Toggle> toggle = items[i] ? items[i]->GetToggle() : nullptr) {
            toggle->SetInteractable((bits & bit) > 0);
        }
    }
}
