// The game's levels can be finished with the real controls: tests/game/fixtures/levelN.input plays
// level N from the start to the finish (recorded from the autopilot routes: levels 1 and 2 in
// CourseLevelRoutes.cpp, the levels generated from layouts from their assets/Layouts/LevelN.route.json),
// riding the levels' moving platforms on the way, and the same level, seed and input always play out
// the same.
//
// To record the fixtures again after the course or the hero changed, run (PEAKRUN_RECORD_LEVELS="3 4"
// records only those levels)
//   test_game --gtest_also_run_disabled_tests --gtest_filter='*RecordLevelFixtures*'
// and check the new files in with the course change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CourseAutopilot.h"
#include "CourseLevelRoutes.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Logic/SaveLoadSystem.h"
#include "ShippedLevels.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

std::string FixturePath(int level) {
    return std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/fixtures/level" + std::to_string(level) + ".input";
}

// The levels made with `peakrun-level generate`, each proven by a recorded run of its route.
const std::vector<int>& GeneratedLevels() {
    static const std::vector<int> levels = {3, 4, 5, 6, 7, 8};
    return levels;
}

std::string RoutePath(int level) {
    return std::string(PEAKRUN_SOURCE_DIR) + "/assets/Layouts/Level" + std::to_string(level) + ".route.json";
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

GameHarnessOptions StartOn(int level) {
    GameHarnessOptions options;
    options.StartLevel = level;
    return options;
}

// What a run went through, from the save keys' change events.
struct RunLog {
    std::vector<int> SavePointIndices;
    std::vector<int> DeathCounts;
    int DeathCountAtFinish = -1;

    void Follow() {
        game::SaveLoadSystem::SavePointIndexChanged.Add(
            [this](int index) { SavePointIndices.push_back(index); });
        game::SaveLoadSystem::DeathCountChanged.Add([this](int count) { DeathCounts.push_back(count); });
    }
};

// A hash of every transform in the loaded scenes (name, world position, rotation, scale), in order.
std::uint64_t TransformHash() {
    std::uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ULL;
        }
    };
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (engine::GameObject* object : scene->AllGameObjects()) {
            const engine::Transform& t = object->GetTransform();
            const engine::Vector3 position = t.Position();
            const engine::Quaternion rotation = t.Rotation();
            const engine::Vector3 scale = t.LocalScale();
            mix(object->Name().data(), object->Name().size());
            mix(&position, sizeof position);
            mix(&rotation, sizeof rotation);
            mix(&scale, sizeof scale);
        }
    }
    return hash;
}

// PEAKRUN_RECORD_LEVELS="3 4" records only those levels.
TEST(CourseLevelFixtures, DISABLED_RecordLevelFixtures) {
    std::vector<int> levels = {1, 2};
    levels.insert(levels.end(), GeneratedLevels().begin(), GeneratedLevels().end());
    if (const char* only = std::getenv("PEAKRUN_RECORD_LEVELS")) {
        levels.clear();
        std::istringstream list(only);
        for (int level = 0; list >> level;) {
            levels.push_back(level);
        }
    }
    for (int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness game(StartOn(level));
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(engine::InputSystem::StartRecording(FixturePath(level)));
        peakrun::testing::CourseAutopilot pilot(game);
        if (level == 1) {
            peakrun::testing::AddLevelOneRoute(pilot, game);
        } else if (level == 2) {
            peakrun::testing::AddLevelTwoRoute(pilot, game);
        } else {
            std::string error;
            ASSERT_TRUE(peakrun::testing::AddRouteFromFile(pilot, game, RoutePath(level), error)) << error;
        }
        const bool finished = pilot.Run(60 * 60 * 4);
        engine::InputSystem::StopRecording();
        ASSERT_TRUE(finished) << pilot.Failure() << " at frame " << game.FramesRun();
        std::printf("level %d: finished after %.1f s of play\n", level, game.FramesRun() * game.FrameTime());
    }
}

struct FixtureCase {
    int Level;
    int FinishLoads;                 // the build index the finish leads to
    std::vector<int> SavePoints;     // indices stored, in order, up to and including the finish's 0
    std::vector<const char*> Marks;  // the reached marks of the level's save points
    int Deaths;                      // the death count when the finish is touched
    std::vector<const char*> Rides;  // moving platforms the hero is carried at least 0.9 m on
};

// How far each of `platforms` moved while the hero stood on it, frame by frame.
class RideLog {
public:
    RideLog(GameHarness& game, const std::vector<const char*>& platforms) : _game(game) {
        for (const char* name : platforms) {
            Carried[name] = 0.0f;
        }
    }
    void Frame() {
        game::Hero* hero = _game.Factory() != nullptr ? _game.Factory()->CurrentHero() : nullptr;
        engine::CharacterController* controller =
            hero != nullptr ? hero->GetComponent<game::HeroMove>()->Controller() : nullptr;
        engine::Collider* ground = controller != nullptr ? controller->GroundCollider() : nullptr;
        for (auto& [name, carried] : Carried) {
            engine::GameObject* platform = _game.Find(name);
            if (platform == nullptr) {
                _last.erase(name);
                continue;
            }
            const engine::Vector3 at = platform->GetTransform().Position();
            auto last = _last.find(name);
            if (last != _last.end() && ground != nullptr && &ground->GetGameObject() == platform) {
                carried += (at - last->second).Magnitude();
            }
            _last[name] = at;
        }
    }
    std::map<std::string, float> Carried;

private:
    GameHarness& _game;
    std::map<std::string, engine::Vector3> _last;
};

void PrintTo(const FixtureCase& c, std::ostream* out) {
    *out << "level " << c.Level;
}

class CourseLevelFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(CourseLevelFixture, PlaysTheLevelFromStartToFinish) {
    const FixtureCase& c = GetParam();
    GameHarness game(StartOn(c.Level));
    RunLog log;
    ASSERT_TRUE(game.Boot());
    log.Follow();
    ASSERT_TRUE(engine::InputSystem::StartPlayback(FixturePath(c.Level)));
    game::SaveLoadSystem::SavePointIndexChanged.Add([&](int index) {
        // The finish stores 0 right before it leaves the level.
        if (index == 0 && log.SavePointIndices.size() > 1 && log.DeathCountAtFinish < 0) {
            log.DeathCountAtFinish = game::SaveLoadSystem::DeathCount();
        }
    });

    RideLog rides(game, c.Rides);
    const bool finished = game.RunUntil(
        [&] {
            rides.Frame();
            return game.ActiveBuildIndex() == c.FinishLoads && game.ActiveStateName() == "GameLoopState";
        },
        60 * 60 * 4);
    ASSERT_TRUE(finished) << "after " << game.FramesRun() << " frames the hero is in build index "
                          << game.ActiveBuildIndex()
                          << "; the fixture ended: " << engine::InputSystem::IsPlaybackFinished();
    std::vector<int> upToFinish = log.SavePointIndices;
    upToFinish.resize(std::min(upToFinish.size(), c.SavePoints.size()));
    EXPECT_EQ(upToFinish, c.SavePoints);
    EXPECT_EQ(log.DeathCountAtFinish, c.Deaths);
    for (const char* mark : c.Marks) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(mark) + std::to_string(c.Level), 0), 1) << mark;
    }
    for (const auto& [name, carried] : rides.Carried) {
        EXPECT_GE(carried, 0.9f) << "the hero did not ride " << name;
    }
    EXPECT_GE(game::SaveLoadSystem::MaxReachedLevel(1), c.Level + 1);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CourseLevelFixture,
    ::testing::Values(
        FixtureCase{1,
                    3,
                    {0, 1, 2, 3, 0},
                    {"db6c7c81-2f5f-4b2c-9b58-b883a2a7c2cf", "aa89e4b9-4ad6-4765-ba8c-b3376858a93b",
                     "bb23c017-1ba7-408f-94c2-296c44d82080", "3267441b-2869-48c8-8f0f-3377f387de1c"},
                    0,
                    {"Ferry"}},
        FixtureCase{2,
                    4,
                    {0, 1, 2, 3, 4, 0},
                    {"14419b78-6c36-42fc-9b46-65691746cbab", "8510b454-ccb5-4d5d-b4b2-9df169e5e491",
                     "db2fd416-8676-4600-bfff-00f0e169db21", "2ad564fd-c4e3-4939-bdd9-9af6b3f40485",
                     "63b3d805-9b22-4cc7-9f6f-aa14df497d7d"},
                    1,
                    {"Lift", "SideFerry", "GapFerry"}}),
    [](const ::testing::TestParamInfo<FixtureCase>& param) {
        return "Level" + std::to_string(param.param.Level);
    });

// A generated level: its save points are reached in index order without a death, each leaves its
// mark, and the finish leads on to the next scene.
class GeneratedLevelFixture : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedLevelFixture, PlaysTheLevelFromStartToFinish) {
    const int level = GetParam();
    const nlohmann::json description =
        ReadJson(std::string(PEAKRUN_SOURCE_DIR) + "/assets/Resources/Static Data/Levels/Level" + std::to_string(level) + ".json");
    const nlohmann::json scene =
        ReadJson(std::string(PEAKRUN_SOURCE_DIR) + "/assets/Scenes/Level" + std::to_string(level) + ".json");
    ASSERT_TRUE(description.is_object() && scene.is_object());
    std::vector<int> expected;
    for (int i = 0; i < description["SavePointsCount"].get<int>(); ++i) {
        expected.push_back(i);
    }
    expected.push_back(0);  // the finish
    std::vector<std::string> marks;
    for (const nlohmann::json& object : scene["objects"]) {
        if (object.contains("overrides") && object["overrides"].contains("SaveTrigger")) {
            marks.push_back(object["overrides"]["SaveTrigger"]["_id"].get<std::string>());
        }
    }

    GameHarness game(StartOn(level));
    RunLog log;
    ASSERT_TRUE(game.Boot());
    log.Follow();
    ASSERT_TRUE(engine::InputSystem::StartPlayback(FixturePath(level)));
    game::SaveLoadSystem::SavePointIndexChanged.Add([&](int index) {
        if (index == 0 && log.SavePointIndices.size() > 1 && log.DeathCountAtFinish < 0) {
            log.DeathCountAtFinish = game::SaveLoadSystem::DeathCount();
        }
    });
    const int buildIndex = level + 1;
    const bool finished = game.RunUntil(
        [&] {
            return log.DeathCountAtFinish >= 0 && game.ActiveBuildIndex() != buildIndex &&
                   game.ActiveStateName() == "GameLoopState";
        },
        60 * 60 * 4);
    ASSERT_TRUE(finished) << "after " << game.FramesRun() << " frames the hero is in build index "
                          << game.ActiveBuildIndex()
                          << "; the fixture ended: " << engine::InputSystem::IsPlaybackFinished();
    std::vector<int> upToFinish = log.SavePointIndices;
    upToFinish.resize(std::min(upToFinish.size(), expected.size()));
    EXPECT_EQ(upToFinish, expected);
    EXPECT_EQ(log.DeathCountAtFinish, 0);
    for (const std::string& mark : marks) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(mark + std::to_string(level), 0), 1) << mark;
    }
    EXPECT_GE(game::SaveLoadSystem::MaxReachedLevel(1), level + 1);
    EXPECT_EQ(game.Log().ErrorCount(), 0u) << [&] {
        std::string errors;
        for (const engine::LogLine& line : game.Log().Lines()) {
            errors += line.IsError ? line.Text + "\n" : "";
        }
        return errors;
    }();
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedLevelFixture, ::testing::ValuesIn(GeneratedLevels()),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

// Where the hero is every half second while level `level`'s fixture plays, until the finish leads
// away from the level; with `bots` false the level's description is changed to spawn none.
std::vector<engine::Vector3> HeroTrack(int level, bool bots) {
    std::vector<engine::Vector3> track;
    GameHarness game(StartOn(level));
    if (!game.Boot() || !engine::InputSystem::StartPlayback(FixturePath(level))) {
        return track;
    }
    engine::Resources::Load<game::LevelStaticData>("Static Data/Levels/Level" + std::to_string(level))->SpawnBots = bots;
    bool entered = false;
    for (int frame = 0; frame < 60 * 60 * 4; frame += 30) {
        game.RunFrames(30);
        const bool playing = game.ActiveBuildIndex() == level + 1 && game.ActiveStateName() == "GameLoopState";
        if (entered && game.ActiveBuildIndex() != level + 1) {
            break;
        }
        entered = entered || playing;
        game::Hero* hero = game.Factory() != nullptr ? game.Factory()->CurrentHero() : nullptr;
        if (playing && hero != nullptr) {
            track.push_back(hero->GetTransform().Position());
        }
        if (playing && bots) {
            EXPECT_FALSE(game.Factory()->Npcs().empty()) << "the bots run beside the hero";
            bots = false;  // checked once
        }
    }
    return track;
}

class BotsBesideTheFixture : public ::testing::TestWithParam<int> {};

// Bots share the course with the hero but never touch its run: the recorded input plays out the
// same with and without them.
TEST_P(BotsBesideTheFixture, LeaveTheHerosRunAsItIsWithoutThem) {
    const std::vector<engine::Vector3> withBots = HeroTrack(GetParam(), true);
    const std::vector<engine::Vector3> withoutBots = HeroTrack(GetParam(), false);
    ASSERT_GT(withBots.size(), 20u);
    EXPECT_EQ(withBots, withoutBots);
}

INSTANTIATE_TEST_SUITE_P(Levels, BotsBesideTheFixture, ::testing::ValuesIn(peakrun::testing::ShippedLevelsWithBots()),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

// Plays the level 1 fixture for `frames` frames and hashes every transform every 60 frames.
std::vector<std::uint64_t> PlayLevelOne(std::uint64_t frames) {
    std::vector<std::uint64_t> hashes;
    GameHarness game(StartOn(1));
    if (!game.Boot() || !engine::InputSystem::StartPlayback(FixturePath(1))) {
        return hashes;
    }
    for (std::uint64_t i = 0; i < frames; i += 60) {
        game.RunFrames(60);
        hashes.push_back(TransformHash());
    }
    return hashes;
}

TEST(CourseDeterminism, SameLevelSeedAndInputGiveTheSameTransformsEverySecond) {
    const std::vector<std::uint64_t> first = PlayLevelOne(60 * 45);
    const std::vector<std::uint64_t> second = PlayLevelOne(60 * 45);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // The run moves: a hash that never changed would prove nothing.
    EXPECT_NE(first.front(), first.back());
}

}  // namespace
