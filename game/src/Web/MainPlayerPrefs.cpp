/*
 * Passes typed reads and writes unchanged to engine::PlayerPrefs and keeps no cache of its own, so
 * a value set here and one set through the engine under the same key are one entry; defaults are
 * handed on for the engine to apply.
 */
#include "Web/MainPlayerPrefs.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {

int MainPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void MainPlayerPrefs::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}

float MainPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

void MainPlayerPrefs::SetFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}

std::string MainPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void MainPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

}  // namespace game
