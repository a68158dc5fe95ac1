/*
 * Builds a ring of copies of a template and turns it by drags and inertia. `Start` must run first:
 * it sets the ring's length and degrees per unit, which `Update` needs. The drag handlers change
 * only the distance, the speed and the drag flag; `Update` then coasts, wraps the distance, and
 * places and scales the items. Placing also records the selection, which `Coast` snaps to on a
 * later frame.
 */
#include "GamePlay/UIExpand/UIVerticalScroller.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

DEFINE_TYPE(UIVerticalScroller) {
    table.Field<&UIVerticalScroller::baseGo>("baseGo")
        .Field<&UIVerticalScroller::count>("count")
        .Field<&UIVerticalScroller::itemHeight>("itemHeight")
        .Field<&UIVerticalScroller::isRectTransform>("isRectTransform")
        .Field<&UIVerticalScroller::attenSpend>("attenSpend")
        .Field<&UIVerticalScroller::scaleOffset>("scaleOffset")
        .Field<&UIVerticalScroller::isUseScale>("isUseScale")
        .Field<&UIVerticalScroller::scaleType>("scaleType")
        .Field<&UIVerticalScroller::scaleCount>("scaleCount")
        .Callbacks<&UIVerticalScroller::renderCallBack>();
}

namespace {

// The ring's angles are converted with this float, as the wheel has always done.
constexpr float pi = 3.1415927f;

} // namespace

int UIVerticalScroller::GetCurSelectIndex() const {
    return selectItem < 0 ? -1 : list[static_cast<std::size_t>(selectItem)].index;
}

void UIVerticalScroller::Start() {
    const PassCounter::Pass pass = passes.Begin(*this);
    // Read once, so that the ring's length and the loop agree even if a render callback changes
    // `count`.
    const int items = count;
    totalLength = itemHeight * static_cast<float>(items);
    // Five items of 100 make a ring of 500 and 0.72 degrees per unit. A zero length gives no
    // finite number here, and `CanTurn` then refuses.
    pixAgress = 360 / totalLength;
    list.reserve(static_cast<std::size_t>(std::max(items, 0)));
    try {
        for (int i = 0; i < items && baseGo; ++i) {
            AddItem(i);
            if (pass.IsStale()) {
                break;
            }
        }
    } catch (const std::exception&) {
        // A render callback raised: the items made so far stay, and the template is put away
        // as it would have been.
        HideTemplate();
        throw;
    }
    HideTemplate();
}

void UIVerticalScroller::HideTemplate() {
    if (baseGo) {
        baseGo->SetActive(false);
    }
}

void UIVerticalScroller::AddItem(int index) {
    const Handle<SceneObject> copy =
        Instantiate(baseGo, {.parent = Handle<Transform>(&GetTransform())});
    copy->GetTransform().SetLocalPosition({});
    ItemData& item = list.emplace_back();
    item.index = index;
    item.factY = item.curY = itemHeight * static_cast<float>(index);
    item.go = copy;
    if (isRectTransform) {
        item.rectTrf = copy->GetComponent<RectTransform>();
    }
    if (const Handle<Text> label = copy->GetComponent<Text>()) {
        label->SetText(std::to_string(index));
    }
    // Comes last: if it raises, the entry is already complete, and `item` is not used after a
    // callback.
    renderCallBack(index, copy);
}

void UIVerticalScroller::Update() {
    if (!CanTurn()) {
        return;
    }
    // Before the wrap, since inertia and the snap can both carry the distance past the ring's
    // ends.
    Coast();
    // At a length of 500, -30 becomes 470 and 520 becomes 20.
    curMoveDistance = std::fmod(curMoveDistance + totalLength, totalLength);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ItemData& item = list[i];
        const float angle = curMoveDistance * pixAgress - item.factY * pixAgress;
        item.sinY = std::sin(angle * pi / 180);
        const float raw = curMoveDistance - item.factY;
        // Items across the wrap come round by one length. With five items of 100 and the ring at
        // 20, item 4 has a raw offset of -380 and a positive sine, so it stands at 120.
        if (item.sinY > 0 && item.factY > curMoveDistance) {
            item.curY = raw + totalLength;
        } else if (item.sinY <= 0 && curMoveDistance > item.factY) {
            item.curY = raw - totalLength;
        } else {
            item.curY = raw;
        }
        RefreshGoPosition(i);
    }
}

void UIVerticalScroller::Coast() {
    if (curSpeed > 0) {
        // Stops at 0, so that the loss cannot reverse the motion: with 0.3 lost a frame, 0.5 goes
        // to 0.2, then to 0.
        curSpeed = curSpeed < attenSpend ? 0 : curSpeed - attenSpend;
        curMoveDistance += curSpeed;
    } else if (curSpeed < 0) {
        curSpeed = -curSpeed < attenSpend ? 0 : curSpeed + attenSpend;
        curMoveDistance += curSpeed;
    } else if (!isDraging && selectItem >= 0) {
        // The selected item snaps to the centre in one frame.
        curMoveDistance -= list[static_cast<std::size_t>(selectItem)].curY;
    }
}

void UIVerticalScroller::RefreshGoPosition(std::size_t position) {
    const ItemData& data = list[position];
    // A ratio of no length (a `scaleCount` of 0) counts as the floor, not as NaN.
    const float ratio = std::abs(data.curY) / (itemHeight * static_cast<float>(scaleCount));
    const float distance =
        scaleType == ScaleType::DISTANCE_TYPE ? (ratio < 1 ? ratio : 1.0f) : std::abs(data.sinY);
    // Runs from 1 at the centre down to `scaleOffset / (scaleOffset + 1)`: an offset of 1 shrinks
    // to a half.
    const float factor = (scaleOffset + (1 - distance)) / (scaleOffset + 1);
    if (isRectTransform && data.rectTrf) {
        data.rectTrf->SetAnchoredPosition({0, data.curY});
    } else if (!isRectTransform && data.go) {
        data.go->GetTransform().SetLocalPosition({0, data.curY, 0});
    }
    if (isUseScale && data.go) {
        data.go->GetTransform().SetLocalScale({factor, factor, 1});
    }
    // Exactly halfway between two items both pass, and the later one in `list` wins.
    if (std::abs(data.curY) <= itemHeight * 0.5f) {
        selectItem = static_cast<int>(position);
    }
}

void UIVerticalScroller::OnBeginDrag(const Ref<PointerEventData>& /*event*/) {
    curSpeed = 0;
    isDraging = true;
}

void UIVerticalScroller::OnDrag(const Ref<PointerEventData>& event) {
    curMoveDistance += event->delta.y;
}

void UIVerticalScroller::OnEndDrag(const Ref<PointerEventData>& event) {
    if (std::abs(event->delta.y) > attenSpend) {
        curSpeed = event->delta.y;
    }
    isDraging = false;
}
