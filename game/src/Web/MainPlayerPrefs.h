#pragma once
// MainPlayerPrefs: the preferences store under the game's own names; each call forwards straight to
// engine::PlayerPrefs. The game keeps its saved values in SaveLoadSystem instead; only a few components
// keep flags of their own directly in the preferences store.

#include <string>

namespace game {

class MainPlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace game
