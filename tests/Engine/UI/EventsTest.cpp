/*
 * Drives the event system with simulated mouse, touch and keyboard input and checks which scene
 * objects are told, and in what order. A recorder is an image whose listeners append lines such as
 * "a PointerUp" to one list shared by the fixture. Taking that list also empties it, so an
 * expectation covers just what was heard since the last take, and a bare take discards the lead-up
 * to the step under test. Raycasts are checked separately, by the names of the objects hit,
 * nearest first. Listeners that a test adds to a recorder run after the recording one, so an event
 * is noted even if the test's own listener throws or destroys the object.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Events/CustomInputModule.h"
#include "Engine/UI/Events/EventTrigger.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Events/IRaycastFilter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectClip.h"
#include "Support/Canvases.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;
using Names = std::vector<std::string>;

namespace {

// Lets a test run its own code in the middle of a raycast. The answer is called without a check,
// so it has to be set before a raycast gets here.
class Filter : public Component, public IRaycastFilter {
    DECLARE_TYPE(Filter, Component)

public:
    Callback<bool()> answer;

    bool IsRaycastLocationValid(Vector2, Handle<Camera>) override { return answer(); }
};

DEFINE_TYPE(Filter) {}

// Keeps the order of the hits, which is what the raycast tests compare.
Names NamesAt(Vector2 point) {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(point, hits);
    Names names;
    for (const RaycastResult& hit : hits) {
        names.push_back(hit.sceneObject->GetName());
    }
    return names;
}

class Events : public testing::Test {
protected:
    /// An image that notes the events which it gets, as "name Kind".
    Handle<EventTrigger> AddRecorder(const Component& parent, const Rect& area, std::string name) {
        // The image gives the raycaster something to hit; the trigger on the same object receives
        // the events.
        const auto trigger =
            AddWidget<Image>(parent, area, name)->GetSceneObject().AddComponent<EventTrigger>();
        // Walks the enum's own table, so a kind added to the enum is recorded without a change
        // here. UpdateSelected is left out because its lines would mix into lists that are
        // compared whole.
        for (const auto& [kind, value] : DescribeEnum(EventTriggerType()).GetEntries()) {
            if (kind != "UpdateSelected") {
                // The line is built now and held by value, since name and kind are gone by the
                // time an event arrives.
                On(*trigger, EventTriggerType(value),
                   [this, line = name + " " + kind](auto) { heard.push_back(line); });
            }
        }
        return trigger;
    }

    static void On(EventTrigger& trigger, EventTriggerType kind,
                   const EventTrigger::Event::Listener& listener) {
        trigger.GetEvent(kind)->AddListener(listener);
    }

    Names Take() { return std::exchange(heard, {}); }

    // Members initialise in the order of declaration, so the canvas exists before the current
    // event system is looked up.
    const Handle<Canvas> canvas = AddCanvas();
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    Names heard;
};

} // namespace

TEST_F(Events, ARaycastListsWhatIsUnderThePointNearestFirst) {
    AddWidget<Image>(*canvas, {0, 0, 100, 100}, "back");
    const Handle<RectClip> clip = AddWidget<RectClip>(*canvas, {0, 0, 50, 100});
    const Handle<Image> front = AddWidget<Image>(*clip, {0, 0, 100, 100}, "front");
    const Handle<Canvas> other = AddCanvas();
    AddWidget<Image>(*other, {0, 0, 100, 100}, "other");
    // With equal sorting orders the canvas added later is nearer, and within a canvas the later
    // sibling is. A lower sortingOrder then moves the whole canvas behind.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("other", "front", "back"));
    other->sortingOrder = -1;
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("front", "back", "other"));
    other->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // The point is inside front, which is 100 wide, but outside the clip of 50, so front is cut
    // away there.
    EXPECT_THAT(NamesAt({60, 10}), ElementsAre("back"));

    const Handle<CanvasGroup> group = clip->GetSceneObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("back"));
    // The group has to be off again here, or it would hide front by itself and the check of
    // raycastTarget would prove nothing.
    group->SetEnabled(false);
    front->raycastTarget = false;
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("back"));
}

TEST_F(Events, AFilterMayRaycastAndDestroy) {
    AddWidget<Image>(*canvas, {0, 0, 100, 100}, "back");
    const Handle<Image> doomed = AddWidget<Image>(*canvas, {0, 0, 100, 100}, "doomed");
    RectTransform& holder = AddRect(*canvas, {});
    AddWidget<Image>(holder, {0, 0, 50, 50}, "filtered");
    // The filter sits on the parent of the filtered image and still decides for it. The inner
    // raycast uses a point outside that image of 50 by 50, so the filter does not call itself
    // without end. The outer raycast must then leave out both the image refused and the one
    // destroyed while it was running.
    holder.GetSceneObject().AddComponent<Filter>()->answer = [&] {
        EXPECT_THAT(NamesAt({60, 60}), ElementsAre("doomed", "back"));
        Object::DestroyImmediate(doomed->GetSceneObject());
        return false;
    };
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("back"));
}

TEST_F(Events, HoverReachesParentsButDoesNotLeaveACommonOne) {
    const auto panel = AddRecorder(*canvas, {0, 0, 100, 100}, "panel");
    AddRecorder(*panel, {0, 0, 50, 50}, "child");
    MoveMouse({10, 10});
    EXPECT_THAT(Take(), ElementsAre("child PointerEnter", "panel PointerEnter"));
    EXPECT_TRUE(system->IsPointerOverObject());
    // The pointer goes from the child to bare panel. The panel was already hovered through its
    // child, so it gets neither an exit nor a second enter.
    MoveMouse({70, 70});
    EXPECT_THAT(Take(), ElementsAre("child PointerExit"));
    Input::Post(WheelEvent{{0, 1}});
    RunFrames();
    MoveMouse({200, 200});
    EXPECT_THAT(Take(), ElementsAre("panel Scroll", "panel PointerExit"));
}

// The drag starts at a distance of ten pixels: from x = 10, a move to 19 is 9 away and does
// nothing, while 20 is 10 away and begins it.
TEST_F(Events, ATouchDragsFromTenPixelsAndEndsInOrder) {
    const auto a = AddRecorder(*canvas, {0, 0, 100, 100}, "a");
    AddRecorder(*canvas, {100, 0, 100, 100}, "b");
    // Released over the object it was pressed on, the touch still clicks, and the event tells the
    // listener that it was also a drag.
    On(*a, EventTriggerType::PointerClick, [](const Ref<BaseEventData>& event) {
        EXPECT_TRUE(event.As<PointerEventData>()->dragging);
    });

    Finger(0, TouchPhase::Began, {10, 10});
    Finger(0, TouchPhase::Moved, {19, 10});
    EXPECT_THAT(Take(),
                ElementsAre("a PointerEnter", "a PointerDown", "a InitializePotentialDrag"));
    Finger(0, TouchPhase::Moved, {20, 10});
    Finger(0, TouchPhase::Ended, {20, 10});
    // The finger is already up, so further frames would show an ending that is sent twice.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a BeginDrag", "a Drag", "a PointerUp", "a PointerClick",
                                    "a EndDrag", "a PointerExit"));

    Finger(0, TouchPhase::Began, {10, 10});
    Finger(0, TouchPhase::Moved, {150, 10});
    Take();
    // Released over another object there is no click. The object below gets the drop, between the
    // PointerUp and the EndDrag of the one dragged.
    Finger(0, TouchPhase::Ended, {150, 10});
    EXPECT_THAT(Take(), ElementsAre("a PointerUp", "b Drop", "a EndDrag", "b PointerExit"));
}

TEST_F(Events, ADragOnAnotherObjectTakesThePressAway) {
    const auto list = AddRecorder(*canvas, {0, 0, 100, 100}, "list");
    const auto button =
        AddWidget<Image>(*list, {0, 0, 50, 50})->GetSceneObject().AddComponent<Button>();
    // Clicks go into the same list as the events of the parent, so the last expectation also
    // proves that no click came.
    button->onClick->AddListener([&] { heard.push_back("button Click"); });

    PressMouse({10, 10});
    EXPECT_EQ(button->GetState(), SelectionState::Pressed);
    Take();
    // 20 pixels are enough for a drag, which goes to the list because it is the parent that
    // listens for one. The button loses its press at that moment and stays merely selected.
    MoveMouse({30, 10});
    EXPECT_EQ(button->GetState(), SelectionState::Selected);
    ReleaseMouse();
    EXPECT_THAT(Take(), ElementsAre("list BeginDrag", "list Drag", "list Drop", "list EndDrag"));
}

TEST_F(Events, OnlyALoneFingerClicksAndQuickTapsAreCounted) {
    std::vector<int> clicks;
    On(*AddRecorder(*canvas, {0, 0, 100, 100}, "a"), EventTriggerType::PointerClick,
       [&](const Ref<BaseEventData>& event) {
           clicks.push_back(event.As<PointerEventData>()->clickCount);
       });
    // The pause follows the tap. The second tap comes 0.2 s after the first and counts as 2; the
    // third comes 0.4 s after the second, which is too late, so the count starts again at 1.
    for (const float pause : {0.2f, 0.4f, 0.4f}) {
        Finger(0, TouchPhase::Began, {10, 10});
        Finger(0, TouchPhase::Ended, {10, 10});
        RunSeconds(pause);
    }
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre(1, 2, 1));

    Finger(0, TouchPhase::Began, {10, 10});
    Finger(1, TouchPhase::Began, {20, 20});
    Take();
    // The first finger lifts while the second is still down, so it gets its PointerUp but no
    // click. The second lifts alone and clicks, which makes the one entry in clicks.
    Finger(0, TouchPhase::Ended, {10, 10});
    EXPECT_THAT(Take(), ElementsAre("a PointerUp", "a PointerExit"));
    Finger(1, TouchPhase::Ended, {20, 20});
    EXPECT_EQ(clicks.size(), 1u);

    Finger(0, TouchPhase::Began, {10, 10});
    // A cancelled touch ends without a click, so the count stays at one.
    Finger(0, TouchPhase::Canceled, {10, 10});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Events, ADragEndsWhenTheFocusOrTheEventSystemGoes) {
    const auto a = AddRecorder(*canvas, {0, 0, 100, 100}, "a");
    PressMouse({10, 10});
    MoveMouse({200, 10});
    Take();
    // Losing the focus ends the drag. The move and the release after it add nothing: no Drag for x
    // = 210 and no second PointerUp.
    Loop::SetFocused(false);
    MoveMouse({210, 10});
    ReleaseMouse();
    EXPECT_THAT(Take(), ElementsAre("a PointerUp", "a EndDrag"));

    Loop::SetFocused(true);
    // The system is switched off from inside its own dispatch. The Drag of the same move is still
    // delivered, then the pointer is wound up in the usual order, so no object is left believing
    // that it is pressed or hovered.
    On(*a, EventTriggerType::BeginDrag, [&](auto) { system->SetEnabled(false); });
    PressMouse({10, 10});
    Take();
    MoveMouse({50, 10});
    EXPECT_THAT(Take(), ElementsAre("a BeginDrag", "a Drag", "a PointerUp", "a Drop", "a EndDrag",
                                    "a PointerExit"));
}

TEST_F(Events, AHandlerMayThrowOrDestroyEverything) {
    const auto a = AddRecorder(*canvas, {0, 0, 100, 100}, "a");
    // The exception is expected in the log and must not stop the input, or the release that
    // follows would not arrive.
    On(*a, EventTriggerType::PointerDown, [](auto) { throw std::runtime_error("oops"); });
    // Destroys the canvas and the event system while that system is calling the handler. PointerUp
    // being the last line shows that no click follows, and the frame at the end shows that later
    // updates cope with both being gone.
    On(*a, EventTriggerType::PointerUp, [&](auto) {
        Object::DestroyImmediate(canvas->GetSceneObject());
        Object::DestroyImmediate(system->GetSceneObject());
    });
    ExpectError("oops");
    Click({10, 10});
    EXPECT_EQ(heard.back(), "a PointerUp");
    RunFrames();
}

TEST_F(Events, ASelectionMadeByAHandlerHolds) {
    const auto a = AddRecorder(*canvas, {}, "a");
    const auto b = AddRecorder(*canvas, {}, "b");
    const auto c = AddRecorder(*canvas, {}, "c");
    // Selecting b deselects a, whose handler selects c before b has been told. The inner choice
    // wins: b gets no Select, and the Escape goes to c.
    On(*a, EventTriggerType::Deselect, [&](auto) { system->SetSelected(c->GetSceneObject()); });
    system->SetSelected(a->GetSceneObject());
    system->SetSelected(b->GetSceneObject());
    Input::Post(KeyEvent{KeyCode::Escape, true});
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a Select", "a Deselect", "c Select", "c Cancel"));
}

TEST_F(Events, AHeldDirectionRepeatsAfterTheDelay) {
    const auto a = AddRecorder(*canvas, {}, "a");
    // The test does not select a itself; the moves reach it through firstSelected.
    system->firstSelected = a->GetSceneObject();
    std::vector<float> times;
    On(*a, EventTriggerType::Move, [&](const Ref<BaseEventData>& event) {
        EXPECT_EQ(event.As<AxisEventData>()->moveDir, MoveDirection::Right);
        times.push_back(Time::GetUnscaledTime());
    });
    Input::Post(KeyEvent{KeyCode::RightArrow, true});
    // 200 frames of 0.004 s make 0.8 s, room for a move at the start and others about 0.5, 0.6 and
    // 0.7 s later. The tolerance of 0.005 allows for one frame.
    RunFrames(200, 0.004f);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_LT(times[0], 0.01f);
    EXPECT_NEAR(times[1] - times[0], 0.5f, 0.005f);
    EXPECT_NEAR(times[3] - times[2], 0.1f, 0.005f);
}
