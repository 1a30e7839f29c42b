/*
 * Holds the saved values in three typed maps and tells the saver about integer writes. The getters
 * look only in memory and return the caller's default when Find gives null, without storing that
 * default.
 */
#include "Web/PlayerData.h"

namespace game {

PlayerData::PlayerData(ISaver* saver) : _saver(saver) {}

int PlayerData::GetInt(const std::string& id, int defaultValue) const {
    const std::int32_t* value = IntDictionary.Find(id);
    return value != nullptr ? *value : defaultValue;
}

void PlayerData::SetInt(const std::string& id, int value) {
    IntDictionary.Set(id, value);
    // The map is changed first because the loader's Save serialises the store during the call; in
    // the other order the written text would lack this value.
    if (_saver != nullptr) {
        _saver->Save(false);
    }
}

float PlayerData::GetFloat(const std::string& id, float defaultValue) const {
    const float* value = FloatDictionary.Find(id);
    return value != nullptr ? *value : defaultValue;
}

void PlayerData::SetFloat(const std::string& id, float value) {
    FloatDictionary.Set(id, value);
}

std::string PlayerData::GetString(const std::string& id, const std::string& defaultValue) const {
    const std::string* value = StringDictionary.Find(id);
    return value != nullptr ? *value : defaultValue;
}

void PlayerData::SetString(const std::string& id, std::string value) {
    StringDictionary.Set(id, std::move(value));
}

void PlayerData::DeleteKey(const std::string& key) {
    StringDictionary.Remove(key);
    FloatDictionary.Remove(key);
    IntDictionary.Remove(key);
}

void PlayerData::DeleteAll() {
    IntDictionary.Clear();
    FloatDictionary.Clear();
    StringDictionary.Clear();
}

}  // namespace game
