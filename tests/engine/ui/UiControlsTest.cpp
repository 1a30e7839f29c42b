/*
 * Drives text fields, scroll lists and canvas scaling through queued input, then checks the state
 * the controls end up in. Taps, keys and typed text go through the fixture's helpers, and a frame
 * has to run before queued input or a new layout shows its effect. Positions are screen units with
 * y pointing up, so the tap points follow from the boxes' centres and sizes. The scaling test is
 * the exception: it changes the screen and reads the result at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

namespace peakrun::testing {
namespace {

using engine::Vector2;

class UiControlsTest : public UiFixture {
protected:
    // The box is centred on (500, 500), which is where the tests tap to focus it. The text lies at
    // the middle of the 600 x 60 box, measured from the box's corner. A limit of 0 means no limit.
    engine::InputField* MakeField(engine::Canvas& canvas, int limit = 0) {
        engine::GameObject* object = MakeBox<engine::InputField>(canvas, "Chat", {500, 500}, {600, 60});
        engine::GameObject* shown =
            MakeBox<engine::Text>(*object->GetComponent<engine::RectTransform>(), "ChatText", {300, 30}, {580, 50});
        auto* field = object->GetComponent<engine::InputField>();
        field->SetTextComponent(shown->GetComponent<engine::Text>());
        field->SetCharacterLimit(limit);
        return field;
    }
    // Queued text reaches the focused field only when a frame runs, so each call is one frame of
    // typing.
    void Type(const std::string& utf8) {
        engine::TextInput::Queue(utf8);
        Step();
    }
};

TEST_F(UiControlsTest, AFocusedFieldTakesCyrillicAndTurkishTypingAndSubmitsOnEnter) {
    engine::Canvas* canvas = MakeCanvas();
    engine::InputField* field = MakeField(*canvas);
    std::vector<std::string> submitted;
    field->OnSubmitText().Add([&](const std::string& text) { submitted.push_back(text); });

    Type("lost");  // nobody has focus: the text goes nowhere
    EXPECT_EQ(field->GetText(), "");
    Tap({500, 500});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(engine::TextInput::IsActive());
    Type("Привет İş");
    Type("ğı");
    EXPECT_EQ(field->GetText(), "Привет İşğı");
    Key("backspace");  // one character, however many bytes
    EXPECT_EQ(field->GetText(), "Привет İşğ");
    // The caret goes from 10, the end, back to 8, between İ and ş, so the next character is
    // inserted there and not appended.
    Key("leftArrow");
    Key("leftArrow");
    Type("x");
    EXPECT_EQ(field->GetText(), "Привет İxşğ");
    // The caret counts characters: six letters, a space, İ and x make 9. Counted in UTF-8 bytes it
    // would be 16.
    EXPECT_EQ(field->GetComponent<engine::InputField>()->CaretPosition(), 9);
    // Enter hands over the text once, drops the focus and ends text input.
    Key("enter");
    EXPECT_EQ(submitted, (std::vector<std::string>{"Привет İxşğ"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(engine::TextInput::IsActive());
}

TEST_F(UiControlsTest, FieldCutsAtItsLimitAndCleansBadBytesWithOneLogLine) {
    engine::Canvas* canvas = MakeCanvas();
    engine::InputField* field = MakeField(*canvas, 5);
    Tap({500, 500});
    // Seven characters of two bytes each are cut to five characters, so the limit does not count
    // bytes.
    Type("ğğğğğğğ");
    EXPECT_EQ(field->GetText(), "ğğğğğ");
    Key("backspace");
    Key("backspace");
    // Three characters are left after the two backspaces. The a and the replacement for the bad
    // byte fill the field to five, so the second bad byte finds no room.
    Type("a\xFF");
    Type("\xFE");
    EXPECT_EQ(field->GetText(), "ğğğa\uFFFD");
    // Two bad inputs give one error, which names the field's object.
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("Chat"));
}

TEST_F(UiControlsTest, ScrollListClipsScrollsByDragAndWheelAndADragDoesNotClick) {
    engine::Canvas* canvas = MakeCanvas();
    // A 300-unit high viewport at y 200..500 holding ten 100-unit rows.
    engine::GameObject* viewport = MakeBox<engine::ScrollRect>(*canvas, "List", {500, 350}, {400, 300});
    viewport->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->GetTransform().SetParent(&viewport->GetTransform(), false);
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    // Anchors and pivot at the top edge make the content grow downwards from there, so its
    // anchored y equals the distance scrolled. The width follows the viewport.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    // The content takes its height from its rows, here 10 * 100 = 1000.
    layout->SetFitContent(true);
    std::vector<int> clicks(10, 0);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* row = MakeBox<engine::Button>(*contentRect, "Row", {0, 0}, {0, 100});
        // The index is captured by value because each handler needs its own row; clicks is
        // captured by reference and outlives the rows' use.
        row->GetComponent<engine::Button>()->OnClick().Add([&clicks, i] { ++clicks[i]; });
    }
    auto* scroll = viewport->GetComponent<engine::ScrollRect>();
    scroll->SetContent(contentRect);
    Step();
    // 1000 of content less the 300 of the viewport. The normalized position runs from 1 at the top
    // to 0 at the bottom.
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 700.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    Tap({500, 450});  // the first row
    EXPECT_EQ(clicks[0], 1);
    // Rows go down from y 500, so the fourth spans 100..200 and would contain this point.
    Tap({500, 150});  // below the viewport: the fourth row would be here, but it is clipped
    EXPECT_EQ(clicks[3], 0);

    // Dragging up by 200 px from the first row shows rows 3..5 and clicks nothing.
    Touch(2, "down", {500, 450});
    // Four moves of 50 add up to the 200 checked below.
    for (int k = 0; k < 4; ++k) {
        Touch(2, "move", {500, 450.0f + 50.0f * (k + 1)});
    }
    Touch(2, "up", {500, 650});
    Step();
    EXPECT_EQ(clicks[0], 1);
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 200.0f, 1.0f);
    Tap({500, 450});
    // After scrolling by 200 the third row, index 2, lies at 400..500 where the first one was.
    EXPECT_EQ(clicks[2], 1);

    // The wheel scrolls, and the list never runs past its ends.
    MouseMove({500, 400});
    // The wheel goes to the list under the pointer. Of the 700 units 500 are left, and the list
    // stops at 0 when the wheel asks for more.
    engine::InputSystem::Queue(engine::InputEvent::Vector(engine::InputDeviceKind::Mouse, "scroll", {0, -100}));
    Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.0f);
}

TEST_F(UiControlsTest, CanvasScalesFromTheReferenceResolutionByWidthHeightOrBlend) {
    struct Case {
        float Width, Height, Match, Scale;
    };
    // The scale is the width ratio at match 0, the height ratio at match 1, and a blend of their
    // logarithms between. For 3840x1080 the ratios are 2 and 1, so 0.5 gives 2^0.5 = 1.414, where
    // a plain average would give 1.5.
    const Case cases[] = {{1920, 1080, 0.5f, 1.0f}, {960, 540, 0.5f, 0.5f}, {3840, 1080, 0.0f, 2.0f},
                          {3840, 1080, 1.0f, 1.0f}, {3840, 1080, 0.5f, 1.41421356f}, {1080, 1920, 0.0f, 0.5625f}};
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* box = MakeBox(*canvas, "Corner", {0, 0}, {0, 0});
    auto* rect = box->GetComponent<engine::RectTransform>();
    // Anchors and pivot share the top-right corner, so the box must touch the screen's corner at
    // any scale.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({100, 50});
    for (const Case& c : cases) {
        engine::UiScreen::SetSize(c.Width, c.Height);
        canvas->SetMatchWidthOrHeight(c.Match);
        // No frame runs after the size and match change, so the scale and the rectangle must be
        // current as soon as they are read.
        EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-4f) << c.Width << "x" << c.Height << " match " << c.Match;
        // The top-right box keeps its corner and its reference size times the scale.
        const engine::Rect r = rect->ScreenRect();
        EXPECT_NEAR(r.XMax(), c.Width, 1e-2f);
        EXPECT_NEAR(r.YMax(), c.Height, 1e-2f);
        EXPECT_NEAR(r.width, 100 * c.Scale, 1e-2f);
    }
}

}  // namespace
}  // namespace peakrun::testing
