#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/PassCounter.h"
#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>
#include <vector>

/// A looping picker wheel: a fixed ring of copies of one item, moved up and down by drags with
/// inertia. Each item's offset from the centre wraps around the ring, the item nearest the centre
/// is selected and snaps to it, and items may shrink with their distance from it. The ring is
/// built once, when the component starts; afterwards a frame only moves and scales the items.
///
/// A component of the scene, on the main thread. The render callback runs while the ring is built
/// and may destroy the picker, its items or the template, or raise: the ring keeps the items made
/// so far and stays consistent.
class UIVerticalScroller : public Component,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
    DECLARE_TYPE(UIVerticalScroller, Component)

public:
    /// How an item's distance from the centre is measured when it shrinks. Any value but 1 counts
    /// as `SIN_TYPE`.
    enum class ScaleType { DISTANCE_TYPE = 1, SIN_TYPE = 2 };

    using RenderCallBack = Callback<void(int, Handle<SceneObject>)>;

    /// One item of the ring.
    struct ItemData {
        /// Where it rests: `itemHeight` times its index.
        float factY = 0;
        /// Its offset from the centre.
        float curY = 0;
        int index = 0;
        /// Of its angle on the ring.
        float sinY = 0;
        Handle<SceneObject> go;
        /// Only when the items are placed as rectangles.
        Handle<RectTransform> rectTrf;
    };

    void SetRenderCallBack(RenderCallBack callback) { renderCallBack = std::move(callback); }
    /// -1 before an item was ever selected.
    int GetCurSelectIndex() const;

    void Start() override;
    void Update() override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

    Handle<SceneObject> baseGo;
    int count = 0;
    float itemHeight = 0;
    bool isRectTransform = false;
    /// Inertia lost each frame, and the least speed at the end of a drag that starts it.
    float attenSpend = 0.3f;
    float scaleOffset = 0;
    bool isUseScale = false;
    ScaleType scaleType = ScaleType::DISTANCE_TYPE;
    /// With `DISTANCE_TYPE`: over how many items the shrink reaches its floor.
    int scaleCount = 1;

    float totalLength = 0;
    /// Degrees of the ring per unit of length.
    float pixAgress = 0;
    /// Units per frame.
    float curSpeed = 0;
    RenderCallBack renderCallBack;
    /// The ring's rotation, within one length of it.
    float curMoveDistance = 0;
    bool isDraging = false;
    /// In creation order.
    std::vector<ItemData> list;

private:
    void AddItem(int index);
    void HideTemplate();
    void Coast();
    void RefreshGoPosition(std::size_t position);
    /// Whether the ring has a length to turn through: with no items, or items of no height, it
    /// stays still.
    bool CanTurn() const { return std::isfinite(pixAgress) && totalLength != 0; }

    /// Of the item nearest the centre in `list`; never cleared once set.
    int selectItem = -1;
    PassCounter passes;
};

ENUM_NAMES(UIVerticalScroller::ScaleType, DISTANCE_TYPE, SIN_TYPE);
