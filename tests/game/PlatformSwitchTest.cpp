// The phone build reads look from the touch field only; a desktop run lets the mouse turn the camera.

#include <gtest/gtest.h>

#include "Infrastructure/Services/AllServices.h"
#include "Services/Input/IInputService.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "support/GameHarness.h"

namespace {

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

// Boots the whole game in a harness, once as a phone and once as a desktop, queues one mouse
// movement and reads the look vector from the game's input service. Each case pairs the platform
// flag with the expected outcome, so one test body covers both.
struct PlatformCase {
    bool IsMobile;
    bool MouseTurnsTheCamera;
};

class PlatformSwitchTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformSwitchTest, MouseReachesLookOnlyOnTheDesktop) {
    GameHarnessOptions options;
    options.IsMobile = GetParam().IsMobile;
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());

    engine::InputSystem::Queue(engine::InputEvent::Vector(engine::InputDeviceKind::Mouse, "delta", {12.0f, -3.0f}));
    // The event is only queued until a frame runs, so look is read after exactly one.
    game.RunFrames(1);
    const engine::Vector2 look = game::AllServices::Container().Single<game::IInputService>()->Look();
    if (GetParam().MouseTurnsTheCamera) {
        EXPECT_FLOAT_EQ(look.x, 12.0f);
        EXPECT_FLOAT_EQ(look.y, -3.0f);
    } else {
        EXPECT_EQ(look, engine::Vector2(0.0f, 0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformSwitchTest,
                         ::testing::Values(PlatformCase{true, false}, PlatformCase{false, true}),
                         [](const ::testing::TestParamInfo<PlatformCase>& param) {
                             // Names the cases Phone and Desktop in the test output instead of 0
                             // and 1.
                             return param.param.IsMobile ? "Phone" : "Desktop";
                         });

}  // namespace
