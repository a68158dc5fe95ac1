#include "Engine/UI/ScrollRect.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// A vertical list 400 high in a view of 100, showing its top.
class Scrolling : public testing::Test {
protected:
    Scrolling() {
        content.SetPivot({0, 1});
        content.SetAnchors({0, 1}, {0, 1});
        content.SetAnchoredPosition({});
        view->content = content;
        view->horizontal = false;
        view->onValueChanged->AddListener([this](Vector2) { ++changes; });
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
    RunFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(content.GetAnchoredPosition().x, 500) << "an axis that is off is not clamped";
    EXPECT_EQ(view->GetVerticalNormalizedPosition(), 0.75f);

    view->SetNormalizedPosition({0, 0});
    EXPECT_EQ(content.GetAnchoredPosition(), (Vector2{0, 300}));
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
    EXPECT_NEAR(Scrolled(), 20, 5);
    RunSeconds(4);
    const float rest = Scrolled();
    EXPECT_GT(rest, 60);
    EXPECT_EQ(view->velocity, Vector2());

    toss();
    PressMouse({50, 50});
    changes = 0;
    RunFrames(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(Scrolling, AnElasticEdgeGivesAndSpringsBackExactly) {
    PressMouse({50, 90});
    MoveMouse({50, 80});
    MoveMouse({50, 30});
    EXPECT_FLOAT_EQ(Scrolled(), -20);
    ReleaseMouse();
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    changes = 0;
    RunFrames(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(Scrolling, ClampedEdgesHoldAgainstInertiaAndTheWheel) {
    view->movementType = ScrollMovement::Clamped;
    view->velocity = {0, 5000};
    RunSeconds(0.5f);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);

    MoveMouse({50, 50});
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
    dragTwice(10, 90);
    EXPECT_FLOAT_EQ(Scrolled(), -20);
}
