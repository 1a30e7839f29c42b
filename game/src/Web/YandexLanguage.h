#pragma once
// YandexLanguage: the languages the web platform reports, by their codes.

namespace game {

enum class YandexLanguage { ru = 0, en = 1, tr = 2 };

}  // namespace game
