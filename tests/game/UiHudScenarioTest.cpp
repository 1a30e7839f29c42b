// The HUD in a real level, played headless through the input stream: counters, the touch-look field
// and the on-screen controls on the phone, the desktop's locked cursor, and the loading curtain.

#include <gtest/gtest.h>

#include "Hero/CameraOrbit.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/LoadingCurtain.h"
#include "Services/Input/IInputService.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

using engine::Vector2;
using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

GameHarnessOptions LevelOne(bool isMobile, float frameTime = 1.0f / 60.0f) {
    GameHarnessOptions options;
    options.StartLevel = 1;
    options.IsMobile = isMobile;
    options.FrameTime = frameTime;
    return options;
}

std::string TextOf(const GameHarness& game, const std::string& name) {
    engine::GameObject* object = game.Find(name);
    const auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
}

TEST(UiHudScenario, LevelOneShowsTheHudWithItsCountersAndPhoneControls) {
    GameHarness game(LevelOne(true));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilInControl());
    EXPECT_EQ(TextOf(game, "DeathCountText"), "Deaths: 0");
    EXPECT_EQ(TextOf(game, "JumpText"), "Jump");
    for (const char* control : {"GemsPanel", "DeathCounter", "TouchLookField", "OnScreenStick", "JumpButton"}) {
        EXPECT_TRUE(game.UiCenter(control).has_value()) << control;
    }
}

TEST(UiHudScenario, TouchDragOverTheLookFieldTurnsTheCameraAtEveryFrameTime) {
    for (const float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        GameHarness game(LevelOne(true, frameTime));
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.RunUntilInControl(2400));
        auto* rig = game.FindComponent<game::CameraOrbit>();
        ASSERT_NE(rig, nullptr);
        const float yaw = rig->Rotation().y;
        // Above the nickname panel that greets a new player, the screen is look field only.
        ASSERT_EQ(engine::EventSystem::Raycast({960, 800}).Object, game.Find("TouchLookField"));
        game.DragTouch({960, 800}, {10, 0}, 10);
        // 100 px of travel at 0.04 per pixel, times the rig's turning speed.
        EXPECT_NEAR(rig->Rotation().y - yaw, 100 * 0.04f * rig->RotationSpeed(), 0.5f) << "frame time " << frameTime;
    }
}

TEST(UiHudScenario, OnScreenStickAndJumpButtonFeedTheGamepadActions) {
    GameHarness game(LevelOne(true));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilInControl());
    auto* input = game::AllServices::Container().Single<game::IInputService>();
    const std::optional<Vector2> stick = game.UiCenter("OnScreenStick");
    ASSERT_TRUE(stick);
    engine::InputSystem::Queue(engine::InputEvent::Touch(3, "down", *stick));
    game.RunFrames(1);
    engine::InputSystem::Queue(engine::InputEvent::Touch(3, "move", *stick + Vector2{0, 400}));
    game.RunFrames(2);
    EXPECT_NEAR(input->Move().y, 1.0f, 1e-3f);
    EXPECT_NEAR(input->Move().x, 0.0f, 1e-3f);
    engine::InputSystem::Queue(engine::InputEvent::Touch(3, "up", *stick));
    game.RunFrames(2);
    EXPECT_EQ(input->Move(), Vector2(0, 0));

    const std::optional<Vector2> jump = game.UiCenter("JumpButton");
    ASSERT_TRUE(jump);
    engine::InputSystem::Queue(engine::InputEvent::Touch(4, "down", *jump));
    game.RunFrames(2);
    EXPECT_TRUE(input->IsJumping());
    engine::InputSystem::Queue(engine::InputEvent::Touch(4, "up", *jump));
    game.RunFrames(2);
    EXPECT_FALSE(input->IsJumping());
}

// On the phone the HUD's Lobby button is the way out of a level: a tap takes the player back to the
// lobby scene, and the level's controls go with it.
TEST(UiHudScenario, ThePhoneLobbyButtonTakesThePlayerBackToTheLobby) {
    GameHarness game(LevelOne(true));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilInControl());
    const std::optional<Vector2> lobby = game.UiCenter("GoToLobbyButton");
    ASSERT_TRUE(lobby);
    engine::InputSystem::Queue(engine::InputEvent::Touch(5, "down", *lobby));
    game.RunFrames(2);
    engine::InputSystem::Queue(engine::InputEvent::Touch(5, "up", *lobby));
    ASSERT_TRUE(game.RunUntil([&game] { return game.ActiveBuildIndex() == 1; }, 600));
    game.RunSeconds(1.0);
    EXPECT_EQ(game.ActiveBuildIndex(), 1);
    EXPECT_FALSE(game.UiCenter("JumpButton").has_value());
}

// On a desktop Escape is the way out of a level, once the player has the controls: pressed during
// the level's opening fly-over it does nothing.
TEST(UiHudScenario, EscapeLeavesTheLevelForTheLobbyOnceThePlayerHasTheControls) {
    GameHarness game(LevelOne(false));
    ASSERT_TRUE(game.Boot());
    auto press = [&game] {
        engine::InputSystem::Queue(engine::InputEvent::Key("escape", true));
        game.RunFrames(1);
        engine::InputSystem::Queue(engine::InputEvent::Key("escape", false));
        game.RunFrames(1);
    };
    ASSERT_TRUE(game.RunUntil([&game] { return game.ActiveBuildIndex() == 2; }, 600));
    game.RunSeconds(2.0);  // the fly-over is playing
    press();
    game.RunSeconds(1.0);
    EXPECT_EQ(game.ActiveBuildIndex(), 2);
    ASSERT_TRUE(game.RunUntilInControl());
    press();
    ASSERT_TRUE(game.RunUntil([&game] { return game.ActiveBuildIndex() == 1; }, 600));
    game.RunSeconds(1.0);
    EXPECT_EQ(game.ActiveBuildIndex(), 1) << "the lobby's own panel takes the key from here";
}

TEST(UiHudScenario, DesktopPlaysWithALockedCursorAndNoTouchControls) {
    GameHarness game(LevelOne(false));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilInControl());
    game.RunFrames(2);
    EXPECT_FALSE(game.UiCenter("OnScreenStick").has_value());
    EXPECT_FALSE(game.UiCenter("TouchLookField").has_value());
    EXPECT_TRUE(game.UiCenter("DeathCounter").has_value());
    EXPECT_TRUE(engine::Cursor::IsLocked());
    EXPECT_FALSE(engine::Cursor::IsVisible());
}

TEST(UiHudScenario, TheClosedCurtainCoversTheScreenAndTheOpenOneNothing) {
    GameHarness game(LevelOne(true));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] {
        const auto scales = game.CurtainScalesY();
        return !scales.empty() && scales.front() >= 1.0f;
    }));
    game.RunFrames(1);  // laid out again at the start of the next frame
    ASSERT_EQ(game.CurtainScalesY().front(), 1.0f);
    const Vector2 points[] = {{1, 1}, {1919, 1}, {1, 1079}, {1919, 1079}, {960, 540}, {960, 539}, {300, 800}};
    for (const Vector2 p : points) {
        const engine::GameObject* hit = engine::EventSystem::Raycast(p).Object;
        ASSERT_NE(hit, nullptr) << p.x << "," << p.y;
        EXPECT_TRUE(hit->Name() == "CurtainTop" || hit->Name() == "CurtainBottom") << hit->Name();
    }
    ASSERT_TRUE(game.RunUntilPlaying());
    game.RunFrames(1);
    for (const Vector2 p : points) {
        const engine::GameObject* hit = engine::EventSystem::Raycast(p).Object;
        EXPECT_TRUE(hit == nullptr || (hit->Name() != "CurtainTop" && hit->Name() != "CurtainBottom"));
    }
}

}  // namespace
