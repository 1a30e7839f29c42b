/*
 * Maps each game-level question or change onto a key in one shared store. Reads and writes funnel
 * through a few private typed helpers, which decide what happens while no store is installed:
 * reads fall back to the default and writes are logged and dropped. The named operations above
 * them build the key, pick the default and raise the change events. Since an absent key reads as
 * its default, a new save needs no set-up of its values.
 */
#include "Logic/SaveLoadSystem.h"

#include "engine/core/Debug.h"

namespace game {
namespace {

// Skin 3 with IsSkinPurchasedKey gives "IsSkinPurchasedKey3". Nothing separates the parts, so a
// changed prefix would no longer find the values already saved.
std::string Composite(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace

void SaveLoadSystem::InitializePlayerData(ISaver* saver) {
    // Replacing the store can destroy the previous one, so a raw pointer from Data() must not be
    // kept across this call or SetPlayerData.
    _data = std::make_shared<PlayerData>(saver);
}

void SaveLoadSystem::DeleteAll() {
    if (_data != nullptr) {
        _data->DeleteAll();
    }
    // Raised even when no store is installed, so listeners show the defaults in either case.
    GemsCountChange.Invoke(0);
    SkinChanged.Invoke(0);
    SavePointIndexChanged.Invoke(0);
    DeathCountChanged.Invoke(0);
}

void SaveLoadSystem::SetPlayerData(std::shared_ptr<PlayerData> data, ISaver* saver) {
    _data = data ? std::move(data) : std::make_shared<PlayerData>();
    // Set on the passed object itself, not on a copy, so other holders of the same store see the
    // new saver too.
    _data->SetSaver(saver);
}

// Each setter goes through here, so a write made too early is reported with its key instead of
// dereferencing null.
PlayerData* SaveLoadSystem::StoreForWrite(const std::string& key) {
    if (_data == nullptr) {
        engine::Debug::LogError("SaveLoadSystem: \"" + key +
                                "\" written before the save store was loaded; the value is dropped");
    }
    return _data.get();
}

int SaveLoadSystem::GetInt(const std::string& key, int defaultValue) {
    return _data ? _data->GetInt(key, defaultValue) : defaultValue;
}

void SaveLoadSystem::SetInt(const std::string& key, int value) {
    if (PlayerData* store = StoreForWrite(key)) {
        store->SetInt(key, value);
    }
}

float SaveLoadSystem::GetFloat(const std::string& key, float defaultValue) {
    return _data ? _data->GetFloat(key, defaultValue) : defaultValue;
}

void SaveLoadSystem::SetFloat(const std::string& key, float value) {
    if (PlayerData* store = StoreForWrite(key)) {
        store->SetFloat(key, value);
    }
}

void SaveLoadSystem::SetString(const std::string& key, const std::string& value) {
    if (PlayerData* store = StoreForWrite(key)) {
        store->SetString(key, value);
    }
}

std::string SaveLoadSystem::GetString(const std::string& key, const std::string& defaultValue) {
    return _data ? _data->GetString(key, defaultValue) : defaultValue;
}

// Chosen by passing std::nullopt as the second argument. Unlike the overload with a default, it
// lets the caller tell a missing key from a stored empty string.
std::optional<std::string> SaveLoadSystem::GetString(const std::string& key, std::nullopt_t) {
    if (_data == nullptr) {
        return std::nullopt;
    }
    const std::string* value = _data->StringDictionary.Find(key);
    // Returns a copy, so the result stays valid when the store changes later.
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

int SaveLoadSystem::GemsCount() {
    return GetInt(GemsCountKey, 0);
}

void SaveLoadSystem::AddGems(int count, const std::optional<std::string>& gemId) {
    GemsAdded.Invoke(count);
    // Computed after GemsAdded has run and before GemsCountChange. A subscriber of the latter must
    // not change the balance itself, since the writes below would replace its value. With 10 gems,
    // a count of -3 announces and stores 7.
    const int balance = GemsCount() + count;
    GemsCountChange.Invoke(balance);
    if (gemId) {
        AddGemId(*gemId);
    }
    SetInt(GemsCountKey, balance);
    SetInt(ScoreKey, balance);
}

bool SaveLoadSystem::IsGemAdded(const std::string& id) {
    // One integer key per gem; only the value 1 means collected, and an absent key reads as 0.
    return GetInt(IsGemAddedKey + id, 0) == 1;
}

void SaveLoadSystem::AddGemId(const std::string& id) {
    SetInt(IsGemAddedKey + id, 1);
}

int SaveLoadSystem::MaxReachedLevel(int defaultValue) {
    return GetInt(MaxLevelReachedKey, defaultValue);
}

void SaveLoadSystem::TrySaveMaxReachedLevel(int levelNumber) {
    // With 4 stored, level 5 is written while 4 and 3 are not. On a new store level 1 writes
    // nothing, so MaxReachedLevel still returns its caller's default.
    if (GetInt(MaxLevelReachedKey, 1) < levelNumber) {
        SetInt(MaxLevelReachedKey, levelNumber);
    }
}

// The mark has three states: 1 opened, -1 closed and 0 for no mark. An unmarked level is neither
// opened nor closed, so this is not the opposite of IsLevelClosed.
bool SaveLoadSystem::IsLevelOpened(const std::string& levelNumber) {
    return GetInt(LevelOpenedKey + levelNumber, 0) == 1;
}

bool SaveLoadSystem::IsLevelClosed(const std::string& levelNumber) {
    return GetInt(LevelOpenedKey + levelNumber, 0) == -1;
}

void SaveLoadSystem::SaveLevelOpened(const std::string& levelNumber) {
    SetInt(LevelOpenedKey + levelNumber, 1);
}

void SaveLoadSystem::SaveLevelNotOpened(const std::string& levelNumber) {
    SetInt(LevelOpenedKey + levelNumber, -1);
}

int SaveLoadSystem::SelectedSkinNumber() {
    return GetInt(SelectedSkinNumberKey, 0);
}

void SaveLoadSystem::SaveSelectedSkinNumber(int value) {
    // Subscribers must take the skin from the argument, because SelectedSkinNumber() still gives
    // the previous one here.
    SkinChanged.Invoke(value);
    SetInt(SelectedSkinNumberKey, value);
}

bool SaveLoadSystem::IsSkinPurchased(int skinNumber) {
    return GetInt(Composite(IsSkinPurchasedKey, skinNumber), 0) == 1;
}

void SaveLoadSystem::PurchaseSkin(int skinNumber) {
    SetInt(Composite(IsSkinPurchasedKey, skinNumber), 1);
}

int SaveLoadSystem::AdsForSkinWatchedCount(int skinNumber) {
    return GetInt(Composite(AdsForSkinWatchedKey, skinNumber), 0);
}

void SaveLoadSystem::AddAdsForSkinWatched(int skinNumber) {
    const std::string key = Composite(AdsForSkinWatchedKey, skinNumber);
    // The first advert finds no key, reads 0 and stores 1.
    SetInt(key, GetInt(key, 0) + 1);
}

TimeHelper SaveLoadSystem::TimeSkinPanelTimeLeftCount(int skinNumber, TimeHelper defaultValue) {
    const std::string prefix = Composite(TimeSkinPanelSecondsLeftKey, skinNumber);
    // Each part falls back on its own: if only the minutes are stored, the seconds come from
    // defaultValue. For skin 2 the minutes key is "TimeSkinPanelSecondsLeftKey2MinutesKey".
    return TimeHelper(GetInt(prefix + MinutesKey, defaultValue.Minutes),
                      GetInt(prefix + SecondsKey, defaultValue.Seconds));
}

void SaveLoadSystem::TimeSkinPanelTimeLeft(int skinNumber, TimeHelper value) {
    const std::string prefix = Composite(TimeSkinPanelSecondsLeftKey, skinNumber);
    SetInt(prefix + MinutesKey, value.Minutes);
    SetInt(prefix + SecondsKey, value.Seconds);
}

int SaveLoadSystem::CurrentSavePointIndex(int defaultValue) {
    return GetInt(CurrentSavePointIndexKey, defaultValue);
}

void SaveLoadSystem::SaveCurrentSavePointIndex(int index) {
    SetInt(CurrentSavePointIndexKey, index);
    SavePointIndexChanged.Invoke(index);
}

int SaveLoadSystem::DeathCount() {
    return GetInt(DeathCountKey, 0);
}

void SaveLoadSystem::AddDeathCount() {
    // Kept in a local so that the stored value and the announced one are the same number.
    const int count = DeathCount() + 1;
    SetInt(DeathCountKey, count);
    DeathCountChanged.Invoke(count);
}

void SaveLoadSystem::ResetDeathCount() {
    SetInt(DeathCountKey, 0);
    DeathCountChanged.Invoke(0);
}

int SaveLoadSystem::LastMusicIndex() {
    return GetInt(LastMusicIndexKey, 0);
}

void SaveLoadSystem::SaveLastMusicIndex(int index) {
    SetInt(LastMusicIndexKey, index);
}

int SaveLoadSystem::GetPurchaseCount(const std::string& id) {
    return GetInt(id, 0);
}

void SaveLoadSystem::AddPurchase(const std::string& id) {
    // Ids share the integer keys with the constants of this class, so a product id must not equal
    // one of those texts.
    SetInt(id, GetInt(id, 0) + 1);
}

float SaveLoadSystem::SpeedrunTime() {
    return GetFloat(SpeedRunTime, 0.0f);
}

void SaveLoadSystem::SaveSpeedrunTime(float time) {
    SetFloat(SpeedRunTime, time);
}

float SaveLoadSystem::LastNotificationPanelTime() {
    return GetFloat(NotificationPanelTimeKey, 0.0f);
}

void SaveLoadSystem::SaveLastNotificationPanelTime(float time) {
    SetFloat(NotificationPanelTimeKey, time);
}

float SaveLoadSystem::SettingValue(SettingType type, float defaultValue) {
    return GetFloat(std::string(SettingTypeName(type)), defaultValue);
}

void SaveLoadSystem::SaveSettingValue(SettingType type, float sliderValue) {
    // The slider value is stored as given, without clamping, and a rename of the setting would
    // change its key.
    SetFloat(std::string(SettingTypeName(type)), sliderValue);
}

std::string SaveLoadSystem::PlayerNickname(const std::string& defaultPlayerNickname) {
    return GetString(PlayerNicknameKey, defaultPlayerNickname);
}

void SaveLoadSystem::SavePlayerNickname(const std::string& nickname) {
    SetString(PlayerNicknameKey, nickname);
}

void SaveLoadSystem::ResetForTests() {
    // Static members outlive a single run of the game, so a subscriber left here would still be
    // called in the next one.
    _data.reset();
    GemsAdded.Clear();
    GemsCountChange.Clear();
    SkinChanged.Clear();
    SavePointIndexChanged.Clear();
    DeathCountChanged.Clear();
}

}  // namespace game
