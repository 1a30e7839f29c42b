// The lobby and the skin shop, played in the real game from the lobby scene: the level list and its
// locks, the pages, entering a level, paying for a level with gems or a house advert, buying skins the
// four ways the shop offers, the selection surviving a restart, and the swap input held back while a
// panel or an advert is over the lobby.

#include <gtest/gtest.h>

#include <string>

#include "Audio/Core/SourceAudio.h"
#include "LobbyLookups.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "UI/LevelButtonsSpawner.h"
#include "UI/LobbyButton.h"
#include "UI/LobbyLevelsChooser.h"
#include "UI/LobbyPanel.h"
#include "UI/NotificationPanel.h"
#include "UI/PopUpFader.h"
#include "Web/AdsPauser.h"
#include "Logic/GameInformation.h"
#include "Logic/Timer.h"
#include "UI/SkinPanel.h"
#include "Web/PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// Drives one game through its lobby by object name. Start has to succeed before the other helpers
// mean anything, since they look things up in the scene it loads. Object is the base of the name
// lookups: Active, Press and Text go through it, so a wrong name is reported as a test failure in
// each of them.
class LobbyShop {
public:
    explicit LobbyShop(GameHarnessOptions options = {}) : Game(std::move(options)) {}

    // Boots into the lobby, with `saveText` (a save store's JSON) stored first when given.
    bool Start(const std::string& saveText = "") {
        // The save goes in before Boot, so the game starts from it.
        if (!saveText.empty()) {
            Game.StoreSaveStoreText(saveText);
        }
        // The steps run left to right and stop at the first that fails. The level list comes last
        // because LevelButton finds nothing until the spawner has made its buttons.
        return Game.Boot() && Game.RunUntilPlaying() && Game.ActiveBuildIndex() == 1 &&
               Game.RunUntil([this] { return peakrun::testing::LevelListIsBuilt(Game); });
    }
    // A name that is not found fails the test but does not end it, so the null still reaches the
    // caller, which has to check for it.
    engine::GameObject* Object(const std::string& name) const {
        engine::GameObject* found = Game.Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Asks whether the object and its parents are active. A name that is not found gives false but
    // also fails the test through Object, so an expected "not active" cannot pass on a misspelt
    // name.
    bool Active(const std::string& name) const {
        engine::GameObject* found = Object(name);
        return found != nullptr && found->ActiveInHierarchy();
    }
    // Clicks the button on the named object, as a player's click does, and lets a frame run.
    bool Press(const std::string& name) {
        engine::GameObject* found = Object(name);
        engine::Button* button = found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
        // The result is the button's own answer: false when it refuses the click, as an unowned
        // skin's greyed-out Wear button does. The frame below runs either way.
        const bool pressed = button != nullptr && button->Press();
        Game.RunFrames(1);
        return pressed;
    }
    // Press and release go into separate frames, so a second call is a new press and not a key
    // still held down.
    void PressEscape() {
        engine::InputSystem::Queue(engine::InputEvent::Key("escape", true));
        Game.RunFrames(1);
        engine::InputSystem::Queue(engine::InputEvent::Key("escape", false));
        Game.RunFrames(1);
    }
    game::LevelButtonsSpawner* Spawner() const { return Game.FindComponent<game::LevelButtonsSpawner>(); }
    game::LobbyButton* LevelButton(int levelNumber) const {
        return peakrun::testing::LevelButton(Game, levelNumber);
    }
    // The button must not be null, so tests look it up and check it first. Only its direct
    // children are searched.
    engine::GameObject* Child(game::LobbyButton* button, const std::string& name) const {
        return peakrun::testing::ChildNamed(button->GetGameObject(), name);
    }
    // An object without a Text gives an empty string, which then fails the comparison with the
    // expected caption.
    std::string Text(const std::string& name) const {
        engine::GameObject* found = Object(name);
        engine::Text* text = found != nullptr ? found->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "";
    }

    GameHarness Game;
};

// Wraps the integer part of a save in a whole save store, leaving the float and string parts
// empty. The argument is itself a JSON object whose two arrays run in parallel: the first key
// takes the first value, and so on.
std::string SaveWithInts(const std::string& keysAndValues) {
    return "{\"IntDictionary\":" + keysAndValues +
           ",\"FloatDictionary\":{\"keys\":[],\"values\":[]},\"StringDictionary\":{\"keys\":[],\"values\":[]}}";
}

TEST(LobbyShopScenario, AFreshSaveOpensTheLobbyWithTwoLevelsTheSecondLockedAndLevelOneIsEnteredFromItsButton) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start());
    EXPECT_TRUE(lobby.Active("LobbyContent"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // nothing to pause in the lobby scene
    ASSERT_EQ(lobby.Spawner()->LobbyButtons().size(), 2u);

    game::LobbyButton* second = lobby.LevelButton(2);
    ASSERT_NE(second, nullptr);
    // A locked level shows four things together: its button refuses clicks, both locks are on, the
    // save holds -1 for it, and it has a price in gems.
    EXPECT_FALSE(second->GetButton()->Interactable());
    EXPECT_TRUE(lobby.Child(second, "OpenForAdvert")->ActiveSelf());
    EXPECT_TRUE(lobby.Child(second, "OpenForGems")->ActiveSelf());
    EXPECT_EQ(lobby.Game.SaveInt("LevelOpenedKey2"), -1);
    EXPECT_EQ(second->GemsCost(), 50);
    EXPECT_TRUE(lobby.LevelButton(1)->GetButton()->Interactable());
    EXPECT_TRUE(lobby.LevelButton(1)->GetGameObject().ActiveSelf());  // page 0
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());

    ASSERT_TRUE(lobby.LevelButton(1)->GetButton()->Press());
    // Build index 1 is the lobby, so level 1 is index 2.
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return lobby.Game.ActiveBuildIndex() == 2; }));
    EXPECT_TRUE(lobby.Game.RunUntilPlaying());
}

// With four pages the indices run from 0 to 3. Going back from 0 lands on 3, the extra page, and
// going forward from 3 lands on 0 again.
TEST(LobbyShopScenario, PagesWrapBothWaysThroughTheExtraPage) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start(SaveWithInts("{\"keys\":[\"MaxLevelReachedKey\"],\"values\":[3]}")));
    game::LobbyLevelsChooser* chooser = lobby.Game.FindComponent<game::LobbyLevelsChooser>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->PageCount(), 4);  // three levels and the page after the last

    lobby.Press("PreviousLevel");
    EXPECT_EQ(chooser->CurrentButtonIndex(), 3);
    EXPECT_TRUE(lobby.Active("MoreLevelsSoon"));
    // The extra page takes the place of the level buttons, so level 1's button is switched off
    // while it shows.
    EXPECT_FALSE(lobby.LevelButton(1)->GetGameObject().ActiveSelf());
    lobby.Press("NextLevel");
    EXPECT_EQ(chooser->CurrentButtonIndex(), 0);
    EXPECT_TRUE(lobby.LevelButton(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(lobby.Active("MoreLevelsSoon"));
}

TEST(LobbyShopScenario, AGemLockOpensAtItsPriceAndHidesBothLocks) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start(SaveWithInts("{\"keys\":[\"GemsCountKey\"],\"values\":[49]}")));
    game::LobbyButton* second = lobby.LevelButton(2);
    // The lobby opens on page 0, where the second level's button is inactive, so its page is
    // turned to before the locks are used.
    lobby.Press("NextLevel");
    ASSERT_TRUE(second->GetGameObject().ActiveSelf());
    ASSERT_NE(lobby.Child(second, "OpenForGems"), nullptr);

    engine::Button* gemsLock = lobby.Child(second, "OpenForGems")->GetComponent<engine::Button>();
    gemsLock->Press();
    lobby.Game.RunFrames(1);
    EXPECT_EQ(game::SaveLoadSystem::GemsCount(), 49);  // one short: nothing changes
    EXPECT_FALSE(second->GetButton()->Interactable());

    // 49 + 1 is exactly the price of 50, so having the price itself is enough, and 0 gems are
    // left.
    game::SaveLoadSystem::AddGems(1);
    gemsLock->Press();
    lobby.Game.RunFrames(1);
    EXPECT_EQ(game::SaveLoadSystem::GemsCount(), 0);
    // The saved value goes from -1 for a locked level to 1 for an opened one.
    EXPECT_EQ(lobby.Game.SaveInt("LevelOpenedKey2"), 1);
    EXPECT_TRUE(second->GetButton()->Interactable());
    EXPECT_FALSE(lobby.Child(second, "OpenForAdvert")->ActiveSelf());
    EXPECT_FALSE(lobby.Child(second, "OpenForGems")->ActiveSelf());
}

// Simulated adverts that load in 0.1 s and show for 0.3 s. The half-second runs in the tests are
// therefore longer than a load, and a whole advert fits in a short wait.
GameHarnessOptions WithHouseAdverts() {
    GameHarnessOptions options;
    options.Ads.Backend = engine::AdsBackend::Simulated;
    options.Ads.LoadSeconds = 0.1f;
    options.Ads.ShowSeconds = 0.3f;
    return options;
}

TEST(LobbyShopScenario, AHouseAdvertWatchedToItsEndOpensTheLevelAndTheSwapInputWaitsMeanwhile) {
    LobbyShop lobby(WithHouseAdverts());
    ASSERT_TRUE(lobby.Start());
    lobby.Game.RunSeconds(0.5);  // the first rewarded advert loads
    game::LobbyButton* second = lobby.LevelButton(2);
    lobby.Press("NextLevel");
    ASSERT_TRUE(lobby.Child(second, "OpenForAdvert")->GetComponent<engine::Button>()->Press());
    // Lets the advert come up before the swap input is tried against it.
    lobby.Game.RunFrames(2);

    // While the advert shows, the swap input leaves the lobby open.
    lobby.PressEscape();
    EXPECT_TRUE(lobby.Active("LobbyContent"));

    // The level opens at the end of the advert and not at the click, so the test waits for the
    // button to accept clicks.
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return second->GetButton()->Interactable(); }, 120));
    EXPECT_EQ(lobby.Game.SaveInt("LevelOpenedKey2"), 1);
    EXPECT_FALSE(lobby.Child(second, "OpenForGems")->ActiveSelf());
    lobby.Game.RunFrames(3);

    // After it, the swap input closes the lobby and shows the continue caption.
    lobby.PressEscape();
    EXPECT_FALSE(lobby.Active("LobbyContent"));
    // The next press opens the lobby again, and only then can the captions be seen: the continue
    // text has replaced the start text.
    lobby.PressEscape();
    EXPECT_TRUE(lobby.Active("LobbyContent"));
    EXPECT_FALSE(lobby.Active("lobby-start-text"));
    EXPECT_TRUE(lobby.Active("lobby-continue-text"));
}

// The same key is pressed twice, first with the shop open and then with it closed. The second
// press works, which shows that the open shop was what held back the first.
TEST(LobbyShopScenario, TheSwapInputIsIgnoredWhileTheShopIsOpen) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start());
    lobby.Press("ShopButton");
    ASSERT_TRUE(lobby.Active("Shop"));
    lobby.PressEscape();
    EXPECT_TRUE(lobby.Active("LobbyContent"));
    lobby.Press("CloseShop");
    lobby.PressEscape();
    EXPECT_FALSE(lobby.Active("LobbyContent"));
}

TEST(LobbyShopScenario, GemsBuyASkinWhichStaysOwnedAndSelectedAfterARestart) {
    // Declared before both games, so the directory outlives them and the second game reads what
    // the first one saved.
    peakrun::testing::PersistenceTempDir dir;
    GameHarnessOptions options;
    options.DataDir = dir.String();
    {
        // The inner block ends the first game before the second starts on the same data directory;
        // without it two games would share the save at once.
        LobbyShop lobby(options);
        ASSERT_TRUE(lobby.Start());
        lobby.Press("ShopButton");
        EXPECT_EQ(lobby.Text("skin-1-price"), "10");
        // The price is 10: 9 gems are refused and kept, and one more makes exactly enough and
        // leaves 0.
        game::SaveLoadSystem::AddGems(9);
        lobby.Press("BuyOcean");  // one short: nothing
        EXPECT_EQ(game::SaveLoadSystem::GemsCount(), 9);
        EXPECT_FALSE(game::SaveLoadSystem::IsSkinPurchased(1));

        game::SaveLoadSystem::AddGems(1);
        // -1 is no skin's number, so it stays recognisable if the purchase announces nothing.
        int announced = -1;
        const auto token = game::SaveLoadSystem::SkinChanged.Add([&](int skin) { announced = skin; });
        lobby.Press("BuyOcean");
        // The handler writes to a local variable through a reference while the event is shared by
        // the whole program, so it is taken off before that variable goes out of scope.
        game::SaveLoadSystem::SkinChanged.Remove(token);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(game::SaveLoadSystem::GemsCount(), 0);
        EXPECT_TRUE(game::SaveLoadSystem::IsSkinPurchased(1));
        EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 1);
        // Buying switches off the price part and the buy button, and moves the border from skin 0
        // to the new skin, because a bought skin is also put on.
        EXPECT_FALSE(lobby.Active("skin-1-down"));
        EXPECT_FALSE(lobby.Active("BuyOcean"));
        EXPECT_TRUE(lobby.Active("skin-1-border"));
        EXPECT_FALSE(lobby.Active("skin-0-border"));
        EXPECT_EQ(lobby.Object("ShopSound")->GetComponent<game::SourceAudio>()->CurrentKey, "Purchase");
        // The celebration flies around the bought skin's own preview, over the shop.
        EXPECT_FALSE(lobby.Object("PreviewOcean")->GetComponent<engine::ModelPreview>()->Particles().empty());
        EXPECT_TRUE(lobby.Object("PreviewClassic")->GetComponent<engine::ModelPreview>()->Particles().empty());
    }
    LobbyShop again(options);
    ASSERT_TRUE(again.Start());
    again.Game.RunFrames(2);
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 1);
    // The shop is not opened in this run, so each object's own flag is read. Active also needs the
    // parents to be active and would give false for a border that is switched on.
    EXPECT_TRUE(again.Object("skin-1-border")->ActiveSelf());
    EXPECT_FALSE(again.Object("skin-0-border")->ActiveSelf());
    EXPECT_FALSE(again.Object("skin-1-down")->ActiveSelf());
}

// Skins 1 and 5 are stored as owned, so both can be put on without buying. Going to 5 and then
// back to 1 shows that the border of the skin worn before is cleared, whichever number is higher.
TEST(LobbyShopScenario, SelectingASkinHidesEveryOtherBorder) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start(SaveWithInts(
        "{\"keys\":[\"IsSkinPurchasedKey1\",\"IsSkinPurchasedKey5\"],\"values\":[1,1]}")));
    lobby.Press("ShopButton");
    for (const auto& [button, selected] : {std::pair{"SelectGold", 5}, std::pair{"SelectOcean", 1}}) {
        ASSERT_TRUE(lobby.Press(button)) << button;
        // Checks skins 0 to 11 one by one, so exactly one border may be on after each choice.
        for (int skin = 0; skin < 12; ++skin) {
            EXPECT_EQ(lobby.Object("skin-" + std::to_string(skin) + "-border")->ActiveSelf(), skin == selected)
                << button << " " << skin;
        }
        EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), selected);
    }
}

// A skin not yet owned cannot be worn: its Wear button is greyed out and a click reaching it changes
// nothing; once bought, Wear works.
TEST(LobbyShopScenario, ASkinNotOwnedCannotBeWornUntilItIsBought) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start());
    lobby.Press("ShopButton");
    EXPECT_FALSE(lobby.Press("SelectGold"));
    // Runs the click handler directly, past the greyed-out button that has just refused the press.
    // This shows that the handler itself turns down a skin that is not owned.
    lobby.Object("SelectGold")->GetComponent<engine::Button>()->OnClick().Invoke();
    lobby.Game.RunFrames(1);
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 0);
    EXPECT_FALSE(lobby.Object("skin-5-border")->ActiveSelf());

    game::SaveLoadSystem::AddGems(50);
    ASSERT_TRUE(lobby.Press("BuyGold"));
    ASSERT_TRUE(game::SaveLoadSystem::IsSkinPurchased(5));
    // Buying Gold has already put it on. Changing back to skin 0 first makes the later Wear click
    // a real change and not a repeat.
    ASSERT_TRUE(lobby.Press("BuyClassic"));
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 0);
    EXPECT_TRUE(lobby.Press("SelectGold"));
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 5);
}

TEST(LobbyShopScenario, AnAdvertSkinCountsItsFirstAdvertAndIsBoughtByTheSecond) {
    LobbyShop lobby(WithHouseAdverts());
    ASSERT_TRUE(lobby.Start());
    lobby.Press("ShopButton");
    EXPECT_EQ(lobby.Text("skin-3-price"), "0/2");
    for (const char* expected : {"1/2", "2/2"}) {
        lobby.Game.RunSeconds(0.5);  // a rewarded advert is loaded
        ASSERT_TRUE(lobby.Press("BuyLava"));
        ASSERT_TRUE(lobby.Game.RunUntil([&] { return lobby.Text("skin-3-price") == expected; }, 120)) << expected;
        // The skin must still be unowned at "1/2" and owned at "2/2", so one advert alone never
        // passes.
        EXPECT_EQ(game::SaveLoadSystem::IsSkinPurchased(3), std::string(expected) == "2/2");
    }
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 3);
    EXPECT_FALSE(lobby.Active("skin-3-down"));
}

// The celebration of a purchase: the purchase sound once from the shop's source, and a burst of
// cubes over the bought skin's own preview and no other, for gems and for the advert that completes
// an advert skin; a refused purchase and a counted advert short of the need stay quiet.
TEST(LobbyShopScenario, ABoughtSkinPlaysThePurchaseSoundOnceAndBurstsOverItsOwnPanelOnly) {
    LobbyShop lobby(WithHouseAdverts());
    ASSERT_TRUE(lobby.Start());
    lobby.Press("ShopButton");
    // Listed in order of skin number: PreviewClassic is skin 0, PreviewOcean 1, PreviewLava 3 and
    // so on up to PreviewRobot at 11.
    const char* previews[] = {"PreviewClassic", "PreviewOcean", "PreviewForest", "PreviewLava", "PreviewShadow",
                              "PreviewGold",    "PreviewCandy", "PreviewArctic", "PreviewDesert", "PreviewNeon",
                              "PreviewRoyal",   "PreviewRobot"};
    // Joins the names of the previews that have particles. Comparing the result with a single name
    // therefore checks two things at once: that this preview bursts and that no other one does.
    auto bursting = [&] {
        std::string names;
        for (const char* name : previews) {
            if (!lobby.Object(name)->GetComponent<engine::ModelPreview>()->Particles().empty()) {
                names += std::string(names.empty() ? "" : " ") + name;
            }
        }
        return names;
    };
    // Counts the purchase clips played since the list was last cleared, and on the way checks that
    // each came from the shop's own source. Other clips are let through whatever object played
    // them.
    auto purchaseSounds = [] {
        int count = 0;
        for (const engine::PlayedSound& played : engine::AudioSystem::Played()) {
            count += played.Clip == "Purchase.ogg";
            EXPECT_TRUE(played.Clip != "Purchase.ogg" || played.Object == "ShopSound") << played.Object;
        }
        return count;
    };
    // The list of played sounds keeps growing until it is cleared, so a count that is still 1 two
    // seconds after the purchase means the sound did not repeat.
    engine::AudioSystem::ClearPlayed();

    game::SaveLoadSystem::AddGems(9);
    lobby.Press("BuyOcean");  // one gem short
    EXPECT_EQ(purchaseSounds(), 0);
    EXPECT_EQ(bursting(), "");

    game::SaveLoadSystem::AddGems(1);
    lobby.Press("BuyOcean");
    lobby.Game.RunFrames(3);
    EXPECT_EQ(purchaseSounds(), 1);
    EXPECT_EQ(bursting(), "PreviewOcean");
    lobby.Game.RunSeconds(2.0);  // the cubes land and go; nothing plays again
    EXPECT_EQ(purchaseSounds(), 1);
    EXPECT_EQ(bursting(), "");

    // Drops the sound of the first purchase, so the counts below belong to the advert skin alone.
    engine::AudioSystem::ClearPlayed();
    lobby.Game.RunSeconds(0.5);  // a rewarded advert is loaded
    ASSERT_TRUE(lobby.Press("BuyLava"));
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return lobby.Text("skin-3-price") == "1/2"; }, 120));
    EXPECT_EQ(purchaseSounds(), 0) << "one advert of two buys nothing";
    EXPECT_EQ(bursting(), "");
    lobby.Game.RunSeconds(0.5);
    ASSERT_TRUE(lobby.Press("BuyLava"));
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return game::SaveLoadSystem::IsSkinPurchased(3); }, 120));
    lobby.Game.RunFrames(2);
    EXPECT_EQ(purchaseSounds(), 1);
    EXPECT_EQ(bursting(), "PreviewLava");
}

// The save has reached level 2. Skin 4 belongs to that level and is owned, while skin 7 needs
// level 3 and stays locked, so its buy button must not put it on.
TEST(LobbyShopScenario, LevelSkinsAreOwnedOnceTheirLevelIsReachedAndNotBefore) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start(SaveWithInts("{\"keys\":[\"MaxLevelReachedKey\"],\"values\":[2]}")));
    lobby.Press("ShopButton");
    EXPECT_FALSE(lobby.Object("skin-4-down")->ActiveSelf());  // level 2 reached
    EXPECT_TRUE(lobby.Object("skin-7-down")->ActiveSelf());   // level 3 not yet
    EXPECT_EQ(lobby.Text("skin-7-price"), "3 LEVEL");
    lobby.Press("BuyArctic");
    EXPECT_NE(game::SaveLoadSystem::SelectedSkinNumber(), 7);
}

// The shop's skins are numbered 0 to 11, so 40 lies outside them. The fallback also replaces the
// selected number, so later reads give 0 and not 40.
TEST(LobbyShopScenario, ASavedSkinOutsideTheShopIsLoggedAndTheFirstSkinIsUsed) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start(SaveWithInts("{\"keys\":[\"SelectedSkinNumberKey\"],\"values\":[40]}")));
    lobby.Game.RunFrames(2);
    EXPECT_TRUE(lobby.Game.LogContainsError("the saved skin 40 is not one of the 12 skins; skin 0 is used"));
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 0);
    EXPECT_TRUE(lobby.Object("skin-0-border")->ActiveSelf());
}

}  // namespace

namespace {

// The time left is stored as separate minutes and seconds for skin 9, here 0 and 30. After 5.5 s
// of play fewer than 30 s must remain, whereas a timer begun afresh would still have over nine
// minutes.
TEST(LobbyShopScenario, ATimeSkinResumesFromTheSavedTimeLeftAndSavesWhatIsLeftAtASceneChange) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start(SaveWithInts(
        "{\"keys\":[\"TimeSkinPanelSecondsLeftKey9MinutesKey\",\"TimeSkinPanelSecondsLeftKey9SecondsKey\"],"
        "\"values\":[0,30]}")));
    lobby.Game.RunSeconds(5.5);
    game::Timer* timer = lobby.Object("TimeSkinTimer")->GetComponent<game::Timer>();
    // Read before the level is entered and cut to whole seconds, as the save stores them: 24.5
    // becomes 24. The seconds saved at the scene change are compared with it.
    const int left = static_cast<int>(timer->CurrentTimeInSeconds());
    EXPECT_GT(left, 20);
    EXPECT_LT(left, 30);  // it went on from the saved 30 s, not from ten minutes
    // A scene change saves the whole seconds left.
    ASSERT_TRUE(lobby.LevelButton(1)->GetButton()->Press());
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return lobby.Game.ActiveBuildIndex() == 2; }));
    EXPECT_EQ(lobby.Game.SaveInt("TimeSkinPanelSecondsLeftKey9MinutesKey"), 0);
    EXPECT_EQ(lobby.Game.SaveInt("TimeSkinPanelSecondsLeftKey9SecondsKey"), left);
    EXPECT_TRUE(lobby.Game.LogContains("_timer.GetCurrentTime() "));
    EXPECT_FALSE(game::SaveLoadSystem::IsSkinPurchased(9));
}

// After 2.2 s two whole seconds have come off the ten minutes, giving 09:58; after 3.2 s three
// have, giving 09:57. The skin's price text and the reminder's caption are both fed by this
// countdown.
TEST(LobbyShopScenario, TheTimeSkinOfAFreshSaveCountsDownTenMinutesAndEndsOwnedButNotSelected) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start());
    lobby.Game.RunSeconds(2.2);
    EXPECT_EQ(lobby.Text("skin-9-price"), "09:58");
    lobby.Game.RunSeconds(1.0);
    EXPECT_EQ(lobby.Text("lobby-notification-text"), "FOR FREE VIA: 09:57");
    engine::AudioSystem::ClearPlayed();
    // With the 3.2 s already played, this run goes past the end of the ten minutes.
    lobby.Game.RunSeconds(600.0);
    EXPECT_TRUE(game::SaveLoadSystem::IsSkinPurchased(9));
    // Unlike a bought skin, one earned by waiting is not put on: skin 0 stays selected.
    EXPECT_EQ(game::SaveLoadSystem::SelectedSkinNumber(), 0);
    // Quietly: no purchase sound and no burst.
    for (const engine::PlayedSound& played : engine::AudioSystem::Played()) {
        EXPECT_NE(played.Clip, "Purchase.ogg");
    }
    EXPECT_TRUE(lobby.Object("PreviewNeon")->GetComponent<engine::ModelPreview>()->Particles().empty());
    EXPECT_FALSE(lobby.Object("skin-9-down")->ActiveSelf());
    // The free-skin button and the reminder go with it.
    EXPECT_FALSE(lobby.Object("FreeSkinButton")->ActiveSelf());
    EXPECT_FALSE(lobby.Object("FreeSkinNotification")->ActiveSelf());
}

TEST(LobbyShopScenario, TheReminderComesTenSecondsIntoTheSceneThenEveryForty) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start());
    auto* reminder = lobby.Object("FreeSkinNotification")->GetComponent<game::NotificationPanel>();
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return reminder->Shown() == 1; }, 60 * 15));
    // Copied now because the second reminder overwrites the shared value, and the gap between the
    // two is measured below.
    const float first = game::GameInformation::LastNotificationTime;
    EXPECT_GE(engine::Time::TimeSinceLevelLoad(), 10.0f);
    EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 10.2f);
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return reminder->Shown() == 2; }, 60 * 45));
    EXPECT_NEAR(game::GameInformation::LastNotificationTime - first, 40.0f, 0.05f);
    // A search held to position 0 matches only at the start, so this checks the fixed words and
    // ignores the time after them, which keeps changing.
    EXPECT_EQ(lobby.Text("lobby-notification-text").rfind("FOR FREE VIA: ", 0), 0u);
    // Each turn pops the reminder up for a while through its animator, which knows the trigger.
    auto* popUp = lobby.Object("FreeSkinNotification")->GetComponent<game::PopUpFader>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(lobby.Game.RunUntil([&] { return popUp->IsShowing(); }, 5));
    // Long enough for the pop-up to go away, yet far short of the 40 s until the next turn, which
    // would show it again.
    lobby.Game.RunSeconds(8.0);
    EXPECT_FALSE(popUp->IsShowing());
    EXPECT_FALSE(lobby.Game.LogContainsError("FreeSkinNotification"));
}

TEST(LobbyShopScenario, AReminderWhoseAnimatorHasNoControllerLogsOneLineAndKeepsItsTurns) {
    LobbyShop lobby;
    ASSERT_TRUE(lobby.Start());
    engine::GameObject* notification = lobby.Object("FreeSkinNotification");
    // The empty controller has no parameters, so the pop-up's trigger cannot be found when the
    // reminder's turn comes.
    notification->GetComponent<engine::Animator>()->SetController(engine::AnimatorController{});
    auto* reminder = notification->GetComponent<game::NotificationPanel>();
    // Two turns have to pass: a report made at each turn would then give two lines, and the count
    // below would not be 1.
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return reminder->Shown() == 2; }, 60 * 55));
    std::size_t lines = 0;
    for (const engine::LogLine& line : lobby.Game.Log().Lines()) {
        lines += line.Text.find("FreeSkinNotification") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u) << "the missing trigger is reported once, not at every turn";
    EXPECT_TRUE(lobby.Game.LogContainsError("no parameter"));
    // The turns are still counted, but without its trigger the pop-up never comes into view.
    EXPECT_FALSE(notification->GetComponent<game::PopUpFader>()->IsShowing());
    // The lobby goes on working: the shop opens and closes.
    ASSERT_TRUE(lobby.Press("ShopButton"));
    EXPECT_TRUE(lobby.Active("Shop"));
    ASSERT_TRUE(lobby.Press("CloseShop"));
    EXPECT_FALSE(lobby.Active("Shop"));
}

TEST(LobbyShopScenario, TheReminderWaitsOutAnAdvertAndComesTenSecondsOfPlayIn) {
    GameHarnessOptions options = WithHouseAdverts();
    // Long enough for the advert to cover the ten-second mark: it starts after about 7 s and ends
    // after about 13 s.
    options.Ads.ShowSeconds = 6.0f;
    LobbyShop lobby(options);
    ASSERT_TRUE(lobby.Start());
    auto* reminder = lobby.Object("FreeSkinNotification")->GetComponent<game::NotificationPanel>();
    lobby.Game.RunSeconds(7.0);
    // Makes sure the first reminder is still to come when the advert starts.
    ASSERT_EQ(reminder->Shown(), 0);
    game::LobbyButton* second = lobby.LevelButton(2);
    lobby.Press("NextLevel");
    ASSERT_TRUE(lobby.Child(second, "OpenForAdvert")->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(lobby.Game.RunUntil([] { return game::AdsPauser::Instance()->IsAdsPaused(); }, 10));
    // Measured on the real-time clock, because game time does not count the advert.
    const float advertFrom = engine::Time::RealtimeSinceStartup();
    // Nothing pops up over the advert, though ten seconds of the scene have passed on the clock.
    ASSERT_TRUE(lobby.Game.RunUntil([] { return !game::AdsPauser::Instance()->IsAdsPaused(); }, 60 * 8));
    EXPECT_EQ(reminder->Shown(), 0);
    // The advert lasts 6 s, so this shows that the wait above spanned the whole of it, with 0.1 s
    // allowed for frame steps.
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - advertFrom, 5.9f);
    // The advert's time is not play: the reminder comes once the scene has run ten seconds of game time.
    ASSERT_TRUE(lobby.Game.RunUntil([&] { return reminder->Shown() == 1; }, 60 * 5));
    // Current time minus time since the load is the moment the scene loaded, and taking that from
    // the reminder's time gives the scene's age when it came. Loaded at 2 s and reminded at 12 s,
    // for example, gives 10.
    EXPECT_NEAR(game::GameInformation::LastNotificationTime -
                    (engine::Time::GetTime() - engine::Time::TimeSinceLevelLoad()),
                10.0f, 0.1f);
}

}  // namespace
