// Devices fed from the event stream: per-frame flags, taps shorter than a frame, deltas, dead zones,
// and events the devices cannot take.

#include <gtest/gtest.h>

#include "support/InputTestFixture.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

using namespace engine;
using peakrun::testing::InputTestFixture;

namespace {

class DeviceTest : public InputTestFixture {};

TEST_F(DeviceTest, KeyPressAndReleaseAreFlaggedForOneFrame) {
    const Keyboard& keyboard = Keyboard::Current();
    Frame(Key("w", true));
    EXPECT_TRUE(keyboard.IsPressed("w"));
    EXPECT_TRUE(keyboard.WasPressedThisFrame("W")) << "names ignore case";
    Frame();
    EXPECT_TRUE(keyboard.IsPressed("w"));
    EXPECT_FALSE(keyboard.WasPressedThisFrame("w"));
    Frame(Key("w", false));
    EXPECT_FALSE(keyboard.IsPressed("w"));
    EXPECT_TRUE(keyboard.WasReleasedThisFrame("w"));
    Frame();
    EXPECT_FALSE(keyboard.WasReleasedThisFrame("w"));
}

TEST_F(DeviceTest, TapWithinOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
    const Keyboard& keyboard = Keyboard::Current();
    Frame(Key("space", true), Key("space", false));
    EXPECT_TRUE(keyboard.IsPressed("space"));
    EXPECT_TRUE(keyboard.WasPressedThisFrame("space"));
    Frame();
    EXPECT_FALSE(keyboard.IsPressed("space"));
    EXPECT_TRUE(keyboard.WasReleasedThisFrame("space"));

    // Two taps in one frame become two one-frame presses.
    Frame(Key("e", true), Key("e", false), Key("e", true), Key("e", false));
    EXPECT_TRUE(keyboard.WasPressedThisFrame("e"));
    Frame();
    EXPECT_TRUE(keyboard.WasReleasedThisFrame("e"));
    Frame();
    EXPECT_TRUE(keyboard.WasPressedThisFrame("e"));
    Frame();
    EXPECT_TRUE(keyboard.WasReleasedThisFrame("e"));
    Frame();
    EXPECT_FALSE(keyboard.IsPressed("e"));
}

TEST_F(DeviceTest, MouseDeltaAndScrollAddUpPerFrameAndResetPositionStays) {
    const Mouse& mouse = Mouse::Current();
    Frame(MouseVector("position", {10, 20}), MouseVector("delta", {1, 2}), MouseVector("delta", {3, -1}),
          MouseVector("scroll", {0, 1}));
    EXPECT_EQ(mouse.Delta(), Vector2(4, 1));
    EXPECT_EQ(mouse.Scroll(), Vector2(0, 1));
    Frame();
    EXPECT_EQ(mouse.Delta(), Vector2());
    EXPECT_EQ(mouse.Scroll(), Vector2());
    EXPECT_EQ(mouse.Position(), Vector2(10, 20));
    Frame(MouseButton("rightButton", true));
    EXPECT_TRUE(mouse.IsPressed("rightButton"));
    EXPECT_FALSE(mouse.IsLeftButtonPressed());
}

struct DeadZoneCase {
    Vector2 Raw;
    Vector2 Expected;
};

class StickDeadZoneTest : public DeviceTest, public ::testing::WithParamInterface<DeadZoneCase> {};

TEST_P(StickDeadZoneTest, IsRadialAndRescaled) {
    Frame(Stick("leftStick", GetParam().Raw));
    const Vector2 value = Gamepad::Current().LeftStick();
    EXPECT_NEAR(value.x, GetParam().Expected.x, 1e-5);
    EXPECT_NEAR(value.y, GetParam().Expected.y, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Values, StickDeadZoneTest,
                         ::testing::Values(DeadZoneCase{{0.1f, 0}, {0, 0}},       // inside
                                           DeadZoneCase{{0.08f, 0.08f}, {0, 0}},  // radial, not per axis
                                           DeadZoneCase{{0, 0.525f}, {0, 0.5f}},  // halfway: rescaled
                                           DeadZoneCase{{0, -0.95f}, {0, -1}},    // past the outer edge
                                           DeadZoneCase{{0.3f, 0.4f},
                                                        {0.28125f, 0.375f}}));  // length 0.5: 0.46875

TEST_F(DeviceTest, FaceButtonsGoByPositionAndDpadIsOneVector) {
    const Gamepad& pad = Gamepad::Current();
    Frame(Pad("buttonNorth", 1), Pad("dpad/up", 1), Pad("dpad/right", 1));
    EXPECT_TRUE(pad.IsPressed("y"));
    EXPECT_TRUE(pad.IsPressed("triangle"));
    EXPECT_FALSE(pad.IsPressed("buttonSouth"));
    EXPECT_NEAR(pad.Dpad().x, 0.7071f, 1e-4);
    EXPECT_NEAR(pad.Dpad().y, 0.7071f, 1e-4);
    Frame(Pad("rightTrigger", 0.25f));
    EXPECT_FLOAT_EQ(pad.RightTrigger(), 0.25f);
}

TEST_F(DeviceTest, EventsForUnknownControlsAreReportedOnceAndDropped) {
    Frame(Key("hyperspace", true), Key("hyperspace", true), Pad("dpad", 1),
          InputEvent::Touch(0, "press", {1, 1}));
    EXPECT_EQ(Log.ErrorCount(), 3u);
    EXPECT_TRUE(Log.ContainsError("keyboard control 'hyperspace' does not exist"));
    EXPECT_TRUE(Log.ContainsError("gamepad control 'dpad' is derived from other controls"));
    EXPECT_TRUE(Log.ContainsError("touch control 'press' is not a touch event"));
    Frame(Key("hyperspace", false));
    EXPECT_EQ(Log.ErrorCount(), 3u);
}

TEST_F(DeviceTest, ResetClearsDevicesAndPendingEvents) {
    Frame(Key("a", true), Key("a", false));  // the release waits for the next frame
    InputSystem::Queue(Key("b", true));
    InputSystem::Reset();
    Frame();
    EXPECT_FALSE(Keyboard::Current().IsPressed("a"));
    EXPECT_FALSE(Keyboard::Current().WasReleasedThisFrame("a"));
    EXPECT_FALSE(Keyboard::Current().IsPressed("b"));
}

}  // namespace
