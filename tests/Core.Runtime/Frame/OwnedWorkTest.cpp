/*
 * Checks that delayed calls and timers end with whoever owns them, whether a component or a plain
 * OwnedWork, and that their callbacks then stay silent. Callbacks raise a shared counter, and
 * frames are run well past the delays so that a survivor would show in the count.
 */
#include "Engine/Base/OwnedWork.h"
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

class Beacon final : public Component {
    DECLARE_TYPE(Beacon, Component)

public:
    Action onBlink;
    Callback<void(int)> onCount;
    std::map<std::string, Action> onNamed;
    std::deque<Action> waiting;
};
// Lists the four callback fields, one for each shape of storage, for the type's table. The first
// test expects each of them to be empty after the component is destroyed.
DEFINE_TYPE(Beacon) {
    table.Callbacks<&Beacon::onBlink, &Beacon::onCount, &Beacon::onNamed, &Beacon::waiting>();
}

struct Counter : RefCounted {
    int calls = 0;
};

// The tween's kill and complete callbacks use the same counter, so a count of zero also shows that
// destruction calls neither.
TEST(OwnedWork, EndsWithItsComponentWithoutItsCallbacks) {
    UnityMain::Instance();
    const Ref<Counter> counter = MakeRef<Counter>();
    const auto count = [counter] { ++counter->calls; };
    const Handle<Beacon> beacon = SceneObject::Create()->AddComponent<Beacon>();
    beacon->onBlink = count;
    beacon->onCount = [counter](int) { ++counter->calls; };
    beacon->onNamed["blink"] = count;
    beacon->waiting.push_back(count);
    const Ref<Tween> tween =
        beacon->Own(Tweens::DelayedCall(0.1f, count, false)->OnKill(count)->OnComplete(count));
    const Ref<Cancellable> timer =
        beacon->Own(Sched::Instance()->ScheduleWork(0.1f, [counter](int) { ++counter->calls; }));
    const Action copy = beacon->onBlink;
    // Its memory lasts until the frame ends.
    Beacon& ended = *beacon;

    Object::DestroyImmediate(beacon);
    EXPECT_FALSE(ended.onBlink);
    EXPECT_FALSE(ended.onCount);
    EXPECT_FALSE(ended.onNamed.at("blink"));
    EXPECT_FALSE(ended.waiting.front());
    EXPECT_TRUE(tween->HasEnded());
    EXPECT_TRUE(timer->HasEnded());
    // Work handed to a component that has already ended is ended at once.
    const Ref<Tween> late = ended.Own(Tweens::DelayedCall(0.1f, count, true));
    EXPECT_TRUE(late->HasEnded());
    // Twenty frames of 0.02 s make 0.4 s, well past the 0.1 s delays.
    Testing::RunFrames(20, 0.02f);
    EXPECT_EQ(counter->calls, 0);
    // A copy taken before the end is the copier's own.
    copy();
    EXPECT_EQ(counter->calls, 1);
}

TEST(OwnedWork, APlainOwnerEndsWhatItStartedAndMayStartAgainUntilClosed) {
    UnityMain::Instance();
    const Ref<Counter> counter = MakeRef<Counter>();
    const auto count = [counter] { ++counter->calls; };
    const Ref<Tween> done = Tweens::DelayedCall(0.01f, count, false);
    Ref<Tween> running;
    {
        OwnedWork owned;
        // This call fires before CancelAll, which must cope with work that is already over.
        owned.Own(done);
        Testing::RunFrames(2, 0.02f);
        EXPECT_EQ(counter->calls, 1);
        const Ref<Tween> first = owned.Own(Tweens::DelayedCall(0.1f, count, false)->OnKill(count));
        // Cancelling leaves the owner usable: the next call it is given keeps running until the
        // owner goes out of scope.
        owned.CancelAll();
        EXPECT_TRUE(first->HasEnded());
        running = owned.Own(Tweens::DelayedCall(0.1f, count, false));
        EXPECT_FALSE(running->HasEnded());
    }
    EXPECT_TRUE(running->HasEnded());

    OwnedWork closed;
    closed.Close();
    EXPECT_TRUE(
        closed.Own(Sched::Instance()->ScheduleWork(0.01f, [count](int) { count(); }))->HasEnded());
    Testing::RunFrames(10, 0.02f);
    // Still 1 from the first call: neither the kill callback, the tween ended with its owner nor
    // the timer given to the closed owner has fired.
    EXPECT_EQ(counter->calls, 1);
}

} // namespace
