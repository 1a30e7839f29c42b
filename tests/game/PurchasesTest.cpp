// Gem purchases: each purchase the store reports is granted once, whether the store reports it as the
// purchase just made or lists it among the purchases it holds, across runs (the granted counts are
// saved); the product table's duplicate rows; products that are not in the table; the store backends
// as the game uses them; and the language codes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/SaveLoadSystem.h"
#include "Web/InAppYandex.h"
#include "Web/LocalizationHelper.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/SimulatedStore.h"
#include "game/support/CountingSaver.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

using peakrun::testing::CountingSaver;

// The shop scene's table: gems_50 (50), bundle (10), gems_400 (400), bundle again (5).
class PurchasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeOptions options;
        options.AssetsRoot = std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/assets/Purchases";
        options.BuildScenes = {"Scenes/Shop.json"};
        ASSERT_TRUE(engine::Runtime::Boot(options));
        SaveLoadSystem::InitializePlayerData(&Saver);
        Shop = InAppYandex::Instance();
        ASSERT_NE(Shop, nullptr);
    }
    void TearDown() override {
        engine::Runtime::Shutdown();
        SaveLoadSystem::ResetForTests();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Runtime::Step(1.0f / 60.0f);
        }
    }

    engine::LogCapture Log{false};
    CountingSaver Saver;
    InAppYandex* Shop = nullptr;
};

TEST_F(PurchasesTest, StoreListingsGrantOnlyWhatTheSavedCountsDoNotCoverYet) {
    struct Case {
        const char* Name;
        int GrantedBefore;   // the saved count of gems_50 when the run starts
        int Listings;        // purchases of gems_50 the store lists this run
        int GrantedAfter;
        int GemsAfter;
    };
    const Case cases[] = {
        {"granted in an earlier run, listed once: nothing", 1, 1, 1, 0},
        {"granted once, listed twice: the second listing grants", 1, 2, 2, 50},
        {"first run, listed twice: both grant", 0, 2, 2, 100},
        {"granted three times, listed twice: nothing", 3, 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveLoadSystem::InitializePlayerData(&Saver);
        for (int i = 0; i < c.GrantedBefore; ++i) {
            SaveLoadSystem::AddPurchase("gems_50");
        }
        // Each run counts its listings from zero.
        engine::Runtime::Shutdown();
        engine::RuntimeOptions options;
        options.AssetsRoot = std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/assets/Purchases";
        options.BuildScenes = {"Scenes/Shop.json"};
        ASSERT_TRUE(engine::Runtime::Boot(options));
        InAppYandex* shop = InAppYandex::Instance();
        ASSERT_NE(shop, nullptr);
        for (int i = 0; i < c.Listings; ++i) {
            shop->AddPurchase("gems_50");
        }
        EXPECT_EQ(SaveLoadSystem::GetPurchaseCount("gems_50"), c.GrantedAfter);
        EXPECT_EQ(SaveLoadSystem::GemsCount(), c.GemsAfter);
        EXPECT_EQ(shop->CloudPurchaseCount("gems_50"), c.Listings);
    }
}

TEST_F(PurchasesTest, DuplicateRowsGrantBothAndCountTwiceSoTheNextListingGrantsNothing) {
    Shop->AddPurchase("bundle");
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 15);
    EXPECT_EQ(SaveLoadSystem::GetPurchaseCount("bundle"), 2);

    Shop->AddPurchase("bundle");
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 15);
    EXPECT_EQ(SaveLoadSystem::GetPurchaseCount("bundle"), 2);
}

TEST_F(PurchasesTest, AGrantIsPersistedOnceWithItsCountAndItsGemsTogether) {
    const int before = Saver.Saves;
    Shop->ConsumePurchase("bundle");  // two rows: two counts and two gem writes
    EXPECT_EQ(Saver.Saves - before, 1);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 15);
}

TEST_F(PurchasesTest, OnBuyiedGrantsTheLastStartedPurchaseOnceAndNothingWithoutOne) {
    Shop->OnBuyied();
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 0);

    Shop->Buy("gems_50");
    Shop->Buy("");  // an empty id keeps the purchase in progress
    ASSERT_EQ(Shop->LastPurchaseId(), std::optional<std::string>("gems_50"));
    Shop->OnBuyied();
    Shop->OnBuyied();
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 50);
    EXPECT_EQ(SaveLoadSystem::GetPurchaseCount("gems_50"), 1);
    EXPECT_FALSE(Shop->LastPurchaseId().has_value());
    // The phone's store records the started purchase and never reports it.
    EXPECT_EQ(engine::InAppStore::Current().Name(), "none");
    EXPECT_EQ(engine::InAppStore::Current().StartedPurchases().back(), "gems_50");
}

TEST_F(PurchasesTest, AProductMissingFromTheTableIsLoggedOnceAndGrantsAndRecordsNothing) {
    Shop->Buy("gems_9000");
    EXPECT_FALSE(Shop->LastPurchaseId().has_value());
    EXPECT_TRUE(Log.ContainsError("\"gems_9000\" is not in _purchases; the purchase is not started"));

    Log.Clear();
    Shop->AddPurchase("gems_9000");
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("\"gems_9000\" is not in _purchases; nothing is granted"));
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 0);
    EXPECT_EQ(SaveLoadSystem::Data()->IntDictionary.Find("gems_9000"), nullptr);
}

TEST_F(PurchasesTest, TheStoreIsAskedForItsPurchasesOnlyOnceTheSaveHasLoadedAndItsReportsAreGranted) {
    SaveLoadSystem::ResetForTests();  // as at start-up, before the loader has read the save
    engine::SimulatedStore::Script script;
    script.Listed = {"gems_50", "gems_400"};
    script.Outcomes = {false, true};
    script.DelaySeconds = 0.0;
    engine::InAppStore::Use(std::make_unique<engine::SimulatedStore>(script, ""));

    Step(12);
    SaveLoadSystem::InitializePlayerData(&Saver);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 0);
    Step(3);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 450);
    EXPECT_EQ(Log.ErrorCount(), 0u);

    Shop->Buy("gems_50");  // cancelled by the script: nothing
    Step(2);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 450);
    Shop->Buy("gems_50");  // completes
    Step(2);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 500);
    EXPECT_EQ(SaveLoadSystem::GetPurchaseCount("gems_50"), 2);
}

TEST_F(PurchasesTest, LanguageCodesBecomeLanguageNamesAndTheDefaultLanguageGivesItsCode) {
    const std::pair<const char*, const char*> codes[] = {
        {"ru", "Russian"}, {"en", "English"}, {"tr", "Turkish"}, {"de", "Russian"}, {"", "Russian"}, {"EN", "Russian"}};
    for (const auto& [code, name] : codes) {
        EXPECT_EQ(LocalizationHelper::convertLang(code), name) << code;
    }
    const std::pair<const char*, const char*> defaults[] = {
        {"LanguageEn", "en"}, {"LanguageTr", "tr"}, {"LanguageDefault", "ru"}};
    for (const auto& [object, code] : defaults) {
        LocalizationHelper* helper = nullptr;
        for (engine::GameObject* candidate : engine::SceneManager::ActiveScene().AllGameObjects()) {
            if (candidate->Name() == object) {
                helper = candidate->GetComponent<LocalizationHelper>();
            }
        }
        ASSERT_NE(helper, nullptr) << object;
        EXPECT_EQ(helper->GetLangYG(), code) << object;
    }
}

}  // namespace
