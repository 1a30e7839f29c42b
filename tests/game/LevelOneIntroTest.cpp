// Level 1's opening fly-over in the real game: it flies the intro camera over the course with the
// controls, the HUD's game panel (chat included) and the hero camera off, and hands the view to the
// hero camera on the very pose that camera starts in, at every frame time; it plays at every load of
// the level; input during it does nothing while movement held through it acts at once; started while
// the game is paused it plays at normal speed and the pause comes back. Sequences that cannot be
// played are skipped with one line each and their level plays at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CourseGame.h"
#include "Hero/CameraOrbit.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/GameInformation.h"
#include "Logic/LoadLevelData.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/HUD.h"
#include "LobbyLookups.h"
#include "UI/LobbyButton.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// The intro's identity in Level1.json; a play-on-start cutscene never writes its shown mark.
constexpr const char* kIntroMark = "0cd4862c-a4a4-43fb-84a7-d60c951e09e61";

// One frame-time setting for the hand-over test: a single entry is a fixed frame time, several are
// a run of unequal ones. Name becomes the last part of the test's name.
struct FrameTimes {
    const char* Name;
    std::vector<float> Times;
};

// A single entry goes to FrameTime and a longer list to FrameTimes, so the Uneven case takes the
// second branch and {1/30} the first. Without an argument the game runs at 60 frames a second.
// StartLevel takes the game straight into level 1 without a stop in the lobby.
GameHarnessOptions LevelOne(const std::vector<float>& frameTimes = {1.0f / 60.0f}) {
    GameHarnessOptions options;
    options.StartLevel = 1;
    if (frameTimes.size() == 1) {
        options.FrameTime = frameTimes.front();
    } else {
        options.FrameTimes = frameTimes;
    }
    return options;
}

// Null both when the scene has no such object and when the object has no player. The tests look it
// up again after a level load instead of keeping the pointer from the load before.
engine::TimelinePlayer* Intro(GameHarness& game) {
    engine::GameObject* object = game.Find("IntroFlyOver");
    return object != nullptr ? object->GetComponent<engine::TimelinePlayer>() : nullptr;
}

// Null as long as the game has no factory. Tests that dereference the result directly do so only
// after a cutscene was seen showing or control was handed over.
game::Hero* HeroOf(GameHarness& game) {
    return game.Factory() != nullptr ? game.Factory()->CurrentHero() : nullptr;
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// FrameTimes; without it a failing case would be printed as raw bytes.
void PrintTo(const FrameTimes& times, std::ostream* out) {
    *out << times.Name;
}

// Holds no state: each parameter builds its own game in the test body, so one frame time cannot
// influence the next.
class LevelOneIntro : public ::testing::TestWithParam<FrameTimes> {};

TEST_P(LevelOneIntro, FliesOverTheCourseAndHandsTheViewToTheHeroCameraWithoutAJump) {
    GameHarness game(LevelOne(GetParam().Times));
    ASSERT_TRUE(game.Boot());
    // The limit counts frames and not seconds: 600 frames are 20 seconds at 1/30 but only about
    // 4.2 seconds at 1/144. A limit that is ample at 30 frames a second may be tight at 144.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsCutsceneShowing(); }, 600));
    game::Hero* hero = HeroOf(game);
    game::HUD* hud = game.Factory()->CurrentHud();
    engine::GameObject* camera = game.Find("IntroCamera");
    engine::TimelinePlayer* intro = Intro(game);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(hero->IsCameraActive());
    EXPECT_FALSE(hud->GamePanel()->ActiveSelf());
    EXPECT_FALSE(game.Find("ChatCanvas")->ActiveInHierarchy()) << "the chat and the nickname prompt wait too";

    // The flight: from beyond the finish back to the start, the intro camera the one drawn, no leap.
    float farthest = -1e9f;
    // Both running maxima and the camera flag below are gathered inside the RunUntil condition,
    // which serves as a per-frame probe during the flight.
    float fastest = 0.0f;
    bool drawnByTheIntroCamera = true;
    engine::Vector3 last = camera->GetTransform().Position();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const engine::Vector3 at = camera->GetTransform().Position();
            farthest = std::max(farthest, at.z);
            // Dividing by the frame's own time gives a speed, so one limit serves all frame times:
            // 70 metres per second allows about 2.3 metres in a frame of 1/30 but only about 0.49
            // in one of 1/144. A bare distance limit would miss leaps at high rates.
            fastest = std::max(fastest, (at - last).Magnitude() / static_cast<float>(engine::Time::DeltaTime()));
            // Has to follow the speed calculation; moved above it, the distance would always be
            // zero and the speed check could not fail.
            last = at;
            // Frames in which the intro camera is inactive count as passed, so the check is only
            // that no other camera is the main one while it is active. One bad frame turns the
            // flag false for good.
            drawnByTheIntroCamera &= !camera->ActiveInHierarchy() ||
                                     engine::Camera::Main() == camera->GetComponent<engine::Camera>();
            return intro->IsFinished();
        },
        2000));
    EXPECT_GT(farthest, 240.0f) << "it starts over the finish";
    EXPECT_LT(fastest, 70.0f) << "metres per second between two frames";
    EXPECT_TRUE(drawnByTheIntroCamera);

    // The last pose holds under the closing curtain; the hero camera takes over on it.
    const engine::Vector3 endPosition = camera->GetTransform().Position();
    // The pose is copied on the frame the timeline finishes, while the cutscene may still be
    // showing, so it can be compared after the intro camera has been switched off.
    const engine::Quaternion endRotation = camera->GetTransform().Rotation();
    // The timeline being finished and the cutscene being over are two separate moments, hence a
    // second wait after the one for IsFinished.
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsCutsceneShowing(); }, 600));
    EXPECT_TRUE(hero->IsCameraActive());
    EXPECT_FALSE(camera->ActiveSelf());
    // Gives the hero camera a frame of its own before its pose is read, so a jump made in its
    // first update would show up in the comparison.
    game.RunFrames(1);
    const engine::Transform& rig = hero->Main()->GetTransform();
    EXPECT_EQ(engine::Camera::Main(), hero->Main()->Camera());
    EXPECT_LT((rig.Position() - endPosition).Magnitude(), 0.05f)
        << rig.Position().x << " " << rig.Position().y << " " << rig.Position().z;
    EXPECT_LT(engine::Quaternion::Angle(rig.Rotation(), endRotation), 1.0f);
    EXPECT_TRUE(hud->GamePanel()->ActiveSelf());
    EXPECT_TRUE(game.Find("ChatCanvas")->ActiveInHierarchy());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

// The generator at the end returns Name as the test's suffix, so names must be unique and made of
// letters and digits. Uneven mixes frames from about 7 to 47 milliseconds, which catches motion
// that depends on a steady step.
INSTANTIATE_TEST_SUITE_P(
    FrameTimes, LevelOneIntro,
    ::testing::Values(FrameTimes{"At30", {1.0f / 30.0f}}, FrameTimes{"At60", {1.0f / 60.0f}},
                      FrameTimes{"At144", {1.0f / 144.0f}},
                      FrameTimes{"Uneven", {1.0f / 30.0f, 1.0f / 144.0f, 0.021f, 1.0f / 60.0f, 0.047f, 1.0f / 120.0f}}),
    [](const ::testing::TestParamInfo<FrameTimes>& param) { return std::string(param.param.Name); });

TEST(LevelOneIntroLoads, PlaysAtEveryLoadOfTheLevelDirectReloadsIncluded) {
    GameHarness game(LevelOne());
    ASSERT_TRUE(game.Boot());
    // The order of the rows matters, since all three loads happen in one game: the first is the
    // load the game makes itself at start-up, the second reloads the level on top of it, the third
    // goes out to the lobby and back.
    const struct {
        const char* What;
        bool GameContinue;
    } loads[] = {{"entered at start-up", false}, {"loaded again directly", true}, {"entered from the lobby", false}};
    // The loop variable must stay a reference: the first row is recognised by its address. With a
    // copy the addresses would differ and the first pass would go through the lobby too.
    for (const auto& load : loads) {
        SCOPED_TRACE(load.What);
        if (load.GameContinue) {
            // Scene 2 is level 1 and scene 1 the lobby. Entering 2 while already in 2 is the
            // direct reload, the one case expected to set GameContinue.
            game.StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(2));
        } else if (&load != &loads[0]) {
            game.StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(1));
            // The lobby has to be fully in play before the level is entered again, so that this
            // row is a real entry from the lobby.
            ASSERT_TRUE(game.RunUntilPlaying());
            game.StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(2));
        }
        ASSERT_TRUE(game.RunUntil([&] { return game.IsCutsceneShowing(); }, 600));
        // Shows that the load took the intended route; otherwise the rows could all test the same
        // kind of load.
        EXPECT_EQ(game::GameInformation::GameContinue, load.GameContinue);
        ASSERT_TRUE(game.RunUntilInControl());
        EXPECT_TRUE(Intro(game)->IsFinished());
        EXPECT_TRUE(HeroOf(game)->IsCameraActive());
    }
    // Checked once after all three loads. The default of 0 makes a missing mark and a stored 0
    // read alike.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kIntroMark, 0), 0);
}

TEST(LevelOneIntroInput, PressedDuringItDoesNothingAndMovementHeldThroughItActsAtOnce) {
    for (const float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE("frame time " + std::to_string(frameTime));
        GameHarness game(LevelOne({frameTime}));
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.RunUntil([&] { return game.IsCutsceneShowing(); }, 600));
        game::HeroMove* mover = HeroOf(game)->GetHeroMove();
        // The hero may still be settling when the cutscene starts. Without this wait the drop to
        // the ground would count as movement and break the 0.05 height limit below.
        ASSERT_TRUE(game.RunUntil([&] { return mover->Controller()->IsGrounded(); }, 600));
        const engine::Vector3 before = mover->GetTransform().Position();
        const engine::Vector3 look = HeroOf(game)->Main()->Rotation();
        // Only the press is queued; the release comes at the end of the loop body, so W counts as
        // held through the rest of the fly-over and the hand-over.
        engine::InputSystem::Queue(engine::InputEvent::Key("w", true));
        engine::InputSystem::Queue(engine::InputEvent::Key("space", true));
        engine::InputSystem::Queue(engine::InputEvent::Vector(engine::InputDeviceKind::Gamepad, "rightStick", {1.0f, 0.0f}));
        game.RunSeconds(2.0);
        // Guards the checks that follow: if the fly-over had ended within the two seconds, the
        // hero would be free to move and they would say nothing about input during it.
        ASSERT_TRUE(game.IsCutsceneShowing());
        const engine::Vector3 during = mover->GetTransform().Position();
        EXPECT_NEAR(during.x, before.x, 0.01f);
        EXPECT_NEAR(during.z, before.z, 0.01f);
        EXPECT_NEAR(during.y, before.y, 0.05f) << "no jump while the fly-over plays";
        EXPECT_EQ(HeroOf(game)->Main()->Rotation().y, look.y) << "no look either";
        // Space and the stick are let go while the intro still plays, leaving W alone held at the
        // hand-over. A jump would otherwise add to the distance measured as walking.
        engine::InputSystem::Queue(engine::InputEvent::Key("space", false));
        engine::InputSystem::Queue(engine::InputEvent::Vector(engine::InputDeviceKind::Gamepad, "rightStick", {0.0f, 0.0f}));

        ASSERT_TRUE(game.RunUntil([&] { return !game.IsCutsceneShowing(); }, 2000));
        const engine::Vector3 handedOver = mover->GetTransform().Position();
        game.RunSeconds(0.25);
        const float walked = (mover->GetTransform().Position() - handedOver).Magnitude();
        // Asks for half the distance covered at full speed in a quarter of a second, which leaves
        // room for getting up to speed. At a move speed of 8 that is more than 1 metre out of 2.
        EXPECT_GT(walked, 0.5f * mover->MoveSpeed() * 0.25f) << "W held through the fly-over walks the hero now";
        engine::InputSystem::Queue(engine::InputEvent::Key("w", false));
    }
}

TEST(LevelOneIntroPause, StartedWhileTheGameIsPausedItPlaysAtNormalSpeedAndThePauseComesBack) {
    GameHarness game(LevelOne());
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveBuildIndex() == 2; }, 600));
    // The pause has to fall between the scene coming in and the intro starting; if the cutscene
    // were already showing, the test would cover a pause during the intro instead.
    ASSERT_FALSE(game.IsCutsceneShowing());
    engine::Time::SetTimeScale(0.0f);  // paused as the level comes in
    engine::TimelinePlayer* intro = Intro(game);
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return intro->IsPlaying(); }, 60));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Time is counted in frames because the time scale is what is being tested: frames run times
    // the fixed frame time gives the length without relying on the game's scaled clock.
    const std::uint64_t started = game.FramesRun();
    ASSERT_TRUE(game.RunUntil([&] { return intro->IsFinished(); }, 2000));
    const double played = static_cast<double>(game.FramesRun() - started) * game.FrameTime();
    // The count starts on the first frame seen playing and ends on the first seen finished, so
    // each end can be off by a frame: about 0.033 seconds in total at 60 frames a second.
    EXPECT_NEAR(played, intro->Duration(), 2.0 * game.FrameTime());
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsCutsceneShowing(); }, 600));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(HeroOf(game)->IsCameraActive());
    // The time scale is static and would outlive this game, so it is put back for the tests that
    // run after this one in the same process.
    engine::Time::SetTimeScale(1.0f);
}

// The frame level 1's scene comes in when the game enters it at start-up, as when its fixture was
// recorded; 0 when it does not.
std::uint64_t LevelOneStartFrameAtStartUp() {
    GameHarness game(LevelOne());
    if (!game.Boot() || !game.RunUntil([&] { return game.ActiveBuildIndex() == 2; }, 600)) {
        return 0;
    }
    // The harness is destroyed on return, so the caller can start its own game afterwards without
    // two of them running at once.
    return game.FramesRun();
}

// The recorded level 1 run (tests/game/fixtures/level1.input) moved to start with the level scene
// coming in at `levelStart`: the run is recorded from start-up, here the level is entered later.
std::optional<engine::InputRecording> LevelOneRunFrom(std::uint64_t recordedStart, std::uint64_t levelStart) {
    std::optional<engine::InputRecording> run =
        engine::InputRecording::Load(std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/fixtures/level1.input");
    if (run) {
        // Only the events are carried over to the new start; the recorded frame times are dropped.
        run->FrameTimes.clear();
        for (engine::InputEvent& event : run->Events) {
            // Keeps each event's distance from the level's start: with a recorded start of 100 and
            // a new start of 900, an event at frame 150 moves to 950. The sum is unsigned, so an
            // event at frame 90 wraps in the subtraction and still comes out right at 890.
            event.Frame = event.Frame - recordedStart + levelStart;
        }
    }
    return run;
}

using peakrun::testing::LevelButton;

TEST(LevelOneFromTheLobby, AFreshSaveGoesThroughTheIntroAndTheCourseAndBackToTheLobbyWithLevelTwoListed) {
    // Runs a whole separate game first, and must stay above the lobby game's construction.
    const std::uint64_t recordedStart = LevelOneStartFrameAtStartUp();
    ASSERT_GT(recordedStart, 0u);

    GameHarness game;  // a fresh save starts in the lobby
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    ASSERT_EQ(game.ActiveBuildIndex(), 1);
    ASSERT_TRUE(game.RunUntil([&] { return LevelButton(game, 1) != nullptr; }, 120));
    ASSERT_TRUE(LevelButton(game, 1)->GetButton()->Press());
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveBuildIndex() == 2; }, 600));
    // FramesRun is read on the very frame the level scene is seen active, the same condition the
    // recorded start was measured with. Any frame run between the wait and this line would shift
    // the whole input.
    std::optional<engine::InputRecording> run = LevelOneRunFrom(recordedStart, game.FramesRun());
    ASSERT_TRUE(run.has_value());
    engine::InputSystem::StartPlayback(std::move(*run));

    std::vector<int> savePoints;
    int deathsAtFinish = -1;
    // Index 0 arrives twice, on entering the level and at the finish, so only a 0 that is not the
    // first entry counts as the finish. The death count is taken inside the handler and just once;
    // -1 afterwards means no finish was seen.
    game::SaveLoadSystem::SavePointIndexChanged.Add([&](int index) {
        savePoints.push_back(index);
        if (index == 0 && savePoints.size() > 1 && deathsAtFinish < 0) {
            deathsAtFinish = game::SaveLoadSystem::DeathCount();
        }
    });
    bool introShown = false;
    // The limit is 14400 frames, four minutes at 60 frames a second. The wait ends once the lobby
    // is back in its game loop, not merely when its scene is active.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Latched, because the cutscene is long over when the wait ends; the scene check keeps
            // any cutscene outside level 1 from counting.
            introShown |= game.ActiveBuildIndex() == 2 && game.IsCutsceneShowing();
            return game.ActiveBuildIndex() == 1 && game.ActiveStateName() == "GameLoopState";
        },
        60 * 60 * 4))
        << "the hero is in build index " << game.ActiveBuildIndex() << " after " << game.FramesRun() << " frames";
    EXPECT_TRUE(introShown);
    EXPECT_EQ(savePoints, (std::vector<int>{0, 1, 2, 3, 0})) << "the save points in course order, then the finish";
    EXPECT_EQ(deathsAtFinish, 0);
    EXPECT_EQ(game.SaveInt("MaxLevelReachedKey"), 2) << "level 2 reached, now in the save";

    ASSERT_TRUE(game.RunUntil([&] { return LevelButton(game, 2) != nullptr; }, 120)) << "level 2 is listed";
    EXPECT_TRUE(LevelButton(game, 1)->GetButton()->Interactable());
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

// Three play-on-start sequences on one test level, none playable: a file that is not JSON, a field
// of the wrong kind, a track naming an object the level does not have.
TEST(BrokenIntro, EachIsSkippedWithOneLineNamingItsFileAndObjectAndTheLevelPlaysAtOnce) {
    peakrun::testing::CourseGame course({peakrun::testing::CourseTestLevel{"BrokenIntros.json", {0.0f, 0.0f, 2.0f}}}, 1);
    ASSERT_TRUE(course.Start());
    // Gives the play-on-start sequences time to be tried and refused before anything is checked.
    course.Game().RunFrames(10);
    EXPECT_FALSE(course.Game().IsCutsceneShowing());
    EXPECT_TRUE(course.Hero()->IsCameraActive());
    EXPECT_TRUE(course.Game().Factory()->CurrentHud()->GamePanel()->ActiveSelf());
    // The quotes are part of the search text, so a name matches only as a whole and not as the
    // start of a longer one.
    const struct {
        const char* File;
        const char* Object;
    } broken[] = {{"\"TestTimelines/Malformed\"", "\"MalformedIntro\""},
                  {"\"TestTimelines/WrongKind\"", "\"WrongKindIntro\""},
                  {"\"TestTimelines/Broken\"", "\"NoSuchCrane\""}};
    for (const auto& sequence : broken) {
        int lines = 0;
        for (const engine::LogLine& line : course.Game().Log().Lines()) {
            // Adds 1 only when a single error line names both the file and the object; the two
            // names spread over two lines count as 0.
            lines += line.IsError && line.Text.find(sequence.File) != std::string::npos &&
                     line.Text.find(sequence.Object) != std::string::npos;
        }
        EXPECT_EQ(lines, 1) << sequence.File << "\n" << course.LogTail();
    }
    // With one line found for each of the three sequences, a total of three also rules out any
    // further error.
    EXPECT_EQ(course.Game().Log().ErrorCount(), 3u) << course.LogTail();

    const engine::Vector3 start = course.Hero()->GetTransform().Position();
    engine::InputSystem::Queue(engine::InputEvent::Key("w", true));
    course.Game().RunSeconds(0.5);
    engine::InputSystem::Queue(engine::InputEvent::Key("w", false));
    EXPECT_GT((course.Hero()->GetTransform().Position() - start).Magnitude(), 1.0f) << "the player has the controls";
}

}  // namespace
