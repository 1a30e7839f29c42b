#pragma once
// SaveLoadSystem: the static facade through which the game reads and writes every saved value. It holds
// the one save store (PlayerData), names every save key, builds the composite keys, applies the small
// rules that go with them and raises the five change events.
//
// Contract
// - Data() is null until the loader installs a store at start-up (InitializePlayerData or
//   SetPlayerData). Before that, reads return their defaults and writes are dropped with an error line.
// - Every operation that writes an integer persists the whole store at once (PlayerData::SetInt);
//   float and string writes are persisted with the next integer write.
// - Composite keys are plain concatenations: "LevelOpenedKey" + "3" is "LevelOpenedKey3". The key texts
//   are fixed because stored saves use them.
// - The events run synchronously inside the call that raises them, on the caller's thread, and only
//   when they have subscribers. GemsAdded, GemsCountChange and SkinChanged run before the write (so
//   their subscribers still read the old value); SavePointIndexChanged and DeathCountChanged after it.
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Data/SettingType.h"
#include "Logic/TimeHelper.h"
#include "Web/ISaver.h"
#include "Web/PlayerData.h"
#include "engine/core/Event.h"

namespace game {

class SaveLoadSystem {
public:
    // Save keys (each text equals the constant's name).
    static constexpr const char* NotificationPanelTimeKey = "NotificationPanelTimeKey";
    static constexpr const char* MinutesKey = "MinutesKey";
    static constexpr const char* SecondsKey = "SecondsKey";
    static constexpr const char* MaxLevelReachedKey = "MaxLevelReachedKey";
    static constexpr const char* LevelOpenedKey = "LevelOpenedKey";
    static constexpr const char* GemsCountKey = "GemsCountKey";
    static constexpr const char* IsGemAddedKey = "IsGemAddedKey";
    static constexpr const char* SelectedSkinNumberKey = "SelectedSkinNumberKey";
    static constexpr const char* IsSkinPurchasedKey = "IsSkinPurchasedKey";
    static constexpr const char* SpeedRunTime = "SpeedRunTime";
    static constexpr const char* AdsForSkinWatchedKey = "AdsForSkinWatchedKey";
    static constexpr const char* TimeSkinPanelSecondsLeftKey = "TimeSkinPanelSecondsLeftKey";
    static constexpr const char* PlayerNicknameKey = "PlayerNicknameKey";
    static constexpr const char* CurrentSavePointIndexKey = "CurrentSavePointIndexKey";
    static constexpr const char* DeathCountKey = "DeathCountKey";
    static constexpr const char* LastMusicIndexKey = "LastMusicIndexKey";

    // Change events; the argument is given with each operation below.
    static inline engine::Event<int> GemsAdded;
    static inline engine::Event<int> GemsCountChange;
    static inline engine::Event<int> SkinChanged;
    static inline engine::Event<int> SavePointIndexChanged;
    static inline engine::Event<int> DeathCountChanged;

    // --- Store access ---
    // The store, or null before start-up installed one.
    static PlayerData* Data() { return _data.get(); }
    // A new empty store with `saver` (not owned) becomes the game's store.
    static void InitializePlayerData(ISaver* saver);
    // `data` becomes the game's store, with `saver` as its saver. A null `data` installs an empty store.
    static void SetPlayerData(std::shared_ptr<PlayerData> data, ISaver* saver);
    static std::shared_ptr<PlayerData> LoadPlayerData() { return _data; }
    // Empties the store in place (same store, same saver; no save request, so the next integer write
    // persists only what was written since), then tells the listeners that the values they show are
    // back at their defaults: GemsCountChange(0), SkinChanged(0), SavePointIndexChanged(0) and
    // DeathCountChanged(0). A progress reset.
    static void DeleteAll();

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The stored string, or nullopt when the key holds none.
    static std::optional<std::string> GetString(const std::string& key, std::nullopt_t);

    // --- Gems ---
    static int GemsCount();
    // Raises GemsAdded(count), then GemsCountChange(new balance), marks `gemId` collected when given,
    // then writes the new balance under GemsCountKey and "score". `count` may be negative (spending);
    // no bound is applied.
    static void AddGems(int count, const std::optional<std::string>& gemId = std::nullopt);
    static bool IsGemAdded(const std::string& id);
    static void AddGemId(const std::string& id);

    // --- Levels (level numbers as their decimal text) ---
    static int MaxReachedLevel(int defaultValue);
    // Writes `levelNumber` only when it is above the stored maximum (read with default 1).
    static void TrySaveMaxReachedLevel(int levelNumber);
    static bool IsLevelOpened(const std::string& levelNumber);
    static bool IsLevelClosed(const std::string& levelNumber);
    static void SaveLevelOpened(const std::string& levelNumber);
    static void SaveLevelNotOpened(const std::string& levelNumber);

    // --- Skins ---
    static int SelectedSkinNumber();
    // Raises SkinChanged(value), then writes it.
    static void SaveSelectedSkinNumber(int value);
    static bool IsSkinPurchased(int skinNumber);
    static void PurchaseSkin(int skinNumber);
    static int AdsForSkinWatchedCount(int skinNumber);
    static void AddAdsForSkinWatched(int skinNumber);
    static TimeHelper TimeSkinPanelTimeLeftCount(int skinNumber, TimeHelper defaultValue);
    // Writes the minutes, then the seconds (two persisted integer writes).
    static void TimeSkinPanelTimeLeft(int skinNumber, TimeHelper value);

    // --- Save points and deaths ---
    static int CurrentSavePointIndex(int defaultValue);
    // Writes, then raises SavePointIndexChanged(index).
    static void SaveCurrentSavePointIndex(int index);
    static int DeathCount();
    // Writes count + 1, then raises DeathCountChanged(count + 1).
    static void AddDeathCount();
    // Writes 0, then raises DeathCountChanged(0).
    static void ResetDeathCount();

    // --- Music, purchases, times, settings, nickname ---
    static int LastMusicIndex();
    static void SaveLastMusicIndex(int index);
    // Product ids are keys of their own, without a prefix.
    static int GetPurchaseCount(const std::string& id);
    static void AddPurchase(const std::string& id);
    static float SpeedrunTime();
    static void SaveSpeedrunTime(float time);
    static float LastNotificationPanelTime();
    static void SaveLastNotificationPanelTime(float time);
    // Under the setting's name ("Music", "Sound") in the float map.
    static float SettingValue(SettingType type, float defaultValue);
    static void SaveSettingValue(SettingType type, float sliderValue);
    static std::string PlayerNickname(const std::string& defaultPlayerNickname);
    static void SavePlayerNickname(const std::string& nickname);

    // Drops the store and every event subscriber (tests that run the game more than once in a process).
    static void ResetForTests();

private:
    // A copy of the gem balance, written with it and never read.
    static constexpr const char* ScoreKey = "score";

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    // The store for a write, or null (logged) before one was installed.
    static PlayerData* StoreForWrite(const std::string& key);

    static inline std::shared_ptr<PlayerData> _data;
};

}  // namespace game
