// Gems on the course: collected once for the whole saved game, with their sound outliving them, and
// the spinning, bobbing model at any frame rate.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "Audio/Core/SourceAudio.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/GameLaunch.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/Gem.h"
#include "Logic/GemAnimation.h"
#include "Logic/LoadLevelData.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleBurst.h"
#include "PersistenceTempDir.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

game::Gem* GemNamed(GameHarness& game, const std::string& objectName, int index = 0) {
    std::vector<engine::GameObject*> all = game.FindAll(objectName);
    return index < static_cast<int>(all.size()) ? all[index]->GetComponent<game::Gem>() : nullptr;
}

// Passing true brings in inactive objects too. Collected gems are deactivated rather than
// destroyed, so without it the checks on hidden gems would never meet one.
std::vector<game::Gem*> LevelGems() {
    return engine::Object::FindObjectsOfType<game::Gem>(true);
}

// Puts the hero on a gem and lets the physics see it.
void WalkInto(GameHarness& game, const game::Gem& gem) {
    // The hero is placed exactly at the gem's position, with zero angles. Nothing is returned, so
    // a gem that is still active when the limit of 60 runs out shows up only in the caller's own
    // expectations.
    game::Hero* hero = game.Factory()->CurrentHero();
    hero->TransferHeroToPoint({gem.GetTransform().Position(), engine::Vector3()});
    // The transfer settles the hero over a few frames before the triggers see it there.
    game.RunUntil([&] { return !gem.GetGameObject().ActiveSelf(); }, 60);
}

// Starts a fresh game on level 1, with no advert backend, for each test.
class GemsOnTheCourse : public ::testing::Test {
protected:
    void SetUp() override {
        _game = GameHarness::StartPlaying(peakrun::testing::LevelWithAds(1, engine::AdsBackend::None));
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests use
        // _game without checking it again.
        ASSERT_NE(_game, nullptr);
    }
    std::unique_ptr<GameHarness> _game;
};

TEST_F(GemsOnTheCourse, CollectedGemAddsOneOnceAndStaysHiddenOnEveryLaterVisit) {
    const std::vector<game::Gem*> gems = LevelGems();
    // Fatal rather than an expectation, because front() on an empty vector below would be
    // undefined.
    ASSERT_GE(gems.size(), 5u) << "level 1 has gems along the course";
    for (game::Gem* gem : gems) {
        EXPECT_TRUE(gem->GetGameObject().ActiveSelf());
        EXPECT_FALSE(gem->Id().empty());
    }
    // One entry per event, so the vector tells a single addition of 1 from two additions or one of
    // another size.
    std::vector<int> added;
    const engine::EventToken token = game::SaveLoadSystem::GemsAdded.Add([&](int count) { added.push_back(count); });
    game::Gem* first = gems.front();
    // A copy of the text, because the gem is recognised by its id after the level has been entered
    // again, when the earlier object pointers are no longer used.
    const std::string id = first->Id();
    // Looked up before the pick-up, while the sound is still a child of the gem. Collecting
    // detaches it, and a search below the gem would then miss it.
    game::SourceAudio* sound = first->GetGameObject().GetComponentInChildren<game::SourceAudio>(true);
    ASSERT_NE(sound, nullptr);
    WalkInto(*_game, *first);
    EXPECT_FALSE(engine::ParticleBurst::Alive(engine::Time::GetTime()).empty()) << "the pick-up sparkles";
    WalkInto(*_game, *first);  // walking over the spot again adds nothing
    // The event is static and the handler refers to a local vector, so it has to be detached
    // before that vector goes out of scope.
    game::SaveLoadSystem::GemsAdded.Remove(token);

    EXPECT_EQ(added, std::vector<int>{1});
    EXPECT_EQ(_game->SaveInt("GemsCountKey"), 1);
    // The balance has one key for the whole save, while the collected mark has a key per gem, made
    // by appending the gem's id.
    EXPECT_EQ(_game->SaveInt("IsGemAddedKey" + id), 1);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(sound->GetTransform().Parent(), nullptr) << "the sound is left behind to finish";
    EXPECT_TRUE(sound->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(sound->CurrentKey, "GemPickup");
    // The report has the game's "play" section only while these sections are registered, so it is
    // built between the add and the remove.
    game::GameLaunch::AddStateSections();
    const nlohmann::json play = nlohmann::json::parse(engine::StateReport::Build())["play"];
    game::GameLaunch::RemoveStateSections();
    EXPECT_EQ(play["gems"], 1);
    EXPECT_EQ(play["collectedGems"], nlohmann::json::array({id}));

    // Leave and enter the level again: that gem is hidden from the start, the others wait.
    _game->StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{2});
    ASSERT_TRUE(_game->RunUntilPlaying());
    // Counting the matches keeps the loop honest: if no gem had the remembered id, every
    // comparison inside could pass and the total would be 0 instead of 1.
    int hidden = 0;
    for (game::Gem* gem : LevelGems()) {
        const bool taken = gem->Id() == id;
        EXPECT_EQ(gem->GetGameObject().ActiveSelf(), !taken) << gem->Id();
        hidden += taken ? 1 : 0;
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(_game->SaveInt("GemsCountKey"), 1);
}

TEST_F(GemsOnTheCourse, TwoGemsInQuickSuccessionRaiseTwoAdditionsAndTheFullBalance) {
    const std::vector<game::Gem*> gems = LevelGems();
    // This event carries the balance after each change, not the amount added: two gems give 1 and
    // then 2, where GemsAdded would report 1 for a single gem.
    std::vector<int> balances;
    const engine::EventToken token =
        game::SaveLoadSystem::GemsCountChange.Add([&](int balance) { balances.push_back(balance); });
    WalkInto(*_game, *gems[0]);
    WalkInto(*_game, *gems[1]);
    game::SaveLoadSystem::GemsCountChange.Remove(token);
    EXPECT_EQ(balances, (std::vector<int>{1, 2}));
    EXPECT_EQ(_game->SaveInt("score"), 2);
}

TEST(GemsAcrossRuns, BalanceAndCollectedGemSurviveARestart) {
    // Declared before both games, so it is destroyed after them and the directory object outlives
    // everything that uses its path.
    peakrun::testing::PersistenceTempDir dir;
    GameHarnessOptions options = peakrun::testing::LevelWithAds(1, engine::AdsBackend::None);
    options.DataDir = dir.Path().string();
    std::string id;
    {
        // The inner block destroys the first game before the second one starts on the same data
        // directory. Only the id is carried out of it, since the gem pointer belongs to the ended
        // run.
        std::unique_ptr<GameHarness> game = GameHarness::StartPlaying(options);
        ASSERT_NE(game, nullptr);
        game::Gem* gem = LevelGems().front();
        id = gem->Id();
        WalkInto(*game, *gem);
        // Fatal, because the restart checks mean nothing unless the first run really saved a gem.
        ASSERT_EQ(game->SaveInt("GemsCountKey"), 1);
    }
    std::unique_ptr<GameHarness> again = GameHarness::StartPlaying(options);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SaveInt("GemsCountKey"), 1);
    for (game::Gem* gem : LevelGems()) {
        EXPECT_EQ(gem->GetGameObject().ActiveSelf(), gem->Id() != id);
    }
}

// The parameter is the length of one frame in seconds.
class GemBobbing : public ::testing::TestWithParam<float> {};

TEST_P(GemBobbing, SpinsAndBobsWithinItsRangeAtAnyFrameRate) {
    GameHarnessOptions options;
    options.StartLevel = 1;
    options.FrameTime = GetParam();
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    game::GemAnimation* animation = game.FindComponent<game::GemAnimation>();
    ASSERT_NE(animation, nullptr);
    engine::Transform& model = animation->GetTransform();
    // The starting values are deliberately the wrong way round and outside the bobbing range, so
    // the first sampled height replaces both.
    float lowest = 1.0f;
    float highest = -1.0f;
    int turns = 0;
    game::MoveDirection last = animation->CurrentDirection();
    const float startYaw = model.LocalEulerAngles().y;
    // Covers about eight seconds whatever the frame length; at 0.045 s the division gives 177.8,
    // cut to 177 frames.
    for (int frame = 0; frame < static_cast<int>(8.0f / GetParam()); ++frame) {
        game.RunFrames(1);
        lowest = std::min(lowest, model.LocalPosition().y);
        highest = std::max(highest, model.LocalPosition().y);
        turns += animation->CurrentDirection() != last ? 1 : 0;
        last = animation->CurrentDirection();
    }
    // The model may overshoot its limit before turning, so the bounds allow two frames of travel.
    // At 0.045 s a step is 0.00675, which widens 0.2 to 0.2135.
    const float step = 0.15f * GetParam();
    EXPECT_GE(lowest, -0.2f - 2.0f * step);
    EXPECT_LE(highest, 0.2f + 2.0f * step);
    // The range checks above would also pass for a model resting at height 0; these two require it
    // to come close to both ends.
    EXPECT_LT(lowest, -0.15f);
    EXPECT_GT(highest, 0.15f);
    EXPECT_GE(turns, 2) << "it goes up and down";
    EXPECT_NE(model.LocalEulerAngles().y, startYaw) << "and spins";
    // Frozen while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 held = model.LocalPosition();
    // Frames keep running here while game time stands still, so any movement tied to the frame
    // count would show as a changed position.
    game.RunSeconds(1.0);
    EXPECT_EQ(model.LocalPosition(), held);
}

// The last value is the longest frame, about 22 frames per second, and so the one with the largest
// overshoot.
INSTANTIATE_TEST_SUITE_P(FrameTimes, GemBobbing, ::testing::Values(1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f, 0.045f));

}  // namespace
