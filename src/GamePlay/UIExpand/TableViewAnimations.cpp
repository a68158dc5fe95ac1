/*
 * Moves the content to cells and offsets, takes one cell out with a slide, and animates the live
 * cells. The animated scrolls keep their ends in scrollFromPoint and scrollToPoint and run through
 * RunScrollTween, which makes a scroll pass on each step and can call rollCellsCall at the end.
 * DoCellsAnimation slides the cells in or, when a clip name is set, shows them in turn with that
 * clip. The pop chain takes the live cells one by one through cellMove and anIndex, then scrolls
 * the next cell into view and resumes in DoCallAnimation.
 */
#include "GamePlay/UIExpand/TableView.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace UIExpand {

namespace {

/// The clip called `name` of the cell's own clip player, if it has one.
Animation* FindClip(const TableViewCell& cell, const std::string& name) {
    const Handle<Animation> animation = cell.GetComponent<Animation>();
    // A player without a state of that name counts as none, so ResetAni can use the state it gets
    // from the returned player without a check.
    return animation && animation->GetState(name) ? animation.Get() : nullptr;
}

} // namespace

// Jumps and scrolls

void TableView::SetPositionByIndex(int firstCellIndex, float offset) {
    if (firstCellIndex < 0 || firstCellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 p = OffsetFromIndex(firstCellIndex);
    Vector2 position = GetContent().GetAnchoredPosition();
    if (IsHorizontal()) {
        // A cell's width further than the cell: the jump has always overshot, and screens allow
        // for it.
        position.x = offset - p.x - CellSize().x;
    } else {
        // Lower cells have smaller y: with a view 500 high, a cell at y -300 and no offset, the
        // content goes to 500 + 300 = 800.
        position.y = GetViewRect().GetRect().height - p.y + offset;
    }
    GetContent().SetAnchoredPosition(position);
    // The pass runs at once, so the live cells are brought in line with the new window before the
    // caller goes on.
    OnScoreViewValueChanged({});
}

// Aims at the same point as SetPositionByIndex, so a change to either formula belongs in both. The
// -1 it hands to RunScrollTween keeps rollCellsCall from running.
void TableView::SetPositionByIndexWithAnimation(int firstCellIndex, float offset, float duration) {
    if (firstCellIndex < 0 || firstCellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 p = OffsetFromIndex(firstCellIndex);
    scrollFromPoint = GetContent().GetAnchoredPosition();
    scrollToPoint = scrollFromPoint;
    if (IsHorizontal()) {
        scrollToPoint.x = offset - p.x - CellSize().x;
    } else {
        scrollToPoint.y = GetViewRect().GetRect().height - p.y + offset;
    }
    RunScrollTween(duration, -1);
}

// Scrolls no further than it takes to show the cell. When no move is needed it returns without a
// tween, and then rollCellsCall does not run either.
void TableView::SetPositionInViewByIndexWithAnimation(int cellIndex, float offset, float duration) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 size = GetCellSize(cellIndex);
    // Asking for the size can run a script, which may destroy the view or reload it with fewer
    // cells, so both are checked again before the position is read.
    if (!IsAlive() || cellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 p = OffsetFromIndex(cellIndex);
    const Vector2 from = scrollFromPoint = GetContent().GetAnchoredPosition();
    Vector2 target = from;
    if (IsHorizontal()) {
        const float width = GetViewSize().x;
        // The window covers -from.x to width - from.x of the content. With a width of 400 and the
        // content at -100, it ends at 500; a cell at 450 that is 100 wide ends at 550, so the
        // content goes to 400 - 450 - 100 = -150.
        if (width - from.x < p.x + size.x) {
            target.x = width - p.x - size.x + offset;
        } else if (p.x < -from.x) {
            target.x = offset - p.x;
        } else {
            return;
        }
    } else {
        target.y = size.y - p.y + offset;
        // A vertical list moves only towards later cells: a cell at y -300 that is 100 high gives
        // a target of 400, and content already at 400 or beyond stays where it is.
        if (!(from.y < target.y)) {
            return;
        }
    }
    scrollToPoint = target;
    RunScrollTween(duration, cellIndex);
}

void TableView::SetPositionInViewByIndexWithAnimation(int cellIndex, float offset, float duration,
                                                      MoveCellCall cellCall) {
    // The live position is looked up when the scroll ends, not now, because the passes made on the
    // way change the live list. The index that the scroll reports is dropped.
    rollCellsCall = MoveCellCall(this, [this, cellCall](int /*index*/) {
        const int first = GetLastRowStart();
        if (cellCall && first < GetLiveCount()) {
            cellCall(first);
        }
    });
    SetPositionInViewByIndexWithAnimation(cellIndex, offset, duration);
}

// Drives a progress from 0 to 1 and places the content between the two stored ends, which the
// caller must set first. A rolledIndex of 0 or more is passed to rollCellsCall at the end; a
// negative one means no call.
void TableView::RunScrollTween(float duration, int rolledIndex) {
    // The ends are read on every step, so that a later jump redirects a scroll under way.
    const TweenFloatCallback step(this, [this](float progress) {
        if (content) {
            content->SetAnchoredPosition(
                Vector2::LerpUnclamped(scrollFromPoint, scrollToPoint, progress));
            OnScoreViewValueChanged({});
        }
    });
    const TweenCallback complete(this, [this, rolledIndex] {
        if (content) {
            content->SetAnchoredPosition(scrollToPoint);
        }
        // Cleared before the callback, which may start another scroll: clearing it afterwards
        // would drop the new tween.
        scrollTweener = nullptr;
        if (rolledIndex >= 0) {
            rollCellsCall(rolledIndex);
        }
    });
    scrollTweener = Own(Tweens::Value(0, 1, duration, step));
    scrollTweener->SetTarget(GetHandle())->OnComplete(complete);
}

bool TableView::IsCellFullInView(int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(mCellPositions.size())) {
        return false;
    }
    const Vector2 position = scrollFromPoint = GetContent().GetAnchoredPosition();
    const Vector2 p = scrollToPoint = OffsetFromIndex(cellIndex);
    const Vector2 size = GetCellSize(cellIndex);
    if (IsHorizontal()) {
        if (GetRectTransform().GetSizeDelta().x - position.x < p.x + size.x) {
            return false;
        }
        return p.x >= -position.x;
    }
    scrollToPoint = {position.x, size.y - p.y};
    // The vertical test looks at one edge only: a cell at y -300 that is 100 high counts as in
    // view once the content stands at 400 or more.
    return position.y >= size.y - p.y;
}

void TableView::SetOffsetWithAnimation(float offset, float duration) {
    scrollFromPoint = GetContent().GetAnchoredPosition();
    if (IsHorizontal()) {
        return;
    }
    // The offset is relative to the present position and the result is capped at the content's
    // height: from 700, an offset of 300 in content 900 high ends at 900, not 1000.
    scrollToPoint = {scrollFromPoint.x, scrollFromPoint.y + offset};
    const float height = GetContent().GetSizeDelta().y;
    if (scrollToPoint.y >= height) {
        scrollToPoint.y = height;
    }
    RunScrollTween(duration, -1);
}

// Takes a fraction, not a number out of 100: in a vertical list with content 800 high, 0.5 puts
// the content at y 400.
void TableView::SetOffsetPercent(float i) {
    if (!content) {
        return;
    }
    const Vector2 size = content->GetSizeDelta();
    const Vector2 position = content->GetAnchoredPosition();
    content->SetAnchoredPosition(IsHorizontal() ? Vector2(size.x * i, position.y)
                                                : Vector2(position.x, size.y * i));
}

// Removal

void TableView::RemoveCell(int index) {
    // The positions bound it as well: a script may have raised the count without a reload.
    if (index < 0 || index >= numOfCell || index >= GetLaidOutCount()) {
        return;
    }
    // Begun before anything changes, so that an older pass still looping over the cells stops once
    // its callback returns.
    const PassCounter::Pass pass = passes.Begin(*this);
    mCellPositions.pop_back();
    --numOfCell;
    const int count = GetLaidOutCount();

    // The removed cell is found before the others shift, or its neighbour would take its index.
    Cell removed;
    int largest = -1;
    for (const Cell& cell : mCellsUsed->items) {
        if (!cell) {
            continue;
        }
        const int a = cell->index;
        // Taken from the index before the shift, so it is the highest one that was live, the
        // removed cell's included.
        largest = std::max(largest, a);
        if (a == index && !removed) {
            removed = cell;
        } else if (a > index) {
            cell->index = a - 1;
            StopCellTweens(*cell);
            Own(Tweens::Property(cell->_rectTransform, &RectTransform::GetAnchoredPosition,
                                 &RectTransform::SetAnchoredPosition, OffsetFromIndex(a - 1),
                                 removeItemAnimTime));
        }
    }
    // The removed cell is reused at the far end if an item still exists there. With ten cells, 3
    // to 7 live and 5 removed, 6 and 7 become 5 and 6, and since 7 < 9 the removed cell becomes 7,
    // sliding in from position 8. With 5 to 9 live, 9 < 9 fails and it is put away instead.
    const bool refills = removed && largest < std::min(numOfCell, count);
    if (refills) {
        StopCellTweens(*removed);
        removed->index = largest;
    }
    // The live cells have new indices before any callback runs; a cell that the window now lacks
    // is built by the pass below.
    mIndices.clear();
    for (const Cell& cell : mCellsUsed->items) {
        if (cell) {
            mIndices.push_back(cell->index);
        }
    }
    if (refills) {
        removed->GetTransform().SetLocalPosition(Vector3::FromXY(OffsetFromIndex(largest + 1)));
        Own(Tweens::Property(removed->_rectTransform, &RectTransform::GetAnchoredPosition,
                             &RectTransform::SetAnchoredPosition, OffsetFromIndex(largest),
                             removeItemAnimTime));
        cellCreateCall(GetHandle(), removed);
    } else if (removed) {
        _moveCellOutOfSight(removed);
    }
    // The calls above can reach scripts. If one reloaded, removed or scrolled meanwhile, that
    // newer change has made its own pass, and going on would work from old state.
    if (pass.IsStale()) {
        return;
    }
    _updateContentSize();
    OnScoreViewValueChanged({});
}

// Cell animations

void TableView::DoCellsAnimation() {
    if (disableAllAnimatoin || !enableAnimation) {
        return;
    }
    if (!aniName.empty()) {
        PlayAni();
        return;
    }
    const Vector2 view = GetViewRect().GetRect().GetSize();
    // The offset counts in view sizes: the default (1, 0) starts each cell of a 400 wide view 400
    // to the right of its place.
    const Vector2 startOffset(animationOffset.x * view.x, animationOffset.y * view.y);
    ClearCellAnimTweeners();
    int col = 1;
    int row = 1;
    for (const Cell& cell : mCellsUsed->items) {
        // A script may have left a cell with an index beyond the positions, for which
        // OffsetFromIndex would throw.
        if (!cell || cell->index >= static_cast<int>(mCellPositions.size())) {
            continue;
        }
        const Vector2 q = OffsetFromIndex(cell->index);
        RectTransform& rect = *cell->_rectTransform;
        rect.SetLocalScale(Vector3::One());
        rect.SetAnchoredPosition(q + startOffset);
        // Each cell below the top line counts as a new row, even beside another. With the default
        // times, cells at y 0, -100 and -200 take 0.3, 0.3 and 0.4 seconds.
        if (-q.y > 0.1f) {
            ++row;
            col = 1;
        } else {
            ++col;
        }
        const auto c = static_cast<float>(col);
        const auto r = static_cast<float>(row);
        const Ref<Tween> move =
            Own(Tweens::Property(cell->_rectTransform, &RectTransform::GetAnchoredPosition,
                                 &RectTransform::SetAnchoredPosition, q,
                                 animationColumnTime * c + animationRowTime * r));
        move->SetEase(ease, overshoot);
        cellAnimTweeners.push_back(move);
        // The handler holds a plain pointer, used only for comparison; a Ref would make the tween
        // keep itself alive through its own callback.
        move->OnComplete({this, [this, move = move.Get()] {
                              std::erase_if(cellAnimTweeners, [move](const Ref<Tween>& each) {
                                  return each.Get() == move;
                              });
                          }});
        if (const Handle<CanvasGroup> group = cell->GetComponent<CanvasGroup>()) {
            group->SetAlpha(startFadeValue);
            if (startFadeValue != 1) {
                const Ref<Tween> fade = Own(
                    Tweens::Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                     animationColumnFadeTime * c + animationRowFadeTime * r));
                fade->SetEase(easeFade)->OnComplete({this, [this, fade = fade.Get()] {
                                                         // Each fading cell overwrites tweenerFade, so it
                                                         // holds the latest fade, and an earlier one that
                                                         // ends must not clear it.
                                                         if (tweenerFade.Get() == fade) {
                                                             tweenerFade = nullptr;
                                                         }
                                                     }});
                tweenerFade = fade;
            }
        }
    }
}

void TableView::ClearCellAnimTweeners() {
    // The list is emptied before the loop because completing a tween can run its handler, which
    // erases from cellAnimTweeners and would upset a loop over it.
    for (const Ref<Tween>& tween : std::exchange(cellAnimTweeners, {})) {
        tween->Complete();
    }
}

void TableView::PlayAni() {
    int col = 0;
    int row = 1;
    const std::vector<Cell>& live = mCellsUsed->items;
    for (int k = 0; k < static_cast<int>(live.size()); ++k) {
        const Cell& cell = live[k];
        if (!cell || !FindClip(*cell, aniName) ||
            cell->index >= static_cast<int>(mCellPositions.size())) {
            continue;
        }
        cell->SetVisible(false);
        const Vector2 q = OffsetFromIndex(cell->index);
        ++col;
        if (-q.y > 0.1f) {
            ++row;
            col = 1;
        }
        // With the default interval and no start delay, cells at y 0, -100 and -200 appear after
        // 0.1, 0.2 and 0.3 seconds. Until then they stay hidden.
        const float delay =
            startDelayTime + aniIntervalTime * static_cast<float>(row) * static_cast<float>(col);
        // Captures the live position, not the cell, since scrolling may have put another cell
        // there by the time the call comes; whichever is there then is shown, placed and played.
        const TweenCallback start(this, [this, k] {
            delayedTweenMap.erase(k);
            const Cell shown = GetLiveCell(k);
            if (!shown || shown->index >= static_cast<int>(mCellPositions.size())) {
                return;
            }
            shown->SetVisible(true);
            shown->_rectTransform->SetAnchoredPosition(OffsetFromIndex(shown->index));
            if (Animation* const clip = FindClip(*shown, aniName)) {
                clip->Play(aniName);
            }
        });
        // One call may wait per live position, so starting again replaces the earlier wait.
        Ref<Tween>& slot = delayedTweenMap[k];
        if (slot) {
            slot->Kill();
        }
        slot = Own(Tweens::DelayedCall(delay, start, true));
        slot->SetTarget(GetHandle());
    }
}

void TableView::ResetAni() {
    if (aniName.empty()) {
        return;
    }
    const std::vector<Cell>& live = mCellsUsed->items;
    for (auto cell = live.rbegin(); cell != live.rend(); ++cell) {
        if (Animation* const clip = *cell ? FindClip(**cell, aniName) : nullptr) {
            clip->Play(aniName);
            const Ref<AnimationState> state = clip->GetState(aniName);
            // Jumping to the end and sampling gives the cell the clip's last pose at once; the
            // stop comes after, when the pose has been applied.
            state->SetTime(state->GetLength());
            clip->Sample();
            clip->Stop(aniName);
        }
    }
}

Transform* TableView::GetFirstChild(const TableViewCell& cell) {
    const Transform& root = cell.GetTransform();
    return root.GetChildCount() > 0 ? &root.GetChild(0) : nullptr;
}

void TableView::DoCellsMoveInAnimation() {
    if (disableAllAnimatoin || !enableAnimation || GetLiveCount() == 0) {
        return;
    }
    // All cells shrink to nothing first, so that those still waiting for their turn do not show.
    anIndex = 0;
    for (const Cell& cell : mCellsUsed->items) {
        if (Transform* const child = cell ? GetFirstChild(*cell) : nullptr) {
            child->SetLocalScale({0, 0, 1});
        }
    }
    cellMove = GetLiveCell(0);
    _playCellAnimation();
}

// Pops the first child of cellMove up to 1.5 times its size and back to 1, each half taking
// animationRowTime, then lets AfterPop choose the next cell. An empty cellMove ends the chain.
void TableView::_playCellAnimation() {
    if (!cellMove) {
        return;
    }
    Transform* const child = GetFirstChild(*cellMove);
    if (!child) {
        // Nothing to pop: the chain goes on as if it had.
        AfterPop();
        return;
    }
    const Handle<Transform> target(child);
    const float seconds = animationRowTime;
    cellMoveTweener = Own(Tweens::Scale(target, {1.5f, 1.5f, 1}, seconds));
    cellMoveTweener->SetEase(ease)->OnComplete(
        {this, [this, target, seconds] {
             cellMoveTweener = nullptr;
             // The child may be destroyed during the first half; the chain then skips the second
             // half and goes on.
             if (!target) {
                 AfterPop();
                 return;
             }
             tweenerOut = Own(Tweens::Scale(target, Vector3::One(), seconds));
             tweenerOut->SetEase(easeOut)->OnComplete({this, [this] {
                                                           tweenerOut = nullptr;
                                                           AfterPop();
                                                       }});
         }});
}

void TableView::AfterPop() {
    moveCellCall(GetHandle(), cellMove);
    cellMove = {};
    ++anIndex;
    if (anIndex < GetLiveCount()) {
        cellMove = GetLiveCell(anIndex);
        _playCellAnimation();
        return;
    }
    const Cell last = GetLiveCell(GetLiveCount() - 1);
    if (!last || last->index + 1 >= numOfCell) {
        return;
    }
    isStartMove = true;
    // Replaces whatever rollCellsCall held, so that the end of this scroll resumes the chain. With
    // 20 cells and 7 the last live index, the scroll goes to cell 8.
    rollCellsCall = MoveCellCall(this, &TableView::DoCallAnimation);
    SetPositionInViewByIndexWithAnimation(last->index + 1, 30, 0.1f);
}

// Points the chain at the last live row and shrinks its cells, ready to pop when DoCallAnimation
// resumes from anIndex.
void TableView::UpdateCellsStartAnimationPos() {
    anIndex = GetLastRowStart();
    const std::vector<Cell>& live = mCellsUsed->items;
    for (int k = anIndex; k < static_cast<int>(live.size()); ++k) {
        if (Transform* const child = live[k] ? GetFirstChild(*live[k]) : nullptr) {
            child->SetLocalScale({0, 0, 1});
        }
    }
}

void TableView::DoCallAnimation(int /*index*/) {
    isStartMove = false;
    if (anIndex < GetLiveCount()) {
        cellMove = GetLiveCell(anIndex);
        _playCellAnimation();
    }
}

} // namespace UIExpand
