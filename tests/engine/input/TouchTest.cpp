// Touches: phases, ids, finger reports, the active list, and the mouse-as-touch simulation.

#include <gtest/gtest.h>

#include <vector>

#include "support/InputTestFixture.h"
#include "engine/input/TouchTracking.h"
#include "engine/input/Touchscreen.h"

using namespace engine;
using peakrun::testing::InputTestFixture;

namespace {

// Feeds finger and mouse events through whole frames and checks how they become touches with
// phases and ids. SetUp switches tracking on and collects its reports in Downs and Ups, so a test
// can compare three views after each frame: the reports, the active list and the Touchscreen
// device. Timing matters throughout, since phases change once per Frame call.
class TouchTest : public InputTestFixture {
protected:
    void SetUp() override {
        InputTestFixture::SetUp();
        TouchTracking::Enable();
        TouchTracking::FingerDown().Add([this](const engine::Finger& f) { Downs.push_back(f); });
        TouchTracking::FingerUp().Add([this](const engine::Finger& f) { Ups.push_back(f); });
    }
    // Copies in the order reported, gathered over the whole test and not cleared per frame.
    std::vector<engine::Finger> Downs;
    std::vector<engine::Finger> Ups;
};

// Follows finger 3 from down to up, then puts it down again.
TEST_F(TouchTest, TouchGoesThroughItsPhasesWithItsOwnId) {
    Frame(Finger(3, "down", {100, 200}));
    auto touches = TouchTracking::ActiveTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].TouchId, 1);
    EXPECT_EQ(touches[0].FingerId, 3);
    ASSERT_EQ(Downs.size(), 1u);
    EXPECT_EQ(Downs[0].CurrentTouch.TouchId, 1);
    EXPECT_EQ(Downs[0].ScreenPosition(), Vector2(100, 200));

    Frame();
    // A frame without events turns Began into Stationary.
    EXPECT_EQ(TouchTracking::ActiveTouches()[0].Phase, TouchPhase::Stationary);
    Frame(Finger(3, "move", {110, 195}));
    touches = TouchTracking::ActiveTouches();
    EXPECT_EQ(touches[0].Phase, TouchPhase::Moved);
    // Measured from the previous position: 110 - 100 is 10 and 195 - 200 is -5. The start position
    // stays where it was.
    EXPECT_EQ(touches[0].Delta, Vector2(10, -5));
    EXPECT_EQ(touches[0].StartScreenPosition, Vector2(100, 200));
    Frame(Finger(3, "up", {110, 195}));
    // An ended touch stays listed for the frame it ends in and is gone in the next one.
    EXPECT_EQ(TouchTracking::ActiveTouches()[0].Phase, TouchPhase::Ended);
    ASSERT_EQ(Ups.size(), 1u);
    Frame();
    EXPECT_TRUE(TouchTracking::ActiveTouches().empty());

    Frame(Finger(3, "down", {5, 5}));
    EXPECT_EQ(TouchTracking::ActiveTouches()[0].TouchId, 2) << "ids are never reused";
}

// Fingers go down in the order 1, 0, 2, so sorting by finger number would give a different list.
TEST_F(TouchTest, ActiveTouchesKeepTheOrderTheyBegan) {
    Frame(Finger(1, "down", {10, 10}));
    Frame(Finger(0, "down", {20, 20}));
    Frame(Finger(2, "down", {30, 30}), Finger(1, "up", {10, 10}));
    const auto touches = TouchTracking::ActiveTouches();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].FingerId, 1);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].FingerId, 0);
    EXPECT_EQ(touches[2].FingerId, 2);
    // Finger 1 is older but has ended, so the primary touch passes to finger 0.
    EXPECT_EQ(Touchscreen::Current().PrimaryTouch()->FingerId, 0) << "the oldest in progress";
}

// The lift is held back for a frame, so code that polls once per frame still sees the touch begin.
TEST_F(TouchTest, TapWithinOneFrameBeginsThenEndsInTheNext) {
    Frame(Finger(0, "down", {1, 1}), Finger(0, "up", {1, 1}));
    ASSERT_EQ(TouchTracking::ActiveTouches().size(), 1u);
    EXPECT_EQ(TouchTracking::ActiveTouches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Downs.size(), 1u);
    Frame();
    EXPECT_EQ(TouchTracking::ActiveTouches()[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(Ups.size(), 1u);
}

TEST_F(TouchTest, WithTrackingOffNoReportsAndNoActiveTouches) {
    TouchTracking::Disable();
    Frame(Finger(0, "down", {1, 1}));
    EXPECT_TRUE(Downs.empty());
    EXPECT_TRUE(TouchTracking::ActiveTouches().empty());
    EXPECT_EQ(Touchscreen::Current().Touches().size(), 1u) << "the device itself keeps its touches";
}

// The real finger stays down throughout and took touch id 1, so the mouse's touch gets 2 from the
// same count.
TEST_F(TouchTest, MouseSimulationMakesATouchWithItsOwnId) {
    Frame(Finger(0, "down", {50, 50}));
    TouchTracking::EnableMouseSimulation();
    // The position comes before the button, so the touch begins at (10, 10).
    Frame(MouseVector("position", {10, 10}), MouseButton("leftButton", true));
    ASSERT_EQ(Downs.size(), 2u);
    EXPECT_EQ(Downs[1].Id, Touchscreen::MouseFingerId);
    EXPECT_EQ(Downs[1].CurrentTouch.TouchId, 2);
    EXPECT_EQ(Downs[1].ScreenPosition(), Vector2(10, 10));
    Frame(MouseVector("position", {14, 7}));
    const Touch* simulated = Touchscreen::Current().FindFinger(Touchscreen::MouseFingerId);
    ASSERT_NE(simulated, nullptr);
    // From (10, 10) to (14, 7).
    EXPECT_EQ(simulated->Delta, Vector2(4, -3));
    Frame(MouseButton("leftButton", false));
    EXPECT_EQ(Touchscreen::Current().FindFinger(Touchscreen::MouseFingerId)->Phase, TouchPhase::Ended);

    TouchTracking::DisableMouseSimulation();
    Frame(MouseButton("leftButton", true));
    EXPECT_EQ(Downs.size(), 2u) << "simulation off: the mouse is just a mouse";
}

// Switching off with the button still held ends the touch as Canceled, not Ended, on the next
// frame, and the finger-up report still comes.
TEST_F(TouchTest, SwitchingSimulationOffCancelsItsTouch) {
    TouchTracking::EnableMouseSimulation();
    Frame(MouseButton("leftButton", true));
    TouchTracking::DisableMouseSimulation();
    Frame();
    EXPECT_EQ(Touchscreen::Current().FindFinger(Touchscreen::MouseFingerId)->Phase, TouchPhase::Canceled);
    EXPECT_EQ(Ups.size(), 1u);
}

}  // namespace
