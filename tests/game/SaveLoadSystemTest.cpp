// The save-key catalogue: keys, defaults, composite keys, which writes persist, and the change events
// relative to their writes.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"

using namespace game;

namespace {

// Notes every save the store asks for, with the values that matter at that moment.
class RecordingSaver final : public ISaver {
public:
    void Save(bool saveWithoutConditions) override {
        ++Saves;
        if (saveWithoutConditions) {
            ++UnconditionalSaves;
        }
        if (OnSave) {
            OnSave();
        }
    }
    int Saves = 0;
    int UnconditionalSaves = 0;
    std::function<void()> OnSave;
};

class SaveLoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override { SaveLoadSystem::InitializePlayerData(&Saver); }
    void TearDown() override { SaveLoadSystem::ResetForTests(); }

    PlayerData& Store() { return *SaveLoadSystem::Data(); }
    // Puts a value in place without a save request, as a loaded store would hold it.
    void Preset(const std::string& key, int value) { Store().IntDictionary.Set(key, value); }
    std::string IntOrAbsent(const std::string& key) {
        const int* value = Store().IntDictionary.Find(key);
        return value ? std::to_string(*value) : "absent";
    }

    RecordingSaver Saver;
    engine::LogCapture Log{false};
};

enum class Map { Int, Float, String };
using Value = std::variant<int, float, std::string>;

}  // namespace

TEST(SaveLoadSystemKeys, EveryKeyConstantReadsAsItsName) {
#define PEAKRUN_KEY(name) std::pair<std::string, std::string>(#name, SaveLoadSystem::name)
    const std::pair<std::string, std::string> keys[] = {
        PEAKRUN_KEY(NotificationPanelTimeKey),
        PEAKRUN_KEY(MinutesKey),
        PEAKRUN_KEY(SecondsKey),
        PEAKRUN_KEY(MaxLevelReachedKey),
        PEAKRUN_KEY(LevelOpenedKey),
        PEAKRUN_KEY(GemsCountKey),
        PEAKRUN_KEY(IsGemAddedKey),
        PEAKRUN_KEY(SelectedSkinNumberKey),
        PEAKRUN_KEY(IsSkinPurchasedKey),
        PEAKRUN_KEY(SpeedRunTime),
        PEAKRUN_KEY(AdsForSkinWatchedKey),
        PEAKRUN_KEY(TimeSkinPanelSecondsLeftKey),
        PEAKRUN_KEY(PlayerNicknameKey),
        PEAKRUN_KEY(CurrentSavePointIndexKey),
        PEAKRUN_KEY(DeathCountKey),
        PEAKRUN_KEY(LastMusicIndexKey),
    };
#undef PEAKRUN_KEY
    for (const auto& [name, text] : keys) {
        EXPECT_EQ(text, name);
    }
}

// Each write lands under its (composite) key in its map, alone, is read back by its getter, and asks
// for a save exactly when it writes integers.
TEST_F(SaveLoadSystemTest, EachWriteStoresUnderItsKeyInItsMapAndOnlyIntegerWritesSave) {
    struct Case {
        const char* Name;
        std::function<void()> Write;
        Map InMap;
        std::string Key;
        Value Stored;
        int Saves;
        std::function<bool()> ReadBack;
    };
    const std::vector<Case> cases = {
        {"AddGemId", [] { SaveLoadSystem::AddGemId("7f3c-gem"); }, Map::Int, "IsGemAddedKey7f3c-gem", 1, 1,
         [] { return SaveLoadSystem::IsGemAdded("7f3c-gem"); }},
        {"TrySaveMaxReachedLevel", [] { SaveLoadSystem::TrySaveMaxReachedLevel(4); }, Map::Int,
         "MaxLevelReachedKey", 4, 1, [] { return SaveLoadSystem::MaxReachedLevel(2) == 4; }},
        {"SaveLevelOpened", [] { SaveLoadSystem::SaveLevelOpened("3"); }, Map::Int, "LevelOpenedKey3", 1, 1,
         [] { return SaveLoadSystem::IsLevelOpened("3") && !SaveLoadSystem::IsLevelClosed("3"); }},
        {"SaveLevelNotOpened", [] { SaveLoadSystem::SaveLevelNotOpened("12"); }, Map::Int, "LevelOpenedKey12",
         -1, 1, [] { return SaveLoadSystem::IsLevelClosed("12") && !SaveLoadSystem::IsLevelOpened("12"); }},
        {"SaveSelectedSkinNumber", [] { SaveLoadSystem::SaveSelectedSkinNumber(5); }, Map::Int,
         "SelectedSkinNumberKey", 5, 1, [] { return SaveLoadSystem::SelectedSkinNumber() == 5; }},
        {"PurchaseSkin", [] { SaveLoadSystem::PurchaseSkin(2); }, Map::Int, "IsSkinPurchasedKey2", 1, 1,
         [] { return SaveLoadSystem::IsSkinPurchased(2) && !SaveLoadSystem::IsSkinPurchased(20); }},
        {"AddAdsForSkinWatched", [] { SaveLoadSystem::AddAdsForSkinWatched(4); }, Map::Int,
         "AdsForSkinWatchedKey4", 1, 1, [] { return SaveLoadSystem::AdsForSkinWatchedCount(4) == 1; }},
        {"SaveCurrentSavePointIndex", [] { SaveLoadSystem::SaveCurrentSavePointIndex(6); }, Map::Int,
         "CurrentSavePointIndexKey", 6, 1, [] { return SaveLoadSystem::CurrentSavePointIndex(0) == 6; }},
        {"AddDeathCount", [] { SaveLoadSystem::AddDeathCount(); }, Map::Int, "DeathCountKey", 1, 1,
         [] { return SaveLoadSystem::DeathCount() == 1; }},
        {"ResetDeathCount", [] { SaveLoadSystem::ResetDeathCount(); }, Map::Int, "DeathCountKey", 0, 1,
         [] { return SaveLoadSystem::DeathCount() == 0; }},
        {"SaveLastMusicIndex", [] { SaveLoadSystem::SaveLastMusicIndex(3); }, Map::Int, "LastMusicIndexKey",
         3, 1, [] { return SaveLoadSystem::LastMusicIndex() == 3; }},
        {"AddPurchase", [] { SaveLoadSystem::AddPurchase("gems_100"); }, Map::Int, "gems_100", 1, 1,
         [] { return SaveLoadSystem::GetPurchaseCount("gems_100") == 1; }},
        {"SaveSpeedrunTime", [] { SaveLoadSystem::SaveSpeedrunTime(83.5f); }, Map::Float, "SpeedRunTime",
         83.5f, 0, [] { return SaveLoadSystem::SpeedrunTime() == 83.5f; }},
        {"SaveLastNotificationPanelTime", [] { SaveLoadSystem::SaveLastNotificationPanelTime(12.25f); },
         Map::Float, "NotificationPanelTimeKey", 12.25f, 0,
         [] { return SaveLoadSystem::LastNotificationPanelTime() == 12.25f; }},
        {"SaveSettingValue Music", [] { SaveLoadSystem::SaveSettingValue(SettingType::Music, 0.25f); },
         Map::Float, "Music", 0.25f, 0,
         [] { return SaveLoadSystem::SettingValue(SettingType::Music, 1.0f) == 0.25f; }},
        {"SaveSettingValue Sound", [] { SaveLoadSystem::SaveSettingValue(SettingType::Sound, 0.0f); },
         Map::Float, "Sound", 0.0f, 0,
         [] { return SaveLoadSystem::SettingValue(SettingType::Sound, 1.0f) == 0.0f; }},
        {"SavePlayerNickname", [] { SaveLoadSystem::SavePlayerNickname("Игрок7"); }, Map::String,
         "PlayerNicknameKey", std::string("Игрок7"), 0,
         [] { return SaveLoadSystem::PlayerNickname("Игрок123") == "Игрок7"; }},
        {"SetString", [] { SaveLoadSystem::SetString("Progress", "{}"); }, Map::String, "Progress",
         std::string("{}"), 0,
         [] {
             return SaveLoadSystem::GetString("Progress", std::nullopt) == std::optional<std::string>("{}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveLoadSystem::InitializePlayerData(&Saver);
        Saver.Saves = 0;
        c.Write();
        PlayerData& store = Store();
        const std::size_t ints = store.IntDictionary.Count();
        const std::size_t floats = store.FloatDictionary.Count();
        const std::size_t strings = store.StringDictionary.Count();
        switch (c.InMap) {
            case Map::Int:
                EXPECT_EQ(ints, 1u);
                EXPECT_EQ(floats + strings, 0u);
                ASSERT_NE(store.IntDictionary.Find(c.Key), nullptr);
                EXPECT_EQ(*store.IntDictionary.Find(c.Key), std::get<int>(c.Stored));
                break;
            case Map::Float:
                EXPECT_EQ(floats, 1u);
                EXPECT_EQ(ints + strings, 0u);
                ASSERT_NE(store.FloatDictionary.Find(c.Key), nullptr);
                EXPECT_EQ(*store.FloatDictionary.Find(c.Key), std::get<float>(c.Stored));
                break;
            case Map::String:
                EXPECT_EQ(strings, 1u);
                EXPECT_EQ(ints + floats, 0u);
                ASSERT_NE(store.StringDictionary.Find(c.Key), nullptr);
                EXPECT_EQ(*store.StringDictionary.Find(c.Key), std::get<std::string>(c.Stored));
                break;
        }
        EXPECT_EQ(Saver.Saves, c.Saves);
        EXPECT_EQ(Saver.UnconditionalSaves, 0);
        EXPECT_TRUE(c.ReadBack());
    }
}

TEST_F(SaveLoadSystemTest, NothingStoredReadsAsEachOperationsDefault) {
    struct Case {
        const char* Name;
        std::function<std::string()> Read;
        std::string Expected;
    };
    const auto text = [](auto value) { return std::to_string(value); };
    const std::vector<Case> cases = {
        {"GemsCount", [&] { return text(SaveLoadSystem::GemsCount()); }, "0"},
        {"IsGemAdded", [&] { return text(SaveLoadSystem::IsGemAdded("g")); }, "0"},
        {"MaxReachedLevel(2)", [&] { return text(SaveLoadSystem::MaxReachedLevel(2)); }, "2"},
        {"MaxReachedLevel(0)", [&] { return text(SaveLoadSystem::MaxReachedLevel(0)); }, "0"},
        {"IsLevelOpened", [&] { return text(SaveLoadSystem::IsLevelOpened("1")); }, "0"},
        {"IsLevelClosed", [&] { return text(SaveLoadSystem::IsLevelClosed("1")); }, "0"},
        {"SelectedSkinNumber", [&] { return text(SaveLoadSystem::SelectedSkinNumber()); }, "0"},
        {"IsSkinPurchased", [&] { return text(SaveLoadSystem::IsSkinPurchased(0)); }, "0"},
        {"AdsForSkinWatchedCount", [&] { return text(SaveLoadSystem::AdsForSkinWatchedCount(1)); }, "0"},
        {"TimeSkinPanelTimeLeftCount",
         [&] {
             const TimeHelper t = SaveLoadSystem::TimeSkinPanelTimeLeftCount(1, TimeHelper(10, 30));
             return text(t.Minutes) + ":" + text(t.Seconds);
         },
         "10:30"},
        {"CurrentSavePointIndex(0)", [&] { return text(SaveLoadSystem::CurrentSavePointIndex(0)); }, "0"},
        {"CurrentSavePointIndex(-1)", [&] { return text(SaveLoadSystem::CurrentSavePointIndex(-1)); }, "-1"},
        {"DeathCount", [&] { return text(SaveLoadSystem::DeathCount()); }, "0"},
        {"LastMusicIndex", [&] { return text(SaveLoadSystem::LastMusicIndex()); }, "0"},
        {"GetPurchaseCount", [&] { return text(SaveLoadSystem::GetPurchaseCount("gems_100")); }, "0"},
        {"SpeedrunTime", [&] { return text(SaveLoadSystem::SpeedrunTime()); }, text(0.0f)},
        {"LastNotificationPanelTime", [&] { return text(SaveLoadSystem::LastNotificationPanelTime()); },
         text(0.0f)},
        {"SettingValue(Music, 1)",
         [&] { return text(SaveLoadSystem::SettingValue(SettingType::Music, 1.0f)); }, text(1.0f)},
        {"PlayerNickname", [&] { return SaveLoadSystem::PlayerNickname("Игрок123"); }, "Игрок123"},
        {"GetString(Progress, null)",
         [&] { return SaveLoadSystem::GetString("Progress", std::nullopt).value_or("<null>"); }, "<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Read(), c.Expected);
    }
    EXPECT_EQ(Saver.Saves, 0);
}

TEST_F(SaveLoadSystemTest, PlayTimeOfferWritesMinutesThenSecondsUnderItsSkinsKeys) {
    std::vector<std::string> seenAtSaves;
    Saver.OnSave = [&] {
        seenAtSaves.push_back(IntOrAbsent("TimeSkinPanelSecondsLeftKey3MinutesKey") + "/" +
                              IntOrAbsent("TimeSkinPanelSecondsLeftKey3SecondsKey"));
    };
    SaveLoadSystem::TimeSkinPanelTimeLeft(3, TimeHelper(4, 59));
    EXPECT_EQ(seenAtSaves, (std::vector<std::string>{"4/absent", "4/59"}));
    EXPECT_EQ(SaveLoadSystem::TimeSkinPanelTimeLeftCount(3, TimeHelper(10, 0)), TimeHelper(4, 59));
    EXPECT_EQ(SaveLoadSystem::TimeSkinPanelTimeLeftCount(4, TimeHelper(10, 0)), TimeHelper(10, 0));
}

TEST_F(SaveLoadSystemTest, AddGemsRaisesTheChangeAndNewBalanceBeforeThreePersistedWrites) {
    Preset("GemsCountKey", 4);
    std::vector<std::string> trace;
    SaveLoadSystem::GemsAdded.Add([&](int count) {
        trace.push_back("GemsAdded " + std::to_string(count) + " seeing " +
                        std::to_string(SaveLoadSystem::GemsCount()));
    });
    SaveLoadSystem::GemsCountChange.Add([&](int balance) {
        trace.push_back("GemsCountChange " + std::to_string(balance) + " seeing " +
                        std::to_string(SaveLoadSystem::GemsCount()));
    });
    Saver.OnSave = [&] {
        trace.push_back("save gem=" + IntOrAbsent("IsGemAddedKeyg-1") +
                        " gems=" + IntOrAbsent("GemsCountKey") + " score=" + IntOrAbsent("score"));
    };

    SaveLoadSystem::AddGems(1, "g-1");

    EXPECT_EQ(trace, (std::vector<std::string>{
                         "GemsAdded 1 seeing 4",
                         "GemsCountChange 5 seeing 4",
                         "save gem=1 gems=4 score=absent",
                         "save gem=1 gems=5 score=absent",
                         "save gem=1 gems=5 score=5",
                     }));
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 5);
    EXPECT_TRUE(SaveLoadSystem::IsGemAdded("g-1"));
}

TEST_F(SaveLoadSystemTest, SpendingBelowZeroIsNotBoundedAndMarksNoGem) {
    Preset("GemsCountKey", 2);
    std::vector<int> changes;
    SaveLoadSystem::GemsAdded.Add([&](int count) { changes.push_back(count); });
    SaveLoadSystem::AddGems(-3);
    EXPECT_EQ(changes, (std::vector<int>{-3}));
    EXPECT_EQ(SaveLoadSystem::GemsCount(), -1);
    EXPECT_EQ(IntOrAbsent("score"), "-1");
    EXPECT_EQ(Store().IntDictionary.Count(), 2u);  // balance and score, no gem mark
    EXPECT_EQ(Saver.Saves, 2);
}

TEST_F(SaveLoadSystemTest, ChangeEventsRunBeforeOrAfterTheirWriteAsEachPromises) {
    struct Case {
        const char* Name;
        engine::Event<int>* RaisedEvent;
        std::string Key;
        int Previous;
        std::function<void()> Write;
        int Argument;
        std::string SeenInHandler;  // the stored value while the handler runs
        int SavesBeforeHandler;
    };
    const std::vector<Case> cases = {
        {"SkinChanged before", &SaveLoadSystem::SkinChanged, "SelectedSkinNumberKey", 1,
         [] { SaveLoadSystem::SaveSelectedSkinNumber(3); }, 3, "1", 0},
        {"SavePointIndexChanged after", &SaveLoadSystem::SavePointIndexChanged, "CurrentSavePointIndexKey", 0,
         [] { SaveLoadSystem::SaveCurrentSavePointIndex(2); }, 2, "2", 1},
        {"DeathCountChanged after add", &SaveLoadSystem::DeathCountChanged, "DeathCountKey", 4,
         [] { SaveLoadSystem::AddDeathCount(); }, 5, "5", 1},
        {"DeathCountChanged after reset", &SaveLoadSystem::DeathCountChanged, "DeathCountKey", 4,
         [] { SaveLoadSystem::ResetDeathCount(); }, 0, "0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveLoadSystem::InitializePlayerData(&Saver);
        Saver.Saves = 0;
        Preset(c.Key, c.Previous);
        std::vector<std::string> seen;
        const engine::EventToken token = c.RaisedEvent->Add([&](int value) {
            seen.push_back(std::to_string(value) + " seeing " + IntOrAbsent(c.Key) + " after " +
                           std::to_string(Saver.Saves) + " saves");
        });
        c.Write();
        c.RaisedEvent->Remove(token);
        EXPECT_EQ(seen,
                  (std::vector<std::string>{std::to_string(c.Argument) + " seeing " + c.SeenInHandler +
                                            " after " + std::to_string(c.SavesBeforeHandler) + " saves"}));
        EXPECT_EQ(Saver.Saves, 1);
    }
}

TEST_F(SaveLoadSystemTest, ThreeDeathsFromZeroRaiseOneTwoThree) {
    std::vector<int> counts;
    SaveLoadSystem::DeathCountChanged.Add([&](int count) { counts.push_back(count); });
    SaveLoadSystem::AddDeathCount();
    SaveLoadSystem::AddDeathCount();
    SaveLoadSystem::AddDeathCount();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
}

TEST_F(SaveLoadSystemTest, MaxReachedLevelOnlyGrows) {
    struct Step {
        int Level;
        std::string Stored;
        int Saves;
    };
    const Step steps[] = {
        {1, "absent", 0},  // the default read is 1, so 1 writes nothing
        {2, "2", 1},      {2, "2", 1}, {1, "2", 1}, {5, "5", 2}, {3, "5", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Level);
        SaveLoadSystem::TrySaveMaxReachedLevel(step.Level);
        EXPECT_EQ(IntOrAbsent("MaxLevelReachedKey"), step.Stored);
        EXPECT_EQ(Saver.Saves, step.Saves);
    }
}

TEST_F(SaveLoadSystemTest, OpenedAndClosedAreIndependentTestsOfOneMark) {
    EXPECT_FALSE(SaveLoadSystem::IsLevelOpened("2"));
    EXPECT_FALSE(SaveLoadSystem::IsLevelClosed("2"));
    SaveLoadSystem::SaveLevelNotOpened("2");
    EXPECT_FALSE(SaveLoadSystem::IsLevelOpened("2"));
    EXPECT_TRUE(SaveLoadSystem::IsLevelClosed("2"));
    SaveLoadSystem::SaveLevelOpened("2");
    EXPECT_TRUE(SaveLoadSystem::IsLevelOpened("2"));
    EXPECT_FALSE(SaveLoadSystem::IsLevelClosed("2"));
    EXPECT_FALSE(SaveLoadSystem::IsLevelOpened("20"));  // "LevelOpenedKey2" is not a prefix match
}

TEST_F(SaveLoadSystemTest, CountersAddOneToWhatIsStored) {
    Preset("AdsForSkinWatchedKey1", 2);
    Preset("gems_500", 7);
    SaveLoadSystem::AddAdsForSkinWatched(1);
    SaveLoadSystem::AddPurchase("gems_500");
    SaveLoadSystem::AddPurchase("gems_500");
    EXPECT_EQ(SaveLoadSystem::AdsForSkinWatchedCount(1), 3);
    EXPECT_EQ(SaveLoadSystem::GetPurchaseCount("gems_500"), 9);
}

TEST_F(SaveLoadSystemTest, SettingsAreSeparateAndEachMapSeesOnlyItsOwnValues) {
    SaveLoadSystem::SaveSettingValue(SettingType::Music, 0.3f);
    EXPECT_EQ(SaveLoadSystem::SettingValue(SettingType::Sound, 1.0f), 1.0f);
    EXPECT_EQ(SaveLoadSystem::SettingValue(SettingType::Music, 1.0f), 0.3f);

    // "Music" as an integer or a string is another value entirely.
    Preset("Music", 9);
    SaveLoadSystem::SetString("Music", "loud");
    EXPECT_EQ(SaveLoadSystem::SettingValue(SettingType::Music, 1.0f), 0.3f);
    EXPECT_EQ(Store().GetInt("Music", 0), 9);
    EXPECT_EQ(SaveLoadSystem::GetString("Music", ""), "loud");
    // And a type that was never written there reads as the reader's default.
    EXPECT_EQ(SaveLoadSystem::GetString("GemsCountKey", "none"), "none");
}

TEST(SaveLoadSystemBeforeLoad, ReadsGiveDefaultsAndWritesAreDroppedWithAnError) {
    SaveLoadSystem::ResetForTests();
    engine::LogCapture log(false);
    EXPECT_EQ(SaveLoadSystem::Data(), nullptr);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 0);
    EXPECT_EQ(SaveLoadSystem::PlayerNickname("Игрок123"), "Игрок123");
    SaveLoadSystem::AddGems(3, "g");
    SaveLoadSystem::SavePlayerNickname("x");
    EXPECT_EQ(SaveLoadSystem::Data(), nullptr);
    EXPECT_TRUE(log.ContainsError("\"GemsCountKey\" written before the save store was loaded"));
    EXPECT_TRUE(log.ContainsError("\"PlayerNicknameKey\" written before the save store was loaded"));
}

TEST(SaveLoadSystemStore, SetPlayerDataInstallsTheStoreWithTheGivenSaver) {
    RecordingSaver saver;
    auto data = std::make_shared<PlayerData>();
    data->IntDictionary.Set("GemsCountKey", 12);
    SaveLoadSystem::SetPlayerData(data, &saver);
    EXPECT_EQ(SaveLoadSystem::LoadPlayerData(), data);
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 12);
    SaveLoadSystem::PurchaseSkin(1);
    EXPECT_EQ(saver.Saves, 1);
    SaveLoadSystem::ResetForTests();
}
