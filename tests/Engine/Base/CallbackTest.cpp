/*
 * Checks how a Callback compares, combines and runs its entries, above all when the list changes
 * or its owner goes away during a run. Most tests let entries append a letter to a string, which
 * then shows what ran and in which order.
 */
#include "Engine/Base/Callback.h"

#include "Engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

struct Counter : RefCounted {
    void Up() { ++count; }
    void Down() { --count; }
    int count = 0;
};

TEST(Callback, IsEqualForTheSameFunctionOnTheSameTarget) {
    const auto first = MakeRef<Counter>();
    const auto second = MakeRef<Counter>();
    const Action up(first.Get(), &Counter::Up);
    EXPECT_TRUE(up == Action(first.Get(), &Counter::Up));
    EXPECT_FALSE(up == Action(first.Get(), &Counter::Down));
    EXPECT_FALSE(up == Action(second.Get(), &Counter::Up));

    Action all = up;
    all += up;
    all += Action(second.Get(), &Counter::Up);
    // Takes out one of the two equal entries, not both, and finds it by function and target
    // although this Action was built separately.
    all -= Action(first.Get(), &Counter::Up);
    all();
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(second->count, 1);
}

TEST(Callback, RunsOnASnapshotAndGivesTheLastResult) {
    Callback<int()> callback;
    // With no entry to run, the result is a default value.
    EXPECT_EQ(callback(), 0);
    callback += [&callback, text = std::string(100, 'x')] {
        // Clears the list during its own run. The captured text is still read on the next line, so
        // the entry has to outlive its removal, and the second entry still runs and gives the
        // result.
        callback = nullptr;
        return static_cast<int>(text.size());
    };
    callback += [] { return 7; };
    EXPECT_EQ(callback(), 7);
    EXPECT_FALSE(callback);
}

TEST(Callback, AChangeInPlaceReachesNeitherACopyNorARunUnderWay) {
    std::string heard;
    const auto note = [&heard](char name) { return Action([&heard, name] { heard += name; }); };
    const Action a = note('a'), b = note('b'), c = note('c');
    Action list = a;
    list += b;
    list += c;
    const Action copy = list;
    list += a;
    list -= b;
    copy();
    list();
    // The copy gives "abc". The list has gained an a at its end and lost its b, which gives "aca".
    EXPECT_EQ(std::exchange(heard, {}), "abcaca");

    // The run goes on with the entries it began with, while its list changes under it.
    Action running = a;
    running += [&] {
        running += c;
        running -= a;
        heard += 'r';
    };
    running += b;
    running();
    EXPECT_EQ(std::exchange(heard, {}), "arb");
    running();
    // The first run left r, b and c in the list. The c that this run adds is not heard yet, and
    // taking out an a that is no longer there does nothing.
    EXPECT_EQ(std::exchange(heard, {}), "rbc");

    // Added to itself, a list doubles; taken out down to one entry, it is that one.
    Action twice = a;
    twice += b;
    twice += twice;
    twice();
    EXPECT_EQ(std::exchange(heard, {}), "abab");
    twice -= a;
    twice -= b;
    twice -= a;
    twice();
    EXPECT_EQ(heard, "b");
}

struct Holder : RefCounted {
    Callback<void(int)> onCall;
};

TEST(Callback, AnEntryLivesUntilTheOutermostRunOfItsListEnds) {
    std::string seen;
    Action single;
    single = [&single, &seen, text = std::string(100, 'a')] {
        single = nullptr;
        seen += text.front();
    };
    single();

    // The inner run destroys the holder; the outer one still reads its capture.
    Ref<Holder> holder = MakeRef<Holder>();
    // The holder is captured by reference, so the callback does not keep its own owner alive. Both
    // depths append a b after the inner one has let the holder go.
    holder->onCall = [&holder, &seen, text = std::string(100, 'b')](int depth) {
        if (depth == 0) {
            holder->onCall(1);
        } else {
            holder = nullptr;
        }
        seen += text.front();
    };
    holder->onCall(0);
    EXPECT_EQ(seen, "abb");
    EXPECT_FALSE(holder);
}

TEST(Callback, KeepsAPlainTargetAliveAndSkipsADestroyedComponent) {
    Ref<Counter> counter = MakeRef<Counter>();
    const Counter& plain = *counter;
    const Action up(counter.Get(), &Counter::Up);
    // The callback now holds the only reference to the counter, which keeps `plain` valid.
    counter = nullptr;
    up();
    EXPECT_EQ(plain.count, 1);

    const Handle<SceneObject> object = SceneObject::Create();
    const Callback<int()> ask(&object->GetTransform(), [] { return 1; });
    EXPECT_EQ(ask(), 1);
    Object::DestroyImmediate(object);
    Object::CollectDestroyed();
    // The destroyed target's entry is skipped, which leaves the default result.
    EXPECT_EQ(ask(), 0);
    EXPECT_THROW(object->GetName(), NullReferenceError);
    EXPECT_THROW(counter->Up(), NullReferenceError);
}

} // namespace
