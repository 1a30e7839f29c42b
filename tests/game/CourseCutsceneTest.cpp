// Cutscenes in the real game: a triggered one behind the curtain with input, HUD panel and hero camera
// off; its mark keeps a direct reload from showing it again while a fresh entry shows it; a
// play-on-start one at every load; a paused game playing it at normal speed; held movement acting at
// once afterwards; a broken sequence skipped with one line.

#include <gtest/gtest.h>

#include "CourseGame.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/Cutscene.h"
#include "Logic/CutsceneManager.h"
#include "Logic/LoadLevelData.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"

using peakrun::testing::CourseGame;
using peakrun::testing::CourseTestLevel;

namespace {

// Level 1 holds the triggered sweep (trigger at z 10) and a broken one (trigger at x 8, z 10);
// level 2 plays the intro sweep on start.
std::vector<CourseTestLevel> Levels() {
    // The list position gives the level, and a level's build index is one higher: the first entry
    // is level 1 at build index 2.
    return {CourseTestLevel{"Cutscenes.json", {0.0f, 0.0f, 2.0f}}, CourseTestLevel{"IntroCutscene.json", {0.0f, 0.0f, 2.0f}}};
}

game::CutsceneManager* Manager(CourseGame& course) {
    return course.Game().FindComponent<game::CutsceneManager>();
}

// A missing manager counts as not showing, so this can be polled while a level is still loading.
bool IsShowing(CourseGame& course) {
    game::CutsceneManager* manager = Manager(course);
    return manager != nullptr && manager->IsShowing();
}

// Takes a build index, not a level number: 2 is level 1 and 3 is level 2. A failed assertion in
// here leaves only this helper; the calling test records the failure and carries on.
void LoadLevel(CourseGame& course, int buildIndex) {
    course.Game().StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(buildIndex));
    ASSERT_TRUE(course.RunUntilPlaying());
    course.Game().RunFrames(3);  // the cutscenes' level-start routines
}

TEST(CourseCutscene, ATriggeredCutscenePlaysBehindTheCurtainOnceAndNotAgainOnADirectReload) {
    CourseGame course(Levels(), 1);
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());
    game::Hero* hero = course.Hero();
    engine::GameObject* cutsceneCamera = course.Game().Find("CutsceneCamera");
    ASSERT_NE(cutsceneCamera, nullptr);

    // Puts the hero straight onto the sweep's trigger.
    course.Warp({0.0f, 0.0f, 10.0f});
    // The cutscene counts as showing before its camera is on, so the test waits in two stages:
    // first for the showing, then for the camera to take over behind the closed curtain.
    ASSERT_TRUE(course.Game().RunUntil([&] { return IsShowing(course); }, 30));
    EXPECT_TRUE(hero->IsCameraActive()) << "the hero's camera stays on while the curtain closes";
    ASSERT_TRUE(course.Game().RunUntil([&] { return cutsceneCamera->ActiveInHierarchy(); }, 200));
    EXPECT_FALSE(hero->IsCameraActive());
    EXPECT_EQ(engine::Camera::Main(), cutsceneCamera->GetComponent<engine::Camera>());
    EXPECT_EQ(course.Game().PrefsString("sweep-cutscene1"), "");  // the mark is an int
    // The mark is already stored while the cutscene is still playing, not only at its end.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sweep-cutscene1", 0), 1);

    ASSERT_TRUE(course.Game().RunUntil([&] { return !IsShowing(course); }, 600));
    EXPECT_TRUE(hero->IsCameraActive());
    EXPECT_FALSE(cutsceneCamera->ActiveInHierarchy());
    // The used trigger has switched itself off, so within this load it cannot fire a second time.
    EXPECT_FALSE(course.Game().Find("CutsceneTrigger")->ActiveSelf());

    // The same level again, directly: the trigger is there again but shows nothing.
    LoadLevel(course, 2);
    ASSERT_FALSE(IsShowing(course));
    course.Warp({0.0f, 0.0f, 10.0f});
    // Four times the 30 frames in which the first showing had to begin, so a late start would be
    // caught as well.
    course.Game().RunFrames(120);
    EXPECT_FALSE(IsShowing(course));
    // Looked up again, because the pointer from before belongs to the scene that was replaced.
    EXPECT_FALSE(course.Game().Find("CutsceneCamera")->ActiveInHierarchy());

    // Entered fresh from another level, it plays again.
    LoadLevel(course, 3);
    // The visit to level 2 in between is what makes this entry a fresh one; the call above it went
    // from level 1 to level 1.
    LoadLevel(course, 2);
    course.Warp({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(course.Game().RunUntil([&] { return IsShowing(course); }, 30));
    EXPECT_TRUE(course.Game().RunUntil([&] { return !IsShowing(course); }, 600));
}

TEST(CourseCutscene, APlayOnStartCutscenePlaysAtEveryLoadOfItsLevel) {
    CourseGame course(Levels(), 2);
    ASSERT_TRUE(course.Start());
    for (int load = 0; load < 2; ++load) {
        if (load > 0) {
            // Entered directly and not through `LoadLevel`, which would play on until the level
            // runs and could pass the start of the cutscene before the test looks for it.
            course.Game().StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(3));
        }
        ASSERT_TRUE(course.Game().RunUntil([&] { return IsShowing(course); }, 300)) << "load " << load;
        // Unlike the triggered cutscene, this one has the hero's camera off as soon as it is seen
        // showing.
        EXPECT_FALSE(course.Hero()->IsCameraActive());
        ASSERT_TRUE(course.Game().RunUntil([&] { return !IsShowing(course); }, 600)) << "load " << load;
        EXPECT_TRUE(course.Hero()->IsCameraActive());
        ASSERT_TRUE(course.RunUntilPlaying());
    }
}

TEST(CourseCutscene, APausedGameSeesItAtNormalSpeedAndIsPausedAgainAfterwards) {
    CourseGame course(Levels(), 1);
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());
    course.Warp({0.0f, 0.0f, 10.0f});
    ASSERT_TRUE(course.Game().RunUntil([&] { return IsShowing(course); }, 30));
    // Set while the curtain is still closing, before the sweep starts, so the cutscene has to lift
    // the pause by itself.
    engine::Time::SetTimeScale(0.0f);  // the lobby panel opened, say
    engine::TimelinePlayer* sweep = course.Game().Find("Sweep")->GetComponent<engine::TimelinePlayer>();
    ASSERT_TRUE(course.Game().RunUntil([&] { return sweep->IsPlaying(); }, 200));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    const std::uint64_t started = course.Game().FramesRun();
    ASSERT_TRUE(course.Game().RunUntil([&] { return sweep->IsFinished(); }, 600));
    // Frames times the fixed frame time gives the played seconds whatever the speed of the
    // machine. The tolerance of 0.1 is six frames at 1/60; a sweep slowed by the pause would never
    // reach its end in the 600 frames above.
    const double played = static_cast<double>(course.Game().FramesRun() - started) * course.Game().FrameTime();
    EXPECT_NEAR(played, sweep->Duration(), 0.1);
    ASSERT_TRUE(course.Game().RunUntil([&] { return !IsShowing(course); }, 600));
    // The scale from before the cutscene comes back, not simply 1.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // The time scale is static and not part of `course`, so the test puts it back itself.
    engine::Time::SetTimeScale(1.0f);
}

TEST(CourseCutscene, InputDuringACutsceneDoesNothingAndHeldMovementActsAtOnceAfterIt) {
    CourseGame course(Levels(), 1);
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());
    course.Warp({0.0f, 0.0f, 10.0f});
    ASSERT_TRUE(course.Game().RunUntil([&] { return IsShowing(course); }, 30));
    // The hero has to settle after the warp first, or its fall to the ground would count as
    // movement in the height check below.
    ASSERT_TRUE(course.RunUntilGrounded());
    const engine::Vector3 before = course.Hero()->GetTransform().Position();
    // Stays down until the end of the test: the press arrives while input is off, and no second
    // press follows.
    engine::InputSystem::Queue(engine::InputEvent::Key("w", true));
    engine::InputSystem::Queue(engine::InputEvent::Key("space", true));
    course.Game().RunFrames(60);
    const engine::Vector3 during = course.Hero()->GetTransform().Position();
    EXPECT_NEAR(during.x, before.x, 0.01f);
    EXPECT_NEAR(during.z, before.z, 0.01f);
    EXPECT_NEAR(during.y, before.y, 0.05f) << "no jump while input is off";
    // Released before the cutscene ends, so that only W is held when input returns.
    engine::InputSystem::Queue(engine::InputEvent::Key("space", false));

    ASSERT_TRUE(course.Game().RunUntil([&] { return !IsShowing(course); }, 600));
    const engine::Vector3 end = course.Hero()->GetTransform().Position();
    // Ten frames are a sixth of a second, so 0.3 units need an average speed of 1.8 units per
    // second. A hero that waited for a new key press would not move at all.
    course.Game().RunFrames(10);
    const engine::Vector3 after = course.Hero()->GetTransform().Position();
    EXPECT_GT((after - end).Magnitude(), 0.3f) << "W held through the cutscene walks the hero now";
    engine::InputSystem::Queue(engine::InputEvent::Key("w", false));
}

TEST(CourseCutscene, ABrokenSequenceIsSkippedWithOneLineAndTheGameGoesOn) {
    CourseGame course(Levels(), 1);
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());
    // x 8 is the broken trigger; the sweep's trigger at x 0 is left alone.
    course.Warp({8.0f, 0.0f, 10.0f});
    course.Game().RunFrames(30);
    // A working cutscene shows within these 30 frames, as the other tests require.
    EXPECT_FALSE(IsShowing(course));
    EXPECT_TRUE(course.Hero()->IsCameraActive());
    // The error has to name both the sequence and the object it could not find, so that a level
    // author can locate the fault.
    EXPECT_TRUE(course.Game().LogContainsError("\"TestTimelines/Broken\""));
    EXPECT_TRUE(course.Game().LogContainsError("\"NoSuchCrane\""));
    // A skipped cutscene leaves no mark as seen.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("broken-cutscene1", 0), 0);
}

}  // namespace
