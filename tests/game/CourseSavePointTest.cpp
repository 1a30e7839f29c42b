// Save points and hazards in the real game on a flat test level (tests/game/assets/Course/Scenes/
// Flat.json): the start save point at z 2 where the hero starts, save point A (index 1) at z 12, a
// hazard at z 20, save point B (index 2) at z 30, all on one floor over a kill floor.

#include <gtest/gtest.h>

#include <cmath>

#include "Audio/Core/SourceAudio.h"
#include "CourseGame.h"
#include "Data/DataExtensions.h"
#include "Data/PositionOnLevel.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/LoadLevelData.h"
#include "Logic/SaveLoadSystem.h"
#include "Logic/SaveTrigger.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

using peakrun::testing::CourseGame;
using peakrun::testing::CourseTestLevel;

namespace {

// CourseTestBuild places its levels after the start-up and lobby scenes, so this single entry is
// level 1 at build index 2. The tests below use both numbers. The start point equals the start
// save point, so a hero without a stored record begins on it.
const std::vector<CourseTestLevel> kFlat = {{"Flat.json", {0.0f, 0.0f, 2.0f}}};
constexpr engine::Vector3 kSavePointA{0.0f, 0.0f, 12.0f};
constexpr engine::Vector3 kHazard{0.0f, 0.0f, 20.0f};
constexpr engine::Vector3 kSavePointB{0.0f, 0.0f, 30.0f};

// Takes the level number, which is one less than the build index. The third argument is a default
// Vector3Data.
game::PlayerProgress ProgressAt(int level, engine::Vector3 position) {
    game::PlayerProgress progress(level);
    progress.WorldData.PositionOnLevel =
        game::PositionOnLevel(level, game::DataExtensions::AsVectorData(position), game::Vector3Data());
    return progress;
}

// The record as the save store holds it now.
std::shared_ptr<game::PlayerProgress> StoredProgress(CourseGame& course) {
    // A store without the key gives nullptr, so callers assert on the pointer before they read
    // through it.
    std::optional<std::string> text = course.Game().SaveString(game::SaveLoadService::ProgressKey);
    return text ? game::DataExtensions::ToDeserialized<game::PlayerProgress>(*text) : nullptr;
}

engine::Vector3 HeroPosition(CourseGame& course) {
    return course.Hero()->GetTransform().Position();
}

// The height tolerance is three times the horizontal one: a hero resting at y 0.1 passes, while
// one 0.1 off in x or z fails.
void ExpectOnGroundAt(CourseGame& course, engine::Vector3 at) {
    const engine::Vector3 hero = HeroPosition(course);
    EXPECT_NEAR(hero.x, at.x, 0.05f);
    EXPECT_NEAR(hero.z, at.z, 0.05f);
    EXPECT_NEAR(hero.y, at.y, 0.15f) << "standing on the floor";
}

TEST(CourseSavePoints, HeroPlacedOnANonStartSavePointAtLoadMakesItVanishWithoutSaving) {
    CourseGame course(kFlat, 1);
    // The stored position lies exactly on A, so the hero appears inside that trigger instead of
    // walking into it. Two deaths are stored because a save would reset them to 0.
    course.StoreSave(ProgressAt(1, kSavePointA), {{game::SaveLoadSystem::DeathCountKey, 2},
                                                  {game::SaveLoadSystem::CurrentSavePointIndexKey, 1}});
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());

    ExpectOnGroundAt(course, kSavePointA);
    EXPECT_FALSE(course.Game().Find("SavePointA")->ActiveSelf()) << "it vanished";
    EXPECT_TRUE(course.Game().Find("StartSavePoint")->ActiveSelf()) << "the hero never stood on the start";
    EXPECT_FALSE(course.Game().LogContains("Progress saved"));
    // This is the telling check, since A's own index is 1 and a wrongly made save would leave the
    // index below unchanged.
    EXPECT_EQ(course.DeathCount(), 2);
    EXPECT_EQ(course.SavePointIndex(), 1);
    // The key is the id "flat-a" followed by level number 1. A missing key reads as 0, the same as
    // unmarked.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("flat-a1", 0), 0) << "not marked reached";
    EXPECT_EQ(course.Mover()->SavedPosition(), engine::Vector3::Zero());
    EXPECT_EQ(course.Game().Find("CourseSounds")->GetComponent<game::SourceAudio>()->CurrentKey, "");
}

TEST(CourseSavePoints, StartSavePointSavesAtOnceResettingDeathsAndStoringItsIndex) {
    CourseGame course(kFlat, 1);
    // No position record is stored, so the hero begins at the level's start. Deaths 2 and index 3
    // are both nonzero, which makes the reset to 0 visible in each.
    course.StoreSave(std::nullopt, {{game::SaveLoadSystem::DeathCountKey, 2},
                                    {game::SaveLoadSystem::CurrentSavePointIndexKey, 3}});
    ASSERT_TRUE(course.Start());

    // No frame is run between Start and these checks, so the save has to be complete by the time
    // Start returns.
    EXPECT_TRUE(course.Game().LogContains("Progress saved"));
    EXPECT_FALSE(course.Game().Find("StartSavePoint")->ActiveSelf());
    EXPECT_EQ(course.DeathCount(), 0);
    EXPECT_EQ(course.SavePointIndex(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("flat-start1", 0), 1) << "marked under _id + level number";
    EXPECT_EQ(course.Mover()->SavedPosition(), (engine::Vector3{0.0f, 0.0f, 2.0f}));

    // Reads back the serialized text instead of the live progress object, so this also covers the
    // write into the store.
    std::shared_ptr<game::PlayerProgress> stored = StoredProgress(course);
    ASSERT_NE(stored, nullptr) << "the record was saved into the store";
    EXPECT_EQ(stored->WorldData.PositionOnLevel.LevelIndex, 1);
    EXPECT_EQ(stored->WorldData.PositionOnLevel.Position, game::Vector3Data(0.0f, 0.0f, 2.0f));
    // Persisted: the death-count reset is an integer write, which writes the whole store.
    EXPECT_NE(course.Game().PrefsString("PlayerProgressLoader").find("\"Progress\""), std::string::npos);
}

TEST(CourseSavePoints, SavePointReachedInPlaySavesInTheDesignedOrderAndPlaysItsSound) {
    CourseGame course(kFlat, 1);
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());

    std::vector<std::string> order;
    // Subscribed after landing, so the save made by the start save point during Start does not
    // appear in the list.
    game::SaveLoadSystem::DeathCountChanged.Add(
        [&](int count) { order.push_back("deaths " + std::to_string(count)); });
    game::SaveLoadSystem::SavePointIndexChanged.Add([&](int index) {
        order.push_back("index " + std::to_string(index));
        // Samples the reached mark from inside the index event. "marked" after "index 1" therefore
        // shows that the mark was already written when the new index was announced.
        order.push_back(engine::PlayerPrefs::GetInt("flat-a1", 0) == 1 ? "marked" : "unmarked");
    });
    course.Warp(kSavePointA);
    // The trigger going inactive is the signal that the visit was handled; the list is compared
    // after that.
    ASSERT_TRUE(course.Game().RunUntil([&] { return !course.Game().Find("SavePointA")->ActiveSelf(); }));

    EXPECT_EQ(order, (std::vector<std::string>{"deaths 0", "index 1", "marked"}));
    EXPECT_EQ(course.Mover()->SavedPosition(), kSavePointA);
    std::shared_ptr<game::PlayerProgress> stored = StoredProgress(course);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->WorldData.PositionOnLevel.Position, game::DataExtensions::AsVectorData(kSavePointA));
    EXPECT_EQ(course.Game().Find("CourseSounds")->GetComponent<game::SourceAudio>()->CurrentKey, "SavePoint");
}

// Repeats the full cycle of hazard, transfer and landing, because the count has to survive each
// return to A. Coming back to A must not save again, as that would reset the count.
TEST(CourseSavePoints, ThreeHazardsCountOneTwoThreeAndTheNextSavePointResetsToZero) {
    CourseGame course(kFlat, 1);
    ASSERT_TRUE(course.Start());
    course.Warp(kSavePointA);
    ASSERT_TRUE(course.RunUntilGrounded());
    ASSERT_EQ(course.SavePointIndex(), 1);

    for (int death = 1; death <= 3; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        course.Warp(kHazard);
        // The three waits must keep this order. The count rises while the hero is still at the
        // hazard, so the test next waits for play to resume and then for the landing before it
        // checks the position.
        ASSERT_TRUE(course.Game().RunUntil([&] { return course.DeathCount() == death; }));
        ASSERT_TRUE(course.RunUntilPlaying());
        ASSERT_TRUE(course.RunUntilGrounded());
        ExpectOnGroundAt(course, kSavePointA);
    }
    // Three deaths stand at this point, so the 0 below can come only from the save at B.
    course.Warp(kSavePointB);
    ASSERT_TRUE(course.Game().RunUntil([&] { return course.SavePointIndex() == 2; }));
    EXPECT_EQ(course.DeathCount(), 0);
}

TEST(CourseSavePoints, HazardSendsTheHeroBackToTheLastSavePointBehindTheCurtain) {
    CourseGame course(kFlat, 1);
    ASSERT_TRUE(course.Start());
    course.Warp(kSavePointA);
    ASSERT_TRUE(course.RunUntilGrounded());
    course.Warp(kHazard);
    // Stops at the moment the death is counted, before the curtain has closed, so the state and
    // the place of death can be examined.
    ASSERT_TRUE(course.Game().RunUntil([&] { return course.DeathCount() == 1; }));

    EXPECT_EQ(course.Game().ActiveStateName(), "TransferToSavePointState");
    EXPECT_FALSE(course.Mover()->Enabled()) << "the hero stops where it died";
    const engine::Vector3 diedAt = HeroPosition(course);
    // An empty list also means that the transfer has not happened yet; the RunUntil below waits
    // for it to fill.
    std::vector<float> curtainAtTransfer;
    engine::Vector3 heroAtTransfer;
    // Curtain and position are captured inside the event, because later frames open the curtain
    // again and let the hero move.
    course.Hero()->HeroTransfered().Add([&] {
        curtainAtTransfer = course.Game().CurtainScalesY();
        heroAtTransfer = HeroPosition(course);
    });
    course.Game().RunFrames(10);
    EXPECT_NEAR(HeroPosition(course).z, diedAt.z, 1e-4f) << "still where it died while the curtain closes";
    ASSERT_TRUE(course.Game().RunUntil([&] { return !curtainAtTransfer.empty(); }));
    // Compares with a list of the same length filled with 1, so every curtain part has to be at
    // full scale, not just one of them.
    EXPECT_EQ(curtainAtTransfer, std::vector<float>(curtainAtTransfer.size(), 1.0f))
        << "moved behind the curtain";
    EXPECT_NEAR(heroAtTransfer.z, kSavePointA.z, 1e-4f);
    EXPECT_TRUE(course.Mover()->Enabled()) << "reset with the transfer";
    ASSERT_TRUE(course.RunUntilPlaying());
    EXPECT_EQ(course.Game().ActiveBuildIndex(), 2) << "no scene was loaded";
    ASSERT_TRUE(course.RunUntilGrounded());
    ExpectOnGroundAt(course, kSavePointA);
}

TEST(CourseSavePoints, HazardTouchedWhileTheMoverIsDisabledDoesNothing) {
    CourseGame course(kFlat, 1);
    ASSERT_TRUE(course.Start());
    ASSERT_TRUE(course.RunUntilGrounded());
    // Disabling comes before the warp; in the other order the hazard could meet an enabled mover
    // and count a death.
    course.Mover()->SetEnabled(false);
    course.Mover()->Warp(game::Vector3Data(kHazard.x, -2.0f, kHazard.z), game::Vector3Data());  // feet inside
    course.Game().RunFrames(60);

    EXPECT_EQ(course.DeathCount(), 0);
    EXPECT_EQ(course.Game().ActiveStateName(), "GameLoopState");
    // The hero staying at z 20 rules out a transfer, which would have put it back on a save point,
    // such as the start at z 2.
    EXPECT_NEAR(HeroPosition(course).z, kHazard.z, 1e-3f);
}

// Contrasts two ways into the same level: from itself, where reached save points stay hidden, and
// from the lobby, where they return.
TEST(CourseSavePoints, ReloadingTheLevelKeepsReachedSavePointsHiddenAndEnteringFromTheLobbyShowsThem) {
    CourseGame course(kFlat, 1);
    ASSERT_TRUE(course.Start());
    course.Warp(kSavePointA);
    ASSERT_TRUE(course.Game().RunUntil([&] { return course.SavePointIndex() == 1; }));

    // Takes a build index, so load(1) is the lobby and load(2) is level 1. The result is false
    // when play does not resume.
    auto load = [&](int buildIndex) {
        course.Game().StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(
            game::LoadLevelData(buildIndex));
        return course.RunUntilPlaying();
    };
    // Loads the level from within itself, with no lobby visit in between.
    ASSERT_TRUE(load(2));
    course.Game().RunFrames(3);
    EXPECT_FALSE(course.Game().Find("StartSavePoint")->ActiveSelf()) << "reached before";
    EXPECT_FALSE(course.Game().Find("SavePointA")->ActiveSelf()) << "reached before";
    // B was never touched, so it has to stay visible under both kinds of entry.
    EXPECT_TRUE(course.Game().Find("SavePointB")->ActiveSelf());

    ASSERT_TRUE(load(1));
    ASSERT_TRUE(load(2));
    course.Game().RunFrames(3);
    EXPECT_TRUE(course.Game().Find("StartSavePoint")->ActiveSelf()) << "a fresh entry shows them all";
    EXPECT_TRUE(course.Game().Find("SavePointB")->ActiveSelf());
    // Had the start save point been touched, the index would be 0. A's visibility is not checked
    // here, since the hero appearing on it hides it again.
    EXPECT_EQ(course.SavePointIndex(), 1) << "the hero came back on A, which vanished without saving";
}

}  // namespace
