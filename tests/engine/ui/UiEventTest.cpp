/*
 * Checks how pointer, keyboard and gamepad input finds its way to UI objects: first which object
 * lies under a point, then whether that object reacts. Handlers count clicks or record values, and
 * the counts run on through a test, so each expected number includes what happened before. Box
 * positions are centres, which gives the edges the tap points rely on. Timed checks assume the
 * fixture's step of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace peakrun::testing {
namespace {

using engine::Vector2;

class UiEventTest : public UiFixture {};

TEST_F(UiEventTest, HitTestPicksTheTopMostGraphicAcrossSiblingsAndCanvases) {
    engine::Canvas* low = MakeCanvas("Low", 0);
    engine::Canvas* high = MakeCanvas("High", 5);
    engine::GameObject* back = MakeBox(*low, "Back", {500, 500}, {400, 400});
    engine::GameObject* front = MakeBox(*low, "Front", {500, 500}, {100, 100});
    engine::GameObject* popup = MakeBox(*high, "Popup", {700, 700}, {100, 100});
    // The boxes need a frame to be laid out before a raycast can find them; the same holds after
    // the popup is moved below.
    Step();
    EXPECT_EQ(engine::EventSystem::Raycast({500, 500}).Object, front);
    // Back covers 300..700 and Front only 450..550, so this point is on Back alone.
    EXPECT_EQ(engine::EventSystem::Raycast({400, 400}).Object, back);
    // The popup covers 650..750, so this point also lies on Back, which ends at 700. The canvas
    // with the higher order wins.
    EXPECT_EQ(engine::EventSystem::Raycast({690, 690}).Object, popup);
    EXPECT_EQ(engine::EventSystem::Raycast({1500, 100}).Object, nullptr);
    // The high canvas is drawn later: it wins where it overlaps the low one.
    popup->GetComponent<engine::RectTransform>()->SetAnchoredPosition({500, 500});
    Step();
    EXPECT_EQ(engine::EventSystem::Raycast({500, 500}).Object, popup);
}

TEST_F(UiEventTest, CanvasGroupsDecideWhatThePointerHitsAndWhatReacts) {
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* under = MakeBox<engine::Button>(*canvas, "Under", {500, 500}, {400, 400});
    engine::GameObject* panel = MakeBox(*canvas, "Panel", {500, 500}, {200, 200});
    // The position is relative to the 200 x 200 panel, so (100, 100) is its middle and all three
    // objects lie under (500, 500).
    engine::GameObject* button = MakeBox<engine::Button>(*panel->GetComponent<engine::RectTransform>(), "Button",
                                                         {100, 100}, {100, 100});
    // The group sits on the panel but decides for the button inside it too.
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    int underClicks = 0;
    int buttonClicks = 0;
    under->GetComponent<engine::Button>()->OnClick().Add([&] { ++underClicks; });
    button->GetComponent<engine::Button>()->OnClick().Add([&] { ++buttonClicks; });

    Tap({500, 500});
    EXPECT_EQ(buttonClicks, 1);

    group->SetInteractable(false);  // still catches the pointer, but nothing in it reacts
    Tap({500, 500});
    EXPECT_EQ(buttonClicks, 1);
    // The click is lost and does not fall through: a group that is not interactable still covers
    // what is behind it.
    EXPECT_EQ(underClicks, 0);

    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);  // the pointer passes through to what lies beneath
    Tap({500, 500});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(underClicks, 1);

    // Blocking is switched on again first, so the next tap gets through because of the alpha
    // alone.
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0.0f);  // invisible: it swallows nothing
    Tap({500, 500});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(underClicks, 2);
}

TEST_F(UiEventTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* a = MakeBox<engine::Button>(*canvas, "A", {200, 200}, {100, 100});
    MakeBox<engine::Button>(*canvas, "B", {600, 200}, {100, 100});
    int clicks = 0;
    a->GetComponent<engine::Button>()->OnClick().Add([&] { ++clicks; });
    // Press on A, release on B: neither the object pressed nor the one released on is enough by
    // itself for a click.
    Touch(1, "down", {200, 200});
    Touch(1, "move", {600, 200});
    Touch(1, "up", {600, 200});
    Step();
    EXPECT_EQ(clicks, 0);
    // The mouse clicks too, once per press.
    MouseMove({200, 200});
    MouseButton(true);
    MouseButton(false);
    // The touch above left the count at 0, so this one click is the mouse's.
    EXPECT_EQ(clicks, 1);
    // Hovering is kept for each pointer by its id, and the mouse still rests on A after the
    // release.
    EXPECT_EQ(engine::EventSystem::Hovered(engine::PointerEventData::MouseId), a);
}

TEST_F(UiEventTest, SliderPressSetsItsValueAndNotifiesOnce) {
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* object = MakeBox<engine::Slider>(*canvas, "Volume", {500, 500}, {400, 40});
    auto* slider = object->GetComponent<engine::Slider>();
    std::vector<float> changes;
    slider->OnValueChanged().Add([&](float value) { changes.push_back(value); });

    // The slider spans x 300..700, so 400 is (400 - 300) / 400 = 0.25 of its range.
    Tap({400, 500});  // a quarter of the way along
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 0.25f, 1e-4f);
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);

    Tap({400, 500});  // the same value again: no news
    EXPECT_EQ(changes.size(), 1u);

    slider->SetValueWithoutNotify(0.9f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
    EXPECT_EQ(changes.size(), 1u);
    slider->SetValue(7.0f);  // clamped to the range
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The value went from 0.9 to 1, a real change, so the clamped call notifies. The silent change
    // before it added nothing.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiEventTest, KeyboardAndGamepadMoveTheSelectionAndSubmitClicks) {
    engine::Canvas* canvas = MakeCanvas();
    // A column of two buttons and a slider to the right of the lower one.
    engine::GameObject* top = MakeBox<engine::Button>(*canvas, "Top", {300, 700}, {200, 80});
    engine::GameObject* bottom = MakeBox<engine::Button>(*canvas, "Bottom", {300, 500}, {200, 80});
    engine::GameObject* side = MakeBox<engine::Slider>(*canvas, "Side", {800, 500}, {300, 40});
    engine::GameObject* skipped = MakeBox<engine::Button>(*canvas, "OnScreenStick", {300, 300}, {200, 80});
    // Without this the button would be the next one below Bottom and the third down press would
    // select it.
    skipped->GetComponent<engine::Button>()->SetNavigation(engine::SelectableNavigation::None);
    int bottomClicks = 0;
    bottom->GetComponent<engine::Button>()->OnClick().Add([&] { ++bottomClicks; });

    Key("downArrow");  // nothing selected: the first selectable takes it
    EXPECT_EQ(engine::EventSystem::Selected(), top);
    Key("downArrow");
    EXPECT_EQ(engine::EventSystem::Selected(), bottom);
    Key("downArrow");  // the only thing below does not take navigation
    EXPECT_EQ(engine::EventSystem::Selected(), bottom);
    PadButton("dpad/right");
    EXPECT_EQ(engine::EventSystem::Selected(), side);
    auto* slider = side->GetComponent<engine::Slider>();
    PadButton("dpad/right");  // a slider uses left and right itself
    // One press moves the slider by a tenth of its range, from 0 to 0.1, and the selection stays
    // on it.
    EXPECT_NEAR(slider->Value(), 0.1f, 1e-5f);
    EXPECT_EQ(engine::EventSystem::Selected(), side);
    Key("leftArrow");
    EXPECT_NEAR(slider->Value(), 0.0f, 1e-5f);
    // Top is up and to the left of the slider. It is still found, so a move does not need a target
    // straight in line.
    PadButton("dpad/up");  // ... and navigates up and down
    EXPECT_EQ(engine::EventSystem::Selected(), top);
    // Brings the selection back to Bottom, where the gamepad's south button and Enter each count
    // as one click.
    Key("downArrow");
    PadButton("buttonSouth");
    Key("enter");
    EXPECT_EQ(bottomClicks, 2);
}

TEST_F(UiEventTest, HeldStickRepeatsNavigationAfterADelay) {
    engine::Canvas* canvas = MakeCanvas();
    std::vector<engine::GameObject*> column;
    for (int i = 0; i < 6; ++i) {
        // The rows are 150 apart, from y 1000 down to 250, so each repeat has a next row to go to.
        column.push_back(MakeBox<engine::Button>(*canvas, "Row", {300, 1000.0f - 150.0f * i}, {200, 80}));
    }
    // Queued once and never released, so the stick counts as held down for the rest of the test.
    engine::InputSystem::Queue(engine::InputEvent::Vector(engine::InputDeviceKind::Gamepad, "leftStick", {0, -1}));
    Step();
    // The first push only selects the first row, as nothing was selected before, but it does start
    // the repeat delay.
    EXPECT_EQ(engine::EventSystem::Selected(), column[0]);
    Step(20);  // a third of a second: still inside the repeat delay
    EXPECT_EQ(engine::EventSystem::Selected(), column[0]);
    Step(12);  // past 0.5 s
    // 32 frames after the push are 0.53 s: past the delay of 0.5 s but short of the next repeat at
    // 0.6 s, so the selection has moved by one row.
    EXPECT_EQ(engine::EventSystem::Selected(), column[1]);
    Step(6);  // 0.1 s later
    // 38 frames are 0.63 s, which takes in the repeat at 0.6 s and no more.
    EXPECT_EQ(engine::EventSystem::Selected(), column[2]);
}

}  // namespace
}  // namespace peakrun::testing
