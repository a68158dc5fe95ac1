/*
 * Posts input events and checks what each frame then reports. Events wait in a queue until a frame
 * takes them, and one frame takes only as many as it can show without hiding a press or its
 * position, leaving the rest to the next. State such as held keys carries over from frame to
 * frame.
 */
#include "Engine/Input/Input.h"

#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

void PostAll(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) {
        Input::Post(event);
    }
}

} // namespace

TEST(Input, AKeyGoesDownOnceHoweverLongItRepeats) {
    PostAll({KeyEvent{KeyCode::LeftShift, true}, KeyEvent{KeyCode::A, true}, TextEvent{"A"}});
    RunFrames();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A) && Input::GetButtonDown("Horizontal"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetInputString(), "A");

    Input::Post(KeyEvent{KeyCode::A, true});
    RunFrames();
    // The key is still held, so a repeat is a key stroke but no new press.
    EXPECT_FALSE(Input::IsAnyKeyDown());
    ASSERT_EQ(Input::GetKeyStrokes().size(), 1u);
    EXPECT_TRUE(Input::GetKeyStrokes()[0].shift);

    Input::Post(KeyEvent{KeyCode::A, false});
    RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST(Input, ClicksWithinOneFrameAreEachSeenWhereTheyHappened) {
    for (const float x : {10.0f, 20.0f}) {
        PostAll({MouseMoveEvent{{x, 5}}, MouseButtonEvent{0, true}, MouseButtonEvent{0, false}});
    }
    Input::Post(WheelEvent{{0, 2}});
    for (const float x : {10.0f, 20.0f}) {
        RunFrames();
        EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0));
        // The second move must wait, or the first click would seem to happen at 20.
        EXPECT_EQ(Input::GetMousePosition().x, x);
    }
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    RunFrames();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST(Input, ATouchShowsEveryPhaseAndTheFirstActsAsTheMouse) {
    PostAll({TouchEvent{7, TouchPhase::Began, {1, 1}}, TouchEvent{3, TouchPhase::Began, {9, 9}},
             TouchEvent{7, TouchPhase::Moved, {2, 1}}, TouchEvent{7, TouchPhase::Ended, {4, 1}}});
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), (Vector2{1, 1}));

    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Moved and Ended share a frame, so the delta spans both: from (1, 1) to (4, 1).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{3, 0}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::Post(TouchEvent{3, TouchPhase::Moved, {8, 8}});
    RunFrames();
    // Finger 3 does not take over the mouse, but moves up to index 0; only its fingerId stays the
    // same.
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}
