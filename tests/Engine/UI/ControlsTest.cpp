/*
 * Plays mouse and key input against buttons, toggles and a slider and checks tints, values and
 * what listeners hear. A control is added to the object of an Image, which gives it a graphic to
 * tint and an area to hit. Tints fade, so a test lets 0.2 seconds pass before it reads one that
 * has just changed. Listeners write to a list that is compared in order, so a missing, doubled or
 * misplaced call shows.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/ToggleGroup.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;

namespace {

template <class Control>
Handle<Control> AddControl(const Component& parent, const Rect& area) {
    return AddWidget<Image>(parent, area)->GetSceneObject().template AddComponent<Control>();
}

// Press and release are both posted before a frame runs, so the control has to react to a key that
// is already up again.
void Hit(KeyCode key) {
    Input::Post(KeyEvent{key, true});
    Input::Post(KeyEvent{key, false});
    RunSeconds(0.2f);
}

} // namespace

TEST(Button, ShowsItsFiveStatesAndClicksOnlyWhenItMay) {
    const Handle<CanvasGroup> group = AddWidget<CanvasGroup>(*AddCanvas(), {0, 0, 200, 200});
    const Handle<Button> button = AddControl<Button>(*group, {10, 10, 50, 50});
    button->SetColors({Color::White(), Color::Red(), Color::Green(), Color::Blue(), Color::Gray()});
    int clicks = 0;
    button->onClick->AddListener([&] { ++clicks; });
    const auto settledTint = [&] {
        RunSeconds(0.2f);
        return button->GetTargetGraphic()->GetTint();
    };

    MoveMouse({20, 20});
    EXPECT_EQ(settledTint(), Color::Red());
    PressMouse({20, 20});
    EXPECT_EQ(settledTint(), Color::Green());
    ReleaseMouse();
    // The pointer is still over the button, but selected takes precedence over highlighted. The
    // click elsewhere then removes the selection, and the tint returns to normal.
    EXPECT_EQ(settledTint(), Color::Blue());
    Click({100, 100});
    EXPECT_EQ(settledTint(), Color::White());
    group->SetInteractable(false);
    Click({20, 20});
    EXPECT_EQ(settledTint(), Color::Gray());
    EXPECT_EQ(clicks, 1);

    const auto sprite = MakeRef<Sprite>(Texture2D::GetWhite(), Rect{0, 0, 1, 1});
    button->SetSprites({.disabledSprite = sprite});
    button->SetTransition(SelectableTransition::SpriteSwap);
    // With sprites in use the tint has to go back to white, or the gray of the disabled state
    // would darken the disabled sprite. The group is still locked at this point.
    EXPECT_EQ(settledTint(), Color::White());
    EXPECT_EQ(button->GetComponent<Image>()->GetShownSprite(), sprite);
}

TEST(Button, KeysMoveTheSelectionPastLockedOnesAndSubmit) {
    const Handle<Canvas> canvas = AddCanvas();
    AddControl<Button>(*canvas, {0, 0, 50, 50})->Select();
    AddControl<Button>(*canvas, {100, 0, 50, 50})->SetInteractable(false);
    AddControl<Button>(*canvas, {50, 200, 50, 50});
    int clicks = 0;
    AddControl<Button>(*canvas, {200, 0, 50, 50})->onClick->AddListener([&] { ++clicks; });
    // The nearest button to the right is locked and another lies mostly upwards, so the selection
    // has to go on to the one at 200, where Return then clicks.
    Hit(KeyCode::RightArrow);
    Hit(KeyCode::Return);
    EXPECT_EQ(clicks, 1);
}

TEST(Toggle, AGroupKeepsOneOnAndListenersHearOnlyChanges) {
    const Handle<Canvas> canvas = AddCanvas();
    const Handle<ToggleGroup> group = canvas->GetSceneObject().AddComponent<ToggleGroup>();
    std::vector<Handle<Toggle>> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        toggles.push_back(AddControl<Toggle>(*canvas, {i * 50.f, 0, 50, 50}));
        toggles[i]->SetGroup(group);
        toggles[i]->onValueChanged->AddListener(
            [&, i](bool on) { heard.push_back(fmt::format("{} {}", i, on ? "on" : "off")); });
    }
    toggles[1]->SetGraphic(AddWidget<Image>(*toggles[1], {0, 0, 5, 5}));
    toggles[0]->SetOn(true);
    toggles[0]->SetOn(true);
    EXPECT_EQ(toggles[1]->GetGraphic()->GetTint().a, 0);
    Click({60, 10});
    Click({60, 10});
    // Setting toggle 0 twice is heard once. The first click hits toggle 1, at 50 to 100, and the
    // old toggle reports before the new one; the second click changes nothing, since a click
    // cannot turn off the group's active toggle.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0 on", "0 off", "1 on"));
    RunSeconds(0.2f);
    EXPECT_EQ(toggles[1]->GetGraphic()->GetTint().a, 1);

    // The first is overruled before it has said anything.
    toggles[1]->onValueChanged->AddListener([&](bool) { toggles[2]->SetOn(true); });
    // Turning 0 on first turns 1 off, and while that is being reported the added listener turns 2
    // on. By the time 0 could report, it is off again, so neither its on nor its off is heard.
    toggles[0]->SetOn(true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("1 off", "2 on"));
    EXPECT_EQ(group->GetActiveToggle(), toggles[2]);

    // The silent call also turns 2 off without a word. Code, unlike a click, may then turn off the
    // last active toggle and leave the group with none.
    toggles[0]->SetOnWithoutNotify(true);
    toggles[0]->SetOn(false);
    EXPECT_THAT(heard, ElementsAre("0 off"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(Slider, JumpsToAPressButHoldsItsHandleWhereItWasTaken) {
    const Handle<Slider> slider = AddControl<Slider>(*AddCanvas(), {100, 0, 200, 20});
    RectTransform& fill = AddRect(*slider, {});
    slider->SetFillRect(fill);
    slider->SetHandleRect(AddRect(*slider, {-10, 0, 20, 0}));
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    std::vector<float> heard;
    slider->onValueChanged->AddListener([&](float value) { heard.push_back(value); });

    Click({150, 10});
    EXPECT_EQ(fill.GetRect().width, 50);
    PressMouse({158, 10});
    MoveMouse({162, 10});
    MoveMouse({900, 10});
    ReleaseMouse();
    Hit(KeyCode::LeftArrow);
    slider->SetMaxValue(50);
    slider->SetValue(NAN);
    // The click at 150 is 50 of 200, so 25. The press at 158 falls on the handle, 8 from its
    // centre, and changes nothing; 162 - 8 = 154 then gives 27. 900 is held at 100, the arrow
    // takes off 1, the new maximum pulls the value to 50, and NaN ends up at 0.
    EXPECT_THAT(heard, ElementsAre(25, 27, 100, 99, 50, 0));

    slider->SetDirection(SliderDirection::TopToBottom);
    Click({200, 16});
    // From the top, 16 is 4 of 20, and a fifth of the maximum of 50 is 10. The fill hangs from the
    // top edge, so its lower corner is at 16.
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_NEAR(fill.GetWorldCorners()[0].y, 16, 0.01f);
}
