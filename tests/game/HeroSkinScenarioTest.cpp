// The hero wears the skin chosen in the shop everywhere it appears: in a level entered from the lobby,
// after a restart of the game (in the lobby and in a level), and a saved skin the shop does not have
// is reported once and replaced by the first skin without stopping the menus.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "Hero/Hero.h"
#include "Hero/SkinChanger.h"
#include "Hero/SkinsScriptableObject.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "LobbyLookups.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "UI/LevelButtonsSpawner.h"
#include "UI/LobbyButton.h"
#include "UI/AdsSkinPanel.h"
#include "UI/GemsSkinPanel.h"
#include "UI/LevelSkinPanel.h"
#include "UI/SkinPanel.h"
#include "UI/SkinPanels.h"
#include "UI/TimeSkinPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModelPreview.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;
using peakrun::testing::CatalogueSkin;
using peakrun::testing::WornSkin;

namespace {

// The steps are joined by && and stop at the first that fails. Build index 1 is the lobby, and its
// level list must be built before a caller can look for buttons.
bool BootToLobby(GameHarness& game) {
    return game.Boot() && game.RunUntilPlaying() && game.ActiveBuildIndex() == 1 &&
           game.RunUntil([&] { return peakrun::testing::LevelListIsBuilt(game); });
}

// Taps the named button as a player's finger does.
void Tap(GameHarness& game, const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(game.TapUi(name)) << name << " is not on screen";
    // One frame passes so the tap has been handled before the caller checks its effect.
    game.RunFrames(1);
}

// Presses level one's button directly, without a screen tap, and returns once the level, build
// index 2, is being played.
void EnterLevelOneFromTheLobby(GameHarness& game) {
    for (const auto& button : game.FindComponent<game::LevelButtonsSpawner>()->LobbyButtons()) {
        // An entry may hold no button, so it is tested for null before its level number is read.
        if (button.Get() != nullptr && button.Get()->LevelNumber() == 1) {
            ASSERT_TRUE(button.Get()->GetButton()->Press());
        }
    }
    // The scene change is awaited first: the lobby itself satisfies RunUntilPlaying, so waiting
    // for that alone could return before the lobby is left.
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveBuildIndex() == 2; }));
    ASSERT_TRUE(game.RunUntilPlaying());
}

// A hero made in the lobby (as the lobby's practice ground does) by the same factory the levels use.
std::shared_ptr<engine::Material> SkinOfAHeroMadeInTheLobby(GameHarness& game) {
    game.Factory()->CreateHero({0.0f, 0.5f, -6.0f}, engine::Quaternion::Identity());
    // The hero gets two frames after its creation before its skin is read.
    game.RunFrames(2);
    return WornSkin(game);
}

// Counts log lines and not occurrences, so a line that holds the fragment twice adds one.
std::size_t LinesContaining(const GameHarness& game, const std::string& fragment) {
    std::size_t count = 0;
    for (const engine::LogLine& line : game.Log().Lines()) {
        count += line.Text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Three games run one after another on the same data directory, so what the first one saves is
// what the later ones start from. The inner scopes end each game before the next is built.
TEST(HeroSkinScenario, TheSkinBoughtAndSelectedInTheShopIsWornInTheLevelAndAfterARestart) {
    constexpr int Forest = 2;  // a gem skin, 25 gems
    peakrun::testing::PersistenceTempDir dir;
    GameHarnessOptions options;
    options.DataDir = dir.String();
    {
        GameHarness game(options);
        ASSERT_TRUE(BootToLobby(game));
        // 30 gems cover the price of 25, so the purchase below can go through.
        game::SaveLoadSystem::AddGems(30);
        Tap(game, "ShopButton");
        Tap(game, "BuyForest");
        ASSERT_TRUE(game::SaveLoadSystem::IsSkinPurchased(Forest));
        // Another skin tried on, then the bought one chosen again.
        Tap(game, "SelectClassic");
        // Forest is chosen again after Classic, so the final selection comes from the select
        // button and not just from the purchase.
        Tap(game, "SelectForest");
        Tap(game, "CloseShop");
        EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), Forest);

        EnterLevelOneFromTheLobby(game);
        // Null is ruled out first, because two missing materials would compare equal in the next
        // check.
        ASSERT_NE(WornSkin(game), nullptr);
        EXPECT_EQ(WornSkin(game), CatalogueSkin(Forest));
    }
    // The game restarts in the level it was left in.
    {
        GameHarness restarted(options);
        ASSERT_TRUE(restarted.Boot());
        ASSERT_TRUE(restarted.RunUntilPlaying());
        // No start level is set in the options, so build index 2 shows that the level was resumed
        // from the saved data.
        ASSERT_EQ(restarted.ActiveBuildIndex(), 2);
        EXPECT_EQ(WornSkin(restarted), CatalogueSkin(Forest));
        EXPECT_EQ(restarted.Log().ErrorCount(), 0u);
    }
    // Start level 0 opens the lobby although the saved game was last in a level; BootToLobby would
    // fail otherwise.
    options.StartLevel = 0;
    GameHarness inTheLobby(options);
    ASSERT_TRUE(BootToLobby(inTheLobby));
    EXPECT_EQ(SkinOfAHeroMadeInTheLobby(inTheLobby), CatalogueSkin(Forest));
}

// Opens the shop once and checks its panels against the catalogue, the panel types against the
// ways to get a skin, the skins against each other, and the previews' turning and clean-up.
TEST(HeroSkinScenario, EveryShopPanelShowsATurningHeroInItsOwnSkinWhileTheShopIsOpen) {
    GameHarness game;
    ASSERT_TRUE(BootToLobby(game));
    EXPECT_TRUE(engine::ModelPreview::Active().empty()) << "a closed shop draws no previews";
    Tap(game, "ShopButton");
    game.RunFrames(2);
    auto* shop = game.FindComponent<game::SkinPanels>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Panels().size(), 12u);
    // The set holds pointers, so it compares the identity of materials: twelve entries mean that
    // no two panels share one.
    std::set<const engine::Material*> worn;
    for (std::size_t i = 0; i < shop->Panels().size(); ++i) {
        engine::ModelPreview* preview = shop->Panels()[i].Get()->Preview();
        ASSERT_NE(preview, nullptr) << i;
        // A panel's place in the list is also its skin number, so reordering the panels without
        // the catalogue fails here.
        EXPECT_EQ(preview->GetMaterial(), CatalogueSkin(static_cast<int>(i))) << i;
        EXPECT_GE(preview->Slot(), 0) << i;
        worn.insert(preview->GetMaterial().get());
    }
    EXPECT_EQ(worn.size(), 12u);
    // The active list holds exactly the twelve previews, so none is left out and none comes from
    // elsewhere.
    EXPECT_EQ(engine::ModelPreview::Active().size(), 12u);
    // Every way of obtaining a skin is on offer, and no two skins look alike: their body and limb
    // colours differ clearly from every other skin's.
    std::set<std::string> kinds;
    for (const auto& panel : shop->Panels()) {
        const game::SkinPanel* shown = panel.Get();
        // The panel's dynamic type decides its kind. A panel that matches none of the four casts
        // counts as free, and so would a new panel type that is not added here.
        kinds.insert(dynamic_cast<const game::GemsSkinPanel*>(shown)    ? "gems"
                     : dynamic_cast<const game::AdsSkinPanel*>(shown)   ? "advert"
                     : dynamic_cast<const game::LevelSkinPanel*>(shown) ? "level"
                     : dynamic_cast<const game::TimeSkinPanel*>(shown)  ? "time"
                                                                        : "free");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"advert", "free", "gems", "level", "time"}));
    // Sums the absolute red, green and blue differences over two palette slots. Bodies 0.1 apart
    // and limbs 0.05 apart in each channel give 0.3 + 0.15 = 0.45, which passes the 0.3 limit.
    auto apart = [](const engine::Material& a, const engine::Material& b) {
        float distance = 0.0f;
        for (engine::PaletteSlot slot : {engine::PaletteSlot::Body, engine::PaletteSlot::Limbs}) {
            const engine::Color x = a.Slot(slot), y = b.Slot(slot);
            distance += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
        }
        return distance;
    };
    for (std::size_t i = 0; i < 12; ++i) {
        // Starting at i + 1 compares each pair once and never a skin with itself: 66 pairs for 12
        // skins.
        for (std::size_t j = i + 1; j < 12; ++j) {
            EXPECT_GT(apart(*CatalogueSkin(static_cast<int>(i)), *CatalogueSkin(static_cast<int>(j))), 0.3f)
                << "skins " << i << " and " << j << " look alike";
        }
    }
    const float yaw = shop->Panels()[0].Get()->Preview()->Yaw();
    game.RunSeconds(1.0);
    // The absolute difference accepts a turn in either direction.
    EXPECT_GT(std::abs(shop->Panels()[0].Get()->Preview()->Yaw() - yaw), 10.0f);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
    Tap(game, "CloseShop");
    EXPECT_TRUE(engine::ModelPreview::Active().empty());
}

// Builds the text of a save that holds a single integer. Keys and values are parallel lists, so
// the one key belongs to the one number; the other two dictionaries stay empty.
std::string SaveWithSelectedSkin(int skin) {
    return "{\"IntDictionary\":{\"keys\":[\"SelectedSkinNumberKey\"],\"values\":[" + std::to_string(skin) +
           "]},\"FloatDictionary\":{\"keys\":[],\"values\":[]},\"StringDictionary\":{\"keys\":[],\"values\":[]}}";
}

TEST(HeroSkinScenario, ASavedSkinOutsideTheCatalogueIsReportedOnceAndTheFirstSkinIsWornInALevel) {
    // With 12 skins the valid numbers are 0 to 11: 12 is the first one past the end, 40 is far
    // past it and -3 lies below it.
    for (const int bad : {12, 40, -3}) {
        SCOPED_TRACE(bad);
        GameHarnessOptions options;
        options.StartLevel = 1;
        GameHarness game(options);
        // The save text is stored before Boot so that the game starts with the bad number already
        // in place.
        game.StoreSaveStoreText(SaveWithSelectedSkin(bad));
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.RunUntilPlaying());
        ASSERT_EQ(game.ActiveBuildIndex(), 2);
        EXPECT_EQ(WornSkin(game), CatalogueSkin(0));
        EXPECT_EQ(LinesContaining(game, "the saved skin " + std::to_string(bad) + " is not one of the 12 skins"), 1u);
        // The stored number is replaced too, so the save no longer holds the bad value.
        EXPECT_EQ(game.SaveInt("SelectedSkinNumberKey"), 0);
    }
}

// Takes one run through a lobby hero, a purchase and a level, so that a second report from any of
// these would raise the count at the end.
TEST(HeroSkinScenario, ABadSavedSkinLeavesTheShopWorkingAndIsReportedOnceForTheWholeRun) {
    GameHarness game;
    game.StoreSaveStoreText(SaveWithSelectedSkin(40));
    ASSERT_TRUE(BootToLobby(game));
    EXPECT_EQ(SkinOfAHeroMadeInTheLobby(game), CatalogueSkin(0));
    Tap(game, "ShopButton");
    game::SaveLoadSystem::AddGems(50);
    Tap(game, "BuyGold");
    // There is no select tap in between: the purchase alone changes the skin of the hero already
    // standing in the lobby.
    EXPECT_EQ(WornSkin(game), CatalogueSkin(5));
    Tap(game, "CloseShop");
    EnterLevelOneFromTheLobby(game);
    EXPECT_EQ(WornSkin(game), CatalogueSkin(5));
    // Counted at the end of the run, after two heroes have been created, so a report per hero
    // would give 2.
    EXPECT_EQ(LinesContaining(game, "the saved skin 40"), 1u);
}

}  // namespace
