// The game's own levels as content: each loads without an error line, holds the course pieces a
// level needs, and its save points match its description (index i stands where SavePoints[i] says,
// with index 0 the start save point on the hero's start). Save point identities are unique.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Infrastructure/Factory/GameFactory.h"
#include "Logic/FinishTrigger.h"
#include "Logic/FlyingPlatform.h"
#include "Logic/HitTrigger.h"
#include "Logic/RotatingPlatform.h"
#include "Logic/SaveTrigger.h"
#include "Logic/SpeedPlatform.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// The parameter is the level number, counted from 1.
class CourseLevelContent : public ::testing::TestWithParam<int> {};

TEST_P(CourseLevelContent, LoadsCleanlyWithEveryPieceAndSavePointsAsDescribed) {
    const int level = GetParam();
    GameHarnessOptions options;
    options.StartLevel = level;
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    ASSERT_EQ(game.ActiveBuildIndex(), level + 1);
    // On a failure the last log line is printed as a hint, with a guard for an empty log.
    EXPECT_EQ(game.Log().ErrorCount(), 0u)
        << (game.Log().Lines().empty() ? "" : game.Log().Lines().back().Text);

    EXPECT_GE(engine::Object::FindObjectsOfType<game::FlyingPlatform>(true).size(), 1u);
    EXPECT_GE(engine::Object::FindObjectsOfType<game::RotatingPlatform>(true).size(), 1u);
    EXPECT_GE(engine::Object::FindObjectsOfType<game::SpeedPlatform>(true).size(), 1u);
    EXPECT_GE(engine::Object::FindObjectsOfType<game::HitTrigger>(true).size(), 1u)
        << "a kill floor at least";
    // Exactly one, unlike the pieces above, which may appear more often.
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::FinishTrigger>(true).size(), 1u);

    std::shared_ptr<game::LevelStaticData> description = game.Factory()->CurrentLevel();
    ASSERT_NE(description, nullptr);
    const std::vector<game::SaveTrigger*> saves = engine::Object::FindObjectsOfType<game::SaveTrigger>(true);
    ASSERT_GE(saves.size(), 4u) << "a start save point and three more";
    // Equal counts together with the range check below keep the description and the placed
    // triggers in step: a point without a trigger makes the numbers differ.
    EXPECT_EQ(description->SavePoints.size(), saves.size());
    EXPECT_EQ(description->SavePointsCount, static_cast<int>(saves.size()));
    std::set<std::string> ids;
    for (const game::SaveTrigger* save : saves) {
        SCOPED_TRACE("save point " + std::to_string(save->Index()));
        // Both bounds are asserted, not just expected, because the index is used on the vector
        // right after. A -1 turned into `std::size_t` would be a huge position.
        ASSERT_GE(save->Index(), 0);
        ASSERT_LT(save->Index(), static_cast<int>(description->SavePoints.size()));
        const game::LevelStaticData::Point& point =
            description->SavePoints[static_cast<std::size_t>(save->Index())];
        EXPECT_EQ(save->GetTransform().Position(), point.Position);
        // The angle gets a small tolerance for rounding, while the position has to compare equal.
        EXPECT_NEAR(save->GetTransform().EulerAngles().y, point.Rotation.y, 1e-3f);
        // Holds in both directions: index 0 must be a start save point and no other index may be
        // one.
        EXPECT_EQ(save->IsStartSaveTrigger(), save->Index() == 0);
        EXPECT_FALSE(save->Id().empty());
        // `insert` reports false in `second` when the identity is already in the set.
        EXPECT_TRUE(ids.insert(save->Id()).second) << "the identity " << save->Id() << " is used twice";
    }
    EXPECT_EQ(description->SavePoints[0].Position, description->InitialHeroPosition.Position)
        << "the start save point stands on the hero's start";
    EXPECT_GT(description->SavePoints[0].Position.SqrMagnitude(), 0.0f)
        << "a save at the origin would read as no save point at all";
}

INSTANTIATE_TEST_SUITE_P(Levels, CourseLevelContent, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

// The set lives outside the loop and collects the identities of both levels, while each game is
// destroyed before the next one boots. An identity from level 1 that turns up in level 2 fails at
// its insertion.
TEST(CourseLevelContentIds, SavePointIdentitiesDifferBetweenTheLevels) {
    std::set<std::string> ids;
    for (int level : {1, 2}) {
        GameHarnessOptions options;
        options.StartLevel = level;
        GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.RunUntilPlaying());
        for (const game::SaveTrigger* save : engine::Object::FindObjectsOfType<game::SaveTrigger>(true)) {
            EXPECT_TRUE(ids.insert(save->Id()).second) << save->Id();
        }
    }
}

// Across the eight levels every kind of course piece is in play somewhere: a layout edit that drops
// the last jump-boost pad or the last side route for bots shows here. Read from the scene files and
// the templates they place (one level deep, as scenes place them).
TEST(CourseLevelContentSet, EveryKindOfCoursePieceIsUsedAcrossTheLevels) {
    const std::string assets = std::string(PEAKRUN_SOURCE_DIR) + "/assets/";
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // With exceptions turned off, a missing or malformed file gives a discarded value. The
        // `is_object` checks below then fail and name the level or template.
        return nlohmann::json::parse(in, nullptr, false);
    };
    std::set<std::string> used;
    // Gathers component type names into one set for all levels, so how often a piece is used does
    // not matter.
    auto collect = [&used](const nlohmann::json& objects) {
        for (const nlohmann::json& object : objects) {
            // An object without components counts as having an empty list.
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
                used.insert(component.value("type", ""));
            }
        }
    };
    // The levels are read as plain files, with no game booted, which keeps a check over all eight
    // cheap.
    for (int level = 1; level <= 8; ++level) {
        const nlohmann::json scene = read(assets + "Scenes/Level" + std::to_string(level) + ".json");
        ASSERT_TRUE(scene.is_object()) << "level " << level;
        collect(scene["objects"]);
        for (const nlohmann::json& object : scene["objects"]) {
            if (object.contains("template")) {
                // A template is named by its path below `Resources` without the extension: "A/B"
                // is read from Resources/A/B.json.
                const nlohmann::json placed = read(assets + "Resources/" + object["template"].get<std::string>() + ".json");
                ASSERT_TRUE(placed.is_object()) << object["template"];
                // Pieces that come only from a template count as used too; looking at the scene's
                // own components alone would miss them.
                collect(placed["objects"]);
            }
        }
    }
    for (const char* piece : {"FlyingPlatform", "RotatingPlatform", "SpeedPlatform", "HitTrigger", "HighJump", "Gem",
                              "JumpDownPointTrigger", "GoUpPointTrigger", "NavMeshLink", "CutsceneTrigger",
                              "FinishTrigger", "SaveTrigger"}) {
        // A set holds a name once at most, so the count is 1 when any level uses the piece and 0
        // when none does.
        EXPECT_EQ(used.count(piece), 1u) << "no level uses a " << piece;
    }
}

}  // namespace
