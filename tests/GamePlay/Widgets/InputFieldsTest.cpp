#include "Core.Runtime/Text/IllegalWords.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Files.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SdfText.h"
#include "Engine/UI/Text.h"
#include "GamePlay/Widgets/InputFieldEmojiRemover.h"
#include "GamePlay/Widgets/InputFieldEx.h"
#include "GamePlay/Widgets/InputFieldScaler.h"
#include "GamePlay/Widgets/SuperInputField.h"
#include "Support/Canvases.h"
#include "Support/Directories.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing;

void Write(std::string text) {
    Input::Post(TextEvent{std::move(text)});
    RunFrames();
}

// Typing goes through the validator a unit at a time: an emoji's two halves are both refused,
// and the words that the rest makes are masked in the same change.
TEST(InputFieldEx, MasksTwoWordsAtOnceAndKeepsEmojiOutButNotOtherScripts) {
    Files::Write(ScratchDirectory() + "/words", "bad\n坏蛋\n");
    ASSERT_TRUE(IllegalWords::Load(ScratchDirectory() + "/words"));
    ASSERT_TRUE(RunUntil([] { return IllegalWords::Replace("bad ") == "*** "; }));

    const Handle<InputFieldEx> field = AddWidget<InputFieldEx>(*AddCanvas(), {0, 0, 300, 40});
    field->SetTextComponent(AddWidget<SdfText>(*field, {0, 0, 300, 40}));
    field->GetSceneObject().AddComponent<InputFieldEmojiRemover>();
    int changes = 0;
    field->onValueChanged->AddListener([&](std::string) { ++changes; });
    Click({150, 20});
    ASSERT_TRUE(field->IsFocused());

    Write("é bad 坏蛋\U0001F600 中");
    EXPECT_EQ(field->GetText(), "é *** ** 中");
    EXPECT_EQ(field->GetTextComponent()->GetText(), "é *** ** 中");
    Write("\U0001F600");
    EXPECT_EQ(field->GetText(), "é *** ** 中");
    EXPECT_GT(changes, 0);
    Object::DestroyImmediate(field->GetTransform().GetParent()->GetSceneObject());
}

/// A field at the top of a list that a view of 100 square shows from its top.
class SuperInputFieldTest : public testing::Test {
protected:
    SuperInputFieldTest() {
        content.SetPivot({0, 1});
        content.SetAnchors({0, 1}, {0, 1});
        content.SetAnchoredPosition({});
        view->content = content;
        view->horizontal = false;
        view->inertia = false;
        field->GetSceneObject().AddComponent<Image>();
        field->SetTextComponent(AddWidget<Text>(*field, {0, 0, 100, 30}));
        field->GetOnFocusDone()->AddListener([this] { ++focusDone; });
        RunFrames();
    }

    ~SuperInputFieldTest() override { Object::DestroyImmediate(canvas); }

    static void Drag(Vector2 from, Vector2 by) {
        PressMouse(from);
        for (int step = 1; step <= 4; ++step) {
            MoveMouse(from + by * (static_cast<float>(step) / 4));
        }
        ReleaseMouse();
    }

    const Handle<Canvas> canvas = AddCanvas();
    const Handle<ScrollRect> view =
        AddWidget<Image>(*canvas, {0, 0, 100, 100})->GetSceneObject().AddComponent<ScrollRect>();
    RectTransform& content = AddRect(*view, {0, 0, 100, 400});
    const Handle<SuperInputField> field = AddWidget<SuperInputField>(content, {0, 350, 100, 30});
    int focusDone = 0;
};

TEST_F(SuperInputFieldTest, FindsItsViewAndFocusesATapOnlyAfterTheDelay) {
    EXPECT_EQ(field->scrollRect, view);
    Click({50, 65});
    EXPECT_FALSE(field->IsFocused());
    RunSeconds(0.1f);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(focusDone, 1);
}

TEST_F(SuperInputFieldTest, ADragWithinTheDelayScrollsTheViewAndDoesNotFocus) {
    Drag({50, 65}, {0, 40});
    RunSeconds(0.2f);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_GT(content.GetAnchoredPosition().y, 10);
    EXPECT_FALSE(field->isOnDrag);
}

// The drag came after the delayed step had run, so no step cleared its mark; the press after it
// must still focus the field.
TEST_F(SuperInputFieldTest, ATapAfterALateDragStillFocuses) {
    PressMouse({50, 65});
    RunSeconds(0.2f);
    ASSERT_TRUE(field->IsFocused());
    for (int step = 1; step <= 4; ++step) {
        MoveMouse({50, 65 + 5.0f * static_cast<float>(step)});
    }
    ReleaseMouse();
    EXPECT_TRUE(field->isOnDrag);
    EXPECT_FALSE(field->IsFocused());

    Click({50, 85});
    RunSeconds(0.2f);
    EXPECT_TRUE(field->IsFocused());
}

// Taking the focus selects the field, and the event system then tells it of the selection again.
TEST_F(SuperInputFieldTest, ASelectionFromOutsideTheEventSystemIsOneFocus) {
    field->OnSelect(MakeRef<BaseEventData>());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(focusDone, 1);
}

TEST_F(SuperInputFieldTest, APendingFocusEndsWithTheField) {
    PressMouse({50, 65});
    Object::DestroyImmediate(field->GetSceneObject());
    ReleaseMouse();
    RunSeconds(0.2f);
    EXPECT_EQ(focusDone, 0);
}

/// A field of 200 x 40 whose label leaves 10 free on either side, and a scaler made as asked.
class InputFieldScalerTest : public testing::Test {
protected:
    ~InputFieldScalerTest() override { Object::DestroyImmediate(canvas); }

    Handle<InputFieldScaler> AddScaler(bool fixedWidth, bool keepInitWidthSize = true) {
        label->SetFontSize(20);
        field->SetTextComponent(label);
        field->GetSceneObject().SetActive(false);
        const Handle<InputFieldScaler> scaler =
            field->GetSceneObject().AddComponent<InputFieldScaler>();
        scaler->fixedWidth = fixedWidth;
        scaler->keepInitWidthSize = keepInitWidthSize;
        field->GetSceneObject().SetActive(true);
        return scaler;
    }

    Vector2 Size() const { return field->GetRectTransform().GetRect().GetSize(); }

    const Handle<Canvas> canvas = AddCanvas();
    const Handle<InputField> field = AddWidget<InputField>(*canvas, {0, 0, 200, 40});
    const Handle<Text> label = AddWidget<Text>(*field, {10, 0, 180, 40});
};

TEST_F(InputFieldScalerTest, AFixedWidthWrapsAndGrowsDownButNotBelowItsAuthoredHeight) {
    AddScaler(true);
    EXPECT_EQ(field->GetLineType(), InputLineType::MultiLineNewline);
    // Even empty, a line of text and the line below it are more than the authored height.
    EXPECT_EQ(Size(), (Vector2{200, 48}));
    field->SetText(std::string(60, 'w'));
    EXPECT_EQ(Size().x, 200);
    const float tall = Size().y;
    EXPECT_GT(tall, 60);
    field->SetText("w");
    EXPECT_EQ(Size().x, 200);
    EXPECT_GE(Size().y, 40);
    EXPECT_LT(Size().y, tall);
}

TEST_F(InputFieldScalerTest, AFreeWidthGrowsWithTheTextAndKeepsItsAuthoredWidthIfAsked) {
    for (const bool keep : {true, false}) {
        const Handle<InputFieldScaler> scaler = AddScaler(false, keep);
        EXPECT_EQ(field->GetLineType(), InputLineType::SingleLine);
        field->SetText(std::string(40, 'w'));
        const float wide = Size().x;
        EXPECT_GT(wide, 220);
        EXPECT_NEAR(scaler->GetOffsetTextComponentLeftRingt(), 20, 1e-4);
        field->SetText("w");
        if (keep) {
            EXPECT_EQ(Size().x, 200);
        } else {
            EXPECT_LT(Size().x, 60);
        }

        // Switched off and on, it goes on resizing, once a change.
        scaler->SetEnabled(false);
        scaler->SetEnabled(true);
        scaler->SetEnabled(false);
        field->SetText(std::string(40, 'w'));
        EXPECT_EQ(Size().x, wide);
        Object::DestroyImmediate(scaler);
        field->SetText("");
        field->GetRectTransform().SetSizeDelta({200, 40});
    }
}

} // namespace
