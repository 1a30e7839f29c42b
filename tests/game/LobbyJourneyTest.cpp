// A player's first visit, played through the real game from a fresh save with house adverts: the
// lobby opens over its plaza, level 1 is entered from its button and played to the finish, the gems
// picked up there (and gems for adverts) buy a skin in the shop, level 2 is opened early, once for
// its gem price and once for a house advert, and entered from its button with the hero in the new
// skin, which it still wears after the game is restarted.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CourseAutopilot.h"
#include "CourseLevelRoutes.h"
#include "LobbyLookups.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "UI/LobbyButton.h"
#include "Web/AdsPauser.h"
#include "engine/ui/Button.h"
#include "game/support/GameHarness.h"

using peakrun::testing::CourseAutopilot;
using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;
using peakrun::testing::CatalogueSkin;
using peakrun::testing::ChildNamed;
using peakrun::testing::WornSkin;

namespace {

enum class Unlock { ForGems, ForAdvert };

class LobbyJourney : public ::testing::TestWithParam<Unlock> {
protected:
    GameHarnessOptions HouseAdverts() const {
        GameHarnessOptions options;
        options.DataDir = Dir.String();
        options.Ads.Backend = engine::AdsBackend::Simulated;
        options.Ads.LoadSeconds = 0.1f;
        options.Ads.ShowSeconds = 0.3f;
        return options;
    }

    bool Press(const std::string& name) {
        engine::GameObject* found = Game.Find(name);
        engine::Button* button = found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
        const bool pressed =
            button != nullptr && button->Interactable() && found->ActiveInHierarchy() && button->Press();
        EXPECT_TRUE(pressed) << name;
        Game.RunFrames(1);
        return pressed;
    }
    bool Active(const std::string& name) const {
        const engine::GameObject* found = Game.Find(name);
        return found != nullptr && found->ActiveInHierarchy();
    }
    game::LobbyButton* LevelButton(int levelNumber) const {
        return peakrun::testing::LevelButton(Game, levelNumber);
    }
    engine::Button* Lock(game::LobbyButton* level, const std::string& name) const {
        engine::GameObject* lock = ChildNamed(level->GetGameObject(), name);
        return lock != nullptr ? lock->GetComponent<engine::Button>() : nullptr;
    }
    bool InTheLobby() {
        return Game.RunUntil(
            [&] {
                return Game.ActiveBuildIndex() == 1 && Game.ActiveStateName() == "GameLoopState" &&
                       LevelButton(1) != nullptr;
            },
            600);
    }
    // Watches house adverts for gems in the gem shop until the balance reaches `gems`.
    void EarnGemsWithAdverts(int gems) {
        Press("GemShopButton");
        ASSERT_TRUE(Active("GemShop"));
        for (int adverts = 0; game::SaveLoadSystem::GemsCount() < gems && adverts < 40; ++adverts) {
            const int before = game::SaveLoadSystem::GemsCount();
            Game.RunSeconds(0.2);  // the next rewarded advert loads
            Press("GemsForAdvert");
            ASSERT_TRUE(Game.RunUntil([&] { return game::SaveLoadSystem::GemsCount() == before + 3; }, 120));
            ASSERT_TRUE(Game.RunUntil([] { return !game::AdsPauser::Instance()->IsAdsPaused(); }, 60));
        }
        Press("CloseGemShop");
        EXPECT_GE(game::SaveLoadSystem::GemsCount(), gems);
    }

    peakrun::testing::PersistenceTempDir Dir;
    GameHarness Game{HouseAdverts()};
};

TEST_P(LobbyJourney, AFreshSavePlaysLevelOneBuysASkinAndOpensLevelTwoEarly) {
    ASSERT_TRUE(Game.Boot());
    // The lobby over its plaza, with the hero on it and the level list.
    ASSERT_TRUE(InTheLobby());
    EXPECT_TRUE(Active("LobbyContent"));
    EXPECT_TRUE(Active("Plaza"));
    EXPECT_TRUE(Active("PracticeYard"));
    EXPECT_NE(Game.Find("PlazaHero"), nullptr);
    EXPECT_EQ(game::SaveLoadSystem::GemsCount(), 0);

    // Level 1 from its button, played to the finish; level 2 was shown locked, so the finish leads back.
    ASSERT_TRUE(LevelButton(1)->GetButton()->Press());
    CourseAutopilot pilot(Game);
    peakrun::testing::AddLevelOneRoute(pilot, Game, 1);
    ASSERT_TRUE(pilot.Run(60 * 240)) << pilot.Failure();
    const int picked = game::SaveLoadSystem::GemsCount();
    EXPECT_GT(picked, 0) << "the route passes gems";
    ASSERT_TRUE(InTheLobby());
    EXPECT_EQ(game::SaveLoadSystem::MaxReachedLevel(0), 2);

    // The gems (topped up with adverts' gems) buy the Ocean skin, 10 gems.
    EarnGemsWithAdverts(10);
    const int beforeSkin = game::SaveLoadSystem::GemsCount();
    Press("ShopButton");
    Press("BuyOcean");
    EXPECT_TRUE(game::SaveLoadSystem::IsSkinPurchased(1));
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 1);
    EXPECT_EQ(game::SaveLoadSystem::GemsCount(), beforeSkin - 10);
    Press("CloseShop");

    // Level 2 opened early, then entered from its button.
    game::LobbyButton* second = LevelButton(2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetButton()->Interactable());
    Press("NextLevel");
    if (GetParam() == Unlock::ForGems) {
        EarnGemsWithAdverts(50);
        const int beforeLevel = game::SaveLoadSystem::GemsCount();
        ASSERT_TRUE(Lock(second, "OpenForGems")->Press());
        Game.RunFrames(1);
        EXPECT_EQ(game::SaveLoadSystem::GemsCount(), beforeLevel - 50);
    } else {
        Game.RunSeconds(0.2);
        ASSERT_TRUE(Lock(second, "OpenForAdvert")->Press());
        ASSERT_TRUE(Game.RunUntil([&] { return second->GetButton()->Interactable(); }, 120));
        ASSERT_TRUE(Game.RunUntil([] { return !game::AdsPauser::Instance()->IsAdsPaused(); }, 60));
    }
    EXPECT_EQ(Game.SaveInt("LevelOpenedKey2"), 1);
    EXPECT_FALSE(Lock(second, "OpenForGems")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Lock(second, "OpenForAdvert")->GetGameObject().ActiveSelf());
    ASSERT_TRUE(second->GetButton()->Press());
    ASSERT_TRUE(Game.RunUntil([&] { return Game.ActiveBuildIndex() == 3; }, 600));
    ASSERT_TRUE(Game.RunUntilPlaying());
    Game.RunFrames(2);
    ASSERT_NE(CatalogueSkin(1), nullptr);
    EXPECT_EQ(WornSkin(Game), CatalogueSkin(1)) << "the hero enters level 2 in the bought skin";

    // After a restart the game goes back to the level last played, and the hero still wears the skin.
    Game.Shutdown();
    GameHarness again(HouseAdverts());
    ASSERT_TRUE(again.Boot());
    ASSERT_TRUE(again.RunUntilPlaying());
    again.RunFrames(2);
    ASSERT_GE(again.ActiveBuildIndex(), 2);
    EXPECT_EQ(WornSkin(again), CatalogueSkin(1));
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 1);
    EXPECT_TRUE(game::SaveLoadSystem::IsSkinPurchased(1));
}

INSTANTIATE_TEST_SUITE_P(Ways, LobbyJourney, ::testing::Values(Unlock::ForGems, Unlock::ForAdvert),
                         [](const ::testing::TestParamInfo<Unlock>& info) {
                             return std::string(info.param == Unlock::ForGems ? "ForGems" : "ForAdvert");
                         });

}  // namespace
