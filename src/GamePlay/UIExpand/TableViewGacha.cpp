/*
 * Rolls the table's live cells in one after another, then scrolls on and repeats until the last
 * data index has landed. `PlayGachaAnimation` hides the cells and sets timers for their flights; a
 * timer leads to `PlayCellAnimation`, and the landing at the last live position to
 * `ScrollTableViewOrFinish`, which ends the roll or scrolls and comes back through
 * `ResumeGachaAnimation`. Settings and callbacks stay in members for that loop. `_isPlay` marks a
 * roll in progress and `_isStop` a pause; a resume needs both.
 */
#include "GamePlay/UIExpand/TableView.h"

#include "Core.Runtime/Frame/Sched.h"
#include "Engine/Math/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "GamePlay/WorldMap/BezierPath.h"

#include <algorithm>

namespace UIExpand {

// The gacha roll

void TableView::PlayGachaAnimation(float delay, float baseDuration, Vector3 bornPos,
                                   Vector3 bornBound, CellCall gachaCellAnimationStart,
                                   CellCall gachaCellAnimationFinished,
                                   Action gachaAnimationFinished) {
    if (disableAllAnimatoin || !enableAnimation) {
        gachaAnimationFinished();
        return;
    }
    _isPlay = true;
    _delay = delay;
    _baseDuration = baseDuration;
    _bornPos = bornPos;
    _bornBound = bornBound;
    _gachaCellAnimationStart = std::move(gachaCellAnimationStart);
    _gachaCellAnimationFinished = std::move(gachaCellAnimationFinished);
    _gachaAnimationFinished = std::move(gachaAnimationFinished);

    // A position among the live cells, not a data index; a resumed roll starts here and leaves the
    // cells before it as they are.
    const int first = std::max(_currentCellIndex, 0);
    for (int i = first; i < GetLiveCount(); ++i) {
        if (Transform* const child = GetLiveCell(i) ? GetFirstChild(*GetLiveCell(i)) : nullptr) {
            child->SetLocalScale(Vector3::Zero());
            if (const Handle<CanvasGroup> group = child->GetComponent<CanvasGroup>()) {
                group->SetAlpha(0);
            }
        }
    }
    for (int i = first; i < GetLiveCount(); ++i) {
        _gachaCellAnimationStart(GetHandle(), GetLiveCell(i));
        if (!IsAlive()) {
            return;
        }
        // With a delay of 0.1 and `first` at 4, position 6 starts after 0.2 seconds. If the start
        // callback paused the roll, this cell still flies and the later ones wait.
        ScheduleFlight(i, _delay * static_cast<float>(i - first));
        if (_isStop) {
            break;
        }
    }
}

void TableView::ScheduleFlight(int position, float delay) {
    // Captures the position and looks the cell up when the timer fires, as the table may have
    // changed by then.
    const Callback<void(int)> fly(this, [this, position](int) {
        std::erase_if(flights, [](const Ref<Cancellable>& flight) { return flight->HasEnded(); });
        const Cell cell = GetLiveCell(position);
        if (!cell) {
            return;
        }
        _currentCellIndex = position;
        PlayCellAnimation(position, cell);
    });
    flights.push_back(Own(Sched::Instance()->ScheduleWork(delay, fly)));
}

void TableView::CancelFlights() {
    // The list is emptied before the first cancel, so a change to `flights` meanwhile cannot
    // disturb the loop. Sequences already running are not in it.
    for (const Ref<Cancellable>& flight : std::exchange(flights, {})) {
        flight->Cancel();
    }
}

void TableView::PlayCellAnimation(int position, const Cell& cell) {
    Transform* const child = GetFirstChild(*cell);
    // The callback may destroy the view, hence the check before the count is read. With five live
    // cells, only position 4 goes on to the scroll.
    const TweenCallback landed(this, [this, position, cell] {
        _gachaCellAnimationFinished(GetHandle(), cell);
        if (IsAlive() && position + 1 >= GetLiveCount()) {
            ScrollTableViewOrFinish();
        }
    });
    if (!child) {
        // Nothing flies in: the cell counts as landed.
        landed();
        return;
    }
    const Handle<Transform> target(child);
    // Must precede the tweens, which use the path and the duration it sets.
    GenerateBornPosAndPath(child->GetPosition());
    const Ref<Sequence> flight = Tweens::NewSequence();
    flight->Append(Tweens::Scale(target, Vector3::One(), _gachaDuration)->SetEase(Ease::Linear));
    flight->Join(Tweens::Path(target, _pathList->items, _gachaDuration, 10)->SetEase(Ease::InSine));
    if (const Handle<CanvasGroup> group = child->GetComponent<CanvasGroup>()) {
        flight->Join(Tweens::Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                      _gachaDuration)
                         ->SetEase(Ease::InSine));
    }
    flight->OnComplete(landed);
    Own(flight);
}

void TableView::GenerateBornPosAndPath(Vector3 target) {
    Random& random = Random::Shared();
    const float rx = random.Range(-_bornBound.x / 2, _bornBound.x / 2);
    const float ry = random.Range(-_bornBound.y / 2, _bornBound.y / 2);
    // A bound of 236 gives `rx` from -118 to 118, so a shift of at most 1 either way.
    _startPos = _bornPos + Vector3(rx, ry, 0) / 118;
    const Vector3 d = target - _startPos;
    _gachaDuration = _baseDuration * static_cast<float>(MIN_BAI_TIME);
    _keyPosList.clear();
    const int swings = MIN_BAI_TIME;
    if (swings >= 1) {
        const float stepX = d.x / static_cast<float>(swings + 1);
        const float stepY = d.y / static_cast<float>(swings + 1);
        float sign = 1;
        // Steps are even along y: with three swings and `d.y` at 8, the points lie 2, 4 and 6
        // above the start. Along x they also shift by up to 0.5, right and left by turns.
        for (int k = 0; k < swings; ++k) {
            const auto t = static_cast<float>(random.Range(0, 100));
            const Vector3 base = _keyPosList.empty() ? _startPos : _keyPosList.back();
            _keyPosList.push_back(base + Vector3(stepX + sign * t / 200, stepY, 0));
            sign = -sign;
        }
    }
    _keyPosList.push_back(target);
    _pathList = BezierPath::GetBezierPath(_keyPosList, 2);
}

void TableView::ScrollTableViewOrFinish() {
    if (GetLiveCount() == 0) {
        return;
    }
    const Cell last = GetLiveCell(GetLiveCount() - 1);
    if (!last) {
        return;
    }
    // With `numOfCell` at 10, a last index of 9 ends the roll and one of 5 scrolls to 6.
    if (last->index + 1 >= numOfCell) {
        // Cleared first, so that the finish action may start the next roll.
        const Action finished = _gachaAnimationFinished;
        ClearGachaAnimation();
        finished();
        return;
    }
    // The resume after the scroll does nothing unless the roll is paused.
    if (_isPlay && !_isStop) {
        _isStop = true;
    }
    isStartMove = true;
    rollCellsCall = MoveCellCall(this, [this](int /*index*/) {
        isStartMove = false;
        _currentCellIndex = GetLastRowStart();
        ResumeGachaAnimation(false);
    });
    SetPositionInViewByIndexWithAnimation(last->index + 1, 30, 0.1f);
}

void TableView::StopGachaAnimation() {
    if (_isPlay && !_isStop) {
        _isStop = true;
    }
}

void TableView::ResumeGachaAnimation(bool addIndex) {
    if (!_isPlay || !_isStop) {
        return;
    }
    _isStop = false;
    if (addIndex) {
        ++_currentCellIndex;
        if (_currentCellIndex >= GetLiveCount()) {
            ScrollTableViewOrFinish();
            return;
        }
    }
    // Passed by value, so the members are copied before the call assigns them again.
    PlayGachaAnimation(_delay, _baseDuration, _bornPos, _bornBound, _gachaCellAnimationStart,
                       _gachaCellAnimationFinished, _gachaAnimationFinished);
}

void TableView::ClearGachaAnimation() {
    _isPlay = false;
    _isStop = false;
    _delay = 0;
    _baseDuration = 0;
    _bornPos = {};
    _bornBound = {};
    _gachaCellAnimationStart = nullptr;
    _gachaCellAnimationFinished = nullptr;
    _gachaAnimationFinished = nullptr;
    // `PlayGachaAnimation` does not reset this; left as it was, the next roll would start partway.
    _currentCellIndex = 0;
}

} // namespace UIExpand
