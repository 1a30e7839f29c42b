// The progress reset (PlayerPrefsClearerButton) in the running game, with the save on disk: it must
// stick through further play, a normal exit and a restart, and the restarted game must play as on a
// first start.

#include <gtest/gtest.h>

#include <string>

#include "Data/DataExtensions.h"
#include "Data/PlayerProgress.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/Gem.h"
#include "Logic/LoadLevelData.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "UI/PlayerPrefsClearerButton.h"
#include "Web/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;
using peakrun::testing::PersistenceTempDir;

namespace {

// Level 1's first two gems.
constexpr const char* kFirstGem = "8f2d6c1e-5a47-4b93-9e0c-2d7f1a6b3c58";
constexpr const char* kSecondGem = "c4a19e7b-0d3f-4e6a-8b25-7f9c1d4e2a60";

// A player well into the game: on level 1 past its first save point, level 2 opened, gems, the first
// gem taken, a bought skin, a nickname and a volume.
std::string WellIntoTheGame() {
    game::PlayerData store;
    store.SetInt(game::SaveLoadSystem::GemsCountKey, 7);
    store.SetInt(std::string(game::SaveLoadSystem::IsGemAddedKey) + kFirstGem, 1);
    store.SetInt(std::string(game::SaveLoadSystem::LevelOpenedKey) + "2", 1);
    store.SetInt(game::SaveLoadSystem::MaxLevelReachedKey, 2);
    store.SetInt(std::string(game::SaveLoadSystem::IsSkinPurchasedKey) + "3", 1);
    store.SetInt(game::SaveLoadSystem::SelectedSkinNumberKey, 3);
    store.SetInt(game::SaveLoadSystem::CurrentSavePointIndexKey, 1);
    store.SetString(game::SaveLoadSystem::PlayerNicknameKey, "Old");
    store.SetFloat("Music", 0.25f);
    const game::PlayerProgress progress = [] {
        game::PlayerProgress p(1);
        p.WorldData.PositionOnLevel = game::PositionOnLevel(1, {0.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 0.0f});
        return p;
    }();
    store.SetString("Progress", game::DataExtensions::ToJson(progress));
    return game::DataExtensions::ToJson(store);
}

game::Gem* GemWithId(const std::string& id) {
    for (game::Gem* gem : engine::Object::FindObjectsOfType<game::Gem>(true)) {
        if (gem->Id() == id) {
            return gem;
        }
    }
    return nullptr;
}

void WalkInto(GameHarness& game, const game::Gem& gem) {
    game.Factory()->CurrentHero()->TransferHeroToPoint({gem.GetTransform().Position(), engine::Vector3()});
    game.RunUntil([&] { return !gem.GetGameObject().ActiveSelf(); }, 60);
}

TEST(ProgressReset, StaysResetThroughPlayAndARestartWhichStartsAFreshGame) {
    PersistenceTempDir dir;
    GameHarnessOptions options{.DataDir = dir.String()};
    {
        GameHarness game(options);
        game.StoreSaveStoreText(WellIntoTheGame());
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.RunUntilPlaying());
        ASSERT_EQ(game.ActiveBuildIndex(), 2) << "the saved level";
        ASSERT_EQ(game.SaveInt(game::SaveLoadSystem::GemsCountKey), 7);

        engine::GameObject* reset = engine::GameObject::Create("ResetButton");
        reset->AddComponent<engine::Button>();
        reset->AddComponent<game::PlayerPrefsClearerButton>();
        ASSERT_TRUE(reset->GetComponent<engine::Button>()->Press());
        EXPECT_TRUE(engine::PlayerPrefs::Keys().empty());
        EXPECT_FALSE(game.SaveInt(game::SaveLoadSystem::GemsCountKey).has_value());
        EXPECT_EQ(*game.ProgressService()->Progress(), game::PlayerProgress(1));

        // Playing on: a gem is an integer write, which persists the whole store in memory.
        game::Gem* gem = GemWithId(kSecondGem);
        ASSERT_NE(gem, nullptr);
        WalkInto(game, *gem);
        ASSERT_FALSE(gem->GetGameObject().ActiveSelf());
        EXPECT_EQ(game.SaveInt(game::SaveLoadSystem::GemsCountKey), 1);
        game.RunSeconds(1.0);
    }  // a normal exit, which persists the store once more

    GameHarness restarted(options);
    ASSERT_TRUE(restarted.Boot());
    ASSERT_TRUE(restarted.RunUntilPlaying());
    EXPECT_EQ(restarted.ActiveBuildIndex(), 1) << "no saved level: a first start enters the lobby";
    EXPECT_EQ(restarted.SaveInt(game::SaveLoadSystem::GemsCountKey), 1) << "only the gem taken after the reset";
    EXPECT_NE(restarted.SaveInt(std::string(game::SaveLoadSystem::LevelOpenedKey) + "2"), 1) << "locked again";
    EXPECT_FALSE(restarted.SaveInt(game::SaveLoadSystem::MaxLevelReachedKey).has_value());
    EXPECT_FALSE(restarted.SaveInt(std::string(game::SaveLoadSystem::IsSkinPurchasedKey) + "3").has_value());
    EXPECT_FALSE(restarted.SaveString(game::SaveLoadSystem::PlayerNicknameKey).has_value());
    EXPECT_FALSE(restarted.SaveString("Progress").has_value());

    // And it plays: level 1 from its start, the first gem back on the course, the second still taken.
    restarted.StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{2});
    ASSERT_TRUE(restarted.RunUntilPlaying());
    EXPECT_EQ(restarted.ActiveBuildIndex(), 2);
    ASSERT_NE(GemWithId(kFirstGem), nullptr);
    EXPECT_TRUE(GemWithId(kFirstGem)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(GemWithId(kSecondGem)->GetGameObject().ActiveSelf());
    EXPECT_LT(restarted.Factory()->CurrentHero()->GetTransform().Position().z, 10.0f) << "at the level start";
    EXPECT_EQ(restarted.Log().ErrorCount(), 0u);
}

}  // namespace
