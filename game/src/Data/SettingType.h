#pragma once
// SettingType: the volume settings the player can change. The name of a value is also its save key
// (SaveLoadSystem::SettingValue), so the names must never change.

#include <string_view>

namespace game {

enum class SettingType { Music = 0, Sound = 1 };

// "Music" or "Sound"; "" for a value outside the enum.
constexpr std::string_view SettingTypeName(SettingType type) {
    switch (type) {
        case SettingType::Music:
            return "Music";
        case SettingType::Sound:
            return "Sound";
    }
    return "";
}

}  // namespace game
