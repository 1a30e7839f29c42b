// The input service as the hero, the camera and the lobby read it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Services/Input/InputActionHandler.h"
#include "Services/Input/InputService.h"
#include "Services/Input/RotationField.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"
#include "support/InputTestFixture.h"

using namespace engine;
using game::InputService;

namespace {

class InputServiceTest : public peakrun::testing::InputTestFixture {
protected:
    static InputEvent MouseDelta(Vector2 value) { return MouseVector("delta", value); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// An analog button reading and whether it must count as a jump. The limit is strict: 0.9 itself is
// not a jump, 0.91 is.
struct JumpCase {
    float Value;
    bool Jumping;
};

class JumpThresholdTest : public InputServiceTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpThresholdTest, JumpingNeedsMoreThanNinetyPercent) {
    InputService service(true);
    Frame(Pad("buttonNorth", GetParam().Value));
    EXPECT_EQ(service.IsJumping(), GetParam().Jumping);
}

INSTANTIATE_TEST_SUITE_P(Values, JumpThresholdTest,
                         ::testing::Values(JumpCase{0.0f, false}, JumpCase{0.5f, false},
                                           JumpCase{0.9f, false}, JumpCase{0.91f, true},
                                           JumpCase{1.0f, true}));

TEST_F(InputServiceTest, SpaceJumpsWhileHeld) {
    InputService service(false);
    Frame(Key("space", true));
    EXPECT_TRUE(service.IsJumping());
    Frame();
    EXPECT_TRUE(service.IsJumping());
    Frame(Key("space", false));
    EXPECT_FALSE(service.IsJumping());
}

struct MoveCase {
    std::vector<const char*> Keys;
    Vector2 Expected;
};

class MoveKeysTest : public InputServiceTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveKeysTest, KeysGiveANormalisedMove) {
    InputService service(true);
    // The keys all go down in the same frame, so the move is worked out from the whole set at
    // once: w with d gives (1, 1) / 1.414 = (0.707, 0.707).
    for (const char* key : GetParam().Keys) {
        InputSystem::Queue(Key(key, true));
    }
    Frame();
    ExpectNear(service.Move(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveKeysTest,
                         ::testing::Values(MoveCase{{"w", "d"}, {0.707f, 0.707f}},
                                           MoveCase{{"upArrow", "leftArrow"}, {-0.707f, 0.707f}},
                                           MoveCase{{"s"}, {0, -1}},
                                           MoveCase{{"w", "upArrow"}, {0, 1}},        // both sets agree
                                           MoveCase{{"a", "rightArrow"}, {-1, 0}}));  // a tie keeps WASD

TEST_F(InputServiceTest, StickMovesAndTheStrongerOfStickAndKeysWins) {
    InputService service(true);
    Frame(Stick("leftStick", {0, -1}));
    ExpectNear(service.Move(), {0, -1});
    // The key's length of 1 beats the stick's 0.3 and replaces it; adding them would have left
    // some of the stick in x.
    Frame(Stick("leftStick", {0.3f, 0}), Key("w", true));
    ExpectNear(service.Move(), {0, 1});
}

TEST_F(InputServiceTest, OnPhonesTheMouseNeverLooksButTheRightStickStillDrivesTheAction) {
    InputService service(true);
    ASSERT_EQ(service.PlayerActions().Look().Bindings().size(), 1u);
    EXPECT_EQ(service.PlayerActions().Look().Bindings()[0].Path, "<Gamepad>/rightStick");
    // The axis is static and can hold a value from an earlier test in the same process, so later
    // reads are compared with this one instead of zero.
    const Vector2 fieldAxis = game::RotationField::Axis();
    Frame(MouseDelta({6, -2}));
    EXPECT_EQ(service.Look(), fieldAxis);
    EXPECT_EQ(service.PlayerActions().Look().ReadValue<Vector2>(), Vector2());
    Frame(Stick("rightStick", {0, 1}));
    EXPECT_EQ(service.PlayerActions().Look().ReadValue<Vector2>(), Vector2(0, 1));
    EXPECT_EQ(service.Look(), fieldAxis) << "the look value comes from the touch field alone";
}

TEST_F(InputServiceTest, OnDesktopTheMouseLooks) {
    InputService service(false);
    Frame(MouseDelta({6, -2}));
    EXPECT_EQ(service.Look(), Vector2(6, -2));
    Frame();
    EXPECT_EQ(service.Look(), Vector2()) << "delta is per frame";
}

TEST_F(InputServiceTest, EscapeAndTabSwapThePanelOncePerPress) {
    InputService service(true);
    int swaps = 0;
    service.SwapLobbyPanel().Add([&] { ++swaps; });
    Frame(Key("escape", true));
    EXPECT_EQ(swaps, 1) << "on the press";
    Frame();
    Frame(Key("escape", true));  // a key repeat
    Frame();
    EXPECT_EQ(swaps, 1) << "holding does not repeat";
    Frame(Key("escape", false));
    EXPECT_EQ(swaps, 1) << "not on the release";
    Frame(Key("tab", true));
    EXPECT_EQ(swaps, 2);
    Frame(Key("tab", false));
    // Down and up cancel out in the key's state by the end of the frame, so the press itself must
    // be noticed for the count to go from 2 to 3.
    Frame(Key("escape", true), Key("escape", false));  // a tap within one frame
    EXPECT_EQ(swaps, 3);
    Frame();
    EXPECT_EQ(swaps, 3);
}

TEST_F(InputServiceTest, DisableRaisesDisabledAfterTheMapIsOffAndEverythingReadsZero) {
    InputService service(false);
    Frame(Key("w", true), Key("space", true), MouseDelta({3, 3}));
    ASSERT_TRUE(service.IsJumping());
    // Both values start out wrong, so the checks below pass only if the handler ran and overwrote
    // them.
    bool sawMapEnabled = true;
    Vector2 sawMove{9, 9};
    int disabled = 0;
    service.Disabled().Add([&] {
        ++disabled;
        sawMapEnabled = service.PlayerActions().Enabled();
        sawMove = service.Move();
    });
    // Raises Disabled before it returns: the handler's results are checked with no frame in
    // between. The map is already off by then, so a subscriber reads zero and not the held w.
    service.Disable();
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(sawMapEnabled);
    EXPECT_EQ(sawMove, Vector2());
    EXPECT_FALSE(service.IsJumping());
    EXPECT_EQ(service.Look(), Vector2());
    // Devices go on tracking keys while the map is off. Escape goes down here and w was never
    // released, which is what the checks after Enable rely on.
    Frame(MouseDelta({3, 3}), Key("escape", true));
    EXPECT_EQ(service.Move(), Vector2());
    EXPECT_EQ(service.Look(), Vector2());

    int swaps = 0;
    service.SwapLobbyPanel().Add([&] { ++swaps; });
    service.Enable();
    Frame();
    ExpectNear(service.Move(), {0, 1});
    EXPECT_EQ(swaps, 0) << "a key held across Enable is not a press";
}

TEST_F(InputServiceTest, ActionHandlerKeepsTheLastPerformedValue) {
    InputService service(true);
    game::InputActionHandler<Vector2> handler(service.PlayerActions().Move());
    Frame(Key("d", true));
    EXPECT_EQ(handler.Value(), Vector2(1, 0));
    Frame(Key("d", false));
    EXPECT_EQ(handler.Value(), Vector2()) << "cancelled: back to zero";
    handler.Disable();
    // The handler keeps zero while disabled, though the key is down. The key stays held, which is
    // why w later gives a diagonal to the left and not straight up.
    Frame(Key("a", true));
    EXPECT_EQ(handler.Value(), Vector2());
    handler.Enable();
    handler.Enable();
    Frame(Key("w", true));
    ExpectNear(handler.Value(), {-0.707f, 0.707f});
    {
        // The inner block destroys this handler, and that must remove its subscription; a callback
        // left behind would refer to a dead object when the button changes below.
        game::InputActionHandler<float> jump(service.PlayerActions().Jump());
        Frame(Pad("buttonNorth", 0.95f));
        EXPECT_FLOAT_EQ(jump.Value(), 0.95f);
    }
    Frame(Pad("buttonNorth", 0));  // the handler is gone and unsubscribed
    EXPECT_EQ(service.PlayerActions().Jump().Performed().SubscriberCount(), 0u);
}

TEST_F(InputServiceTest, ARecordedSessionReplaysToTheSameValuesFrameByFrame) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("peakrun-service-" + std::to_string(::getpid()) + ".input"))
                                 .string();
    // Runs 60 frames on a fresh service and returns one line of text a frame. Only the live pass
    // queues input; the other gets its events from the playback.
    auto play = [&](bool live) {
        InputService service(false);
        int swaps = 0;
        service.SwapLobbyPanel().Add([&] { ++swaps; });
        std::vector<std::string> frames;
        for (int frame = 0; frame < 60; ++frame) {
            if (live) {
                // Depends on the frame number alone, so the same events come up in every run;
                // unsigned overflow wraps by definition. Frame 0 gives 0, which presses w and
                // queues a zero mouse delta.
                const unsigned r = (static_cast<unsigned>(frame) * 2654435761u) >> 9;
                const char* keys[] = {"w", "a", "s", "d", "upArrow", "space", "escape", "tab"};
                // The lowest three bits pick the key and the next one picks down or up, so a
                // release can come up for a key that is not held, as upArrow's does in frame 1.
                if (r % 2 == 0)
                    InputSystem::Queue(Key(keys[r % 8], (r / 8) % 2 == 0));
                if (r % 5 == 1)
                    InputSystem::Queue(Stick("leftStick", {(r % 11) / 10.0f - 0.5f, (r % 7) / 7.0f}));
                if (r % 3 == 0)
                    InputSystem::Queue(MouseDelta({(r % 13) * 0.5f, -1.0f * (r % 4)}));
                // Values run from 0 to 1 in ninths, so only 9/9 passes the 0.9 jump limit; 8/9 is
                // about 0.889.
                if (r % 7 == 2)
                    InputSystem::Queue(Pad("buttonNorth", (r % 10) / 9.0f));
            }
            Frame();
            char line[128];
            std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f %d %d",
                          static_cast<double>(service.Move().x), static_cast<double>(service.Move().y),
                          static_cast<double>(service.Look().x), static_cast<double>(service.Look().y),
                          service.IsJumping() ? 1 : 0, swaps);
            frames.push_back(line);
        }
        return frames;
    };
    ASSERT_TRUE(InputSystem::StartRecording(path));
    const auto live = play(true);
    InputSystem::StopRecording();
    // Keys may still be down from the live pass. Clearing them and the frame index gives the
    // replay the same starting point.
    InputSystem::Reset();
    FrameIndex = 0;
    ASSERT_TRUE(InputSystem::StartPlayback(path));
    const auto replay = play(false);
    std::filesystem::remove(path);
    EXPECT_EQ(replay, live);
    // Two passes in which nothing happened would also be equal, so the first and last line must
    // differ.
    EXPECT_NE(live.front(), live.back()) << "the session did something";
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

}  // namespace
