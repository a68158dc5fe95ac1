/*
 * Moves a scroll view by script, drag, throw and wheel, and checks the content's offset and how
 * often a change is announced. The fixture's offset is 0 at the top and grows to 300 at the end of
 * the list, since 400 of content pass through a view of 100. Its announcements are counted from
 * zero after the setup has settled. The last test builds a view of its own to check that pointers
 * reach it where its content has gaps.
 */
#include "Engine/UI/ScrollRect.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectClip.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// A vertical list 400 high in a view of 100, showing its top.
class Scrolling : public testing::Test {
protected:
    Scrolling() {
        // With pivot and anchors at the top left, the anchored y is the distance scrolled down
        // from the top.
        content.SetPivot({0, 1});
        content.SetAnchors({0, 1}, {0, 1});
        content.SetAnchoredPosition({});
        view->content = content;
        view->horizontal = false;
        view->onValueChanged->AddListener([this](Vector2) { ++changes; });
        // Lets the moves made by the setup be announced before counting starts.
        RunFrames();
        changes = 0;
    }

    float Scrolled() const { return content.GetAnchoredPosition().y; }

    const Handle<ScrollRect> view = AddWidget<Image>(*AddCanvas(), {0, 0, 100, 100})
                                        ->GetSceneObject()
                                        .AddComponent<ScrollRect>();
    RectTransform& content = AddRect(*view, {0, 0, 100, 400});
    int changes = 0;
};

} // namespace

TEST_F(Scrolling, AnyMoveIsAnnouncedFromTheLateUpdate) {
    content.SetAnchoredPosition({500, 75});
    EXPECT_EQ(changes, 0);
    // The position is compared once a frame, so one move gives one call however many frames
    // follow.
    RunFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(content.GetAnchoredPosition().x, 500) << "an axis that is off is not clamped";
    // The vertical value is 1 at the top and 0 at the bottom: 75 of 300 scrolled leaves 0.75.
    EXPECT_EQ(view->GetVerticalNormalizedPosition(), 0.75f);

    view->SetNormalizedPosition({0, 0});
    EXPECT_EQ(content.GetAnchoredPosition(), (Vector2{0, 300}));
    // No frame has run since the second move, so it is not announced yet.
    EXPECT_EQ(changes, 1);
}

TEST_F(Scrolling, AThrowCoastsToRestAndAPressStopsIt) {
    const auto toss = [] {
        PressMouse({50, 10});
        for (const float y : {20, 25, 30, 35, 40}) {
            MoveMouse({50, y});
        }
        ReleaseMouse();
    };
    toss();
    // The pointer travels 30, but the first 10 are used up in starting the drag, which leaves
    // about 20.
    EXPECT_NEAR(Scrolled(), 20, 5);
    RunSeconds(4);
    const float rest = Scrolled();
    EXPECT_GT(rest, 60);
    // The speed has to end at exactly zero; a remainder would keep the content creeping.
    EXPECT_EQ(view->velocity, Vector2());

    toss();
    // The press alone, without a drag, takes the speed away, so the frames after it bring no
    // change.
    PressMouse({50, 50});
    changes = 0;
    RunFrames(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(Scrolling, AnElasticEdgeGivesAndSpringsBackExactly) {
    PressMouse({50, 90});
    MoveMouse({50, 80});
    MoveMouse({50, 30});
    // The drag starts at 80 and pulls the content 50 past its top edge, of which the elastic edge
    // gives 20.
    EXPECT_FLOAT_EQ(Scrolled(), -20);
    ReleaseMouse();
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    changes = 0;
    RunFrames(5);
    // The spring has to come to a stop, not approach the edge by ever smaller steps that would be
    // announced.
    EXPECT_EQ(changes, 0);
}

TEST_F(Scrolling, ClampedEdgesHoldAgainstInertiaAndTheWheel) {
    view->movementType = ScrollMovement::Clamped;
    view->velocity = {0, 5000};
    // Unchecked, this speed would carry the content about 2500; the edge holds it at 300.
    RunSeconds(0.5f);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);

    MoveMouse({50, 50});
    // One notch is worth 30, so 300 becomes 270. Fifty would be 1500, far past the top, and stop
    // at 0.
    for (const auto& [notches, expected] : {std::pair{1.f, 270.f}, {50, 0}}) {
        Input::Post(WheelEvent{{0, notches}});
        RunFrames();
        EXPECT_NEAR(Scrolled(), expected, 0.01f);
    }

    content.SetAnchoredPosition({0, 40});
    content.SetSize(1, 50);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 0, 0.01f) << "short content rests at the side of its pivot";
}

TEST_F(Scrolling, ADragEventCountsOnceAndNotAtAllWhileDisabled) {
    const auto event = MakeRef<PointerEventData>();
    // Passes the same event twice to each handler, as can happen when it is forwarded. Movement is
    // measured from where the drag began, so the repeats add nothing. No frames run here, so the
    // stretched content has no time to spring back between drags.
    const auto dragTwice = [&](float from, float to) {
        event->position = {50, from};
        view->OnBeginDrag(event);
        view->OnBeginDrag(event);
        event->position = {50, to};
        view->OnDrag(event);
        view->OnDrag(event);
        view->OnEndDrag(event);
    };
    dragTwice(60, 10);
    EXPECT_FLOAT_EQ(Scrolled(), -20);
    dragTwice(10, 10);
    EXPECT_FLOAT_EQ(Scrolled(), -20) << "catching stretched content must not make it jump";
    view->SetEnabled(false);
    // The handlers are called directly, so the view itself has to ignore them while it is
    // disabled.
    dragTwice(10, 90);
    EXPECT_FLOAT_EQ(Scrolled(), -20);
}

TEST(ScrollView, PointersReachItBetweenThePiecesOfItsContentWhereverItHasScrolled) {
    // A panel, and on it a view that draws nothing, with rows 20 high and gaps of 5 between them.
    const Handle<Image> panel = AddWidget<Image>(*AddCanvas(), {0, 0, 100, 100}, "panel");
    const Handle<ScrollRect> view = AddWidget<ScrollRect>(*panel, {0, 0, 100, 100}, "view");
    view->GetSceneObject().AddComponent<RectClip>();
    view->horizontal = false;
    view->movementType = ScrollMovement::Clamped;
    view->inertia = false;
    // The content's top meets the top of the view. The first row covers y 80 to 100 and the gap
    // below it 75 to 80, which is why 77 hits a gap and 90 a row.
    RectTransform& content = AddRect(*view, {0, -900, 100, 1000}, "content");
    view->content = content;
    for (int row = 0; row < 40; ++row) {
        AddWidget<Image>(content, {0, 980 - 25.f * static_cast<float>(row), 100, 20}, "row");
    }
    const float start = content.GetAnchoredPosition().y;
    const auto scrolled = [&] { return content.GetAnchoredPosition().y - start; };
    const auto namesAt = [](Vector2 point) {
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) {
            names.push_back(hit.sceneObject->GetName());
        }
        return names;
    };
    RunFrames();
    EXPECT_EQ(namesAt({50, 77}), (std::vector<std::string>{"view", "panel"}));
    EXPECT_EQ(namesAt({50, 90}), (std::vector<std::string>{"row", "view", "panel"}));

    // A notch moves 30, so a gap comes under the pointer every fifth notch.
    MoveMouse({50, 77});
    // The 30th notch reaches the end at 1000 - 100 = 900; the 31st checks that the view stops
    // there.
    for (int notch = 1; notch <= 31; ++notch) {
        Input::Post(WheelEvent{{0, -1}});
        RunFrames();
        ASSERT_NEAR(scrolled(), std::min(30.f * static_cast<float>(notch), 900.f), 0.01f)
            << "notch " << notch;
    }
    PressMouse({50, 77});
    // This move only starts the drag, so just the 10 from 50 to 40 count: 900 - 10 = 890.
    MoveMouse({50, 50});
    MoveMouse({50, 40});
    ReleaseMouse();
    EXPECT_NEAR(scrolled(), 890, 0.01f) << "a drag from a gap";

    // The content now begins at y = -10, so 92 is 102 within it, in the gap between rows at 100
    // and 105. The view answers there although it draws nothing, but not once it is disabled.
    EXPECT_EQ(namesAt({50, 92}), (std::vector<std::string>{"view", "panel"}));
    view->SetEnabled(false);
    EXPECT_EQ(namesAt({50, 92}), (std::vector<std::string>{"panel"}));
}
