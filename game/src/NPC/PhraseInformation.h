#pragma once
// PhraseInformation: one line of chat as the phrase service announces it: who said it, the colour of
// their nickname and what they said.

#include <string>

#include "engine/core/Color.h"

namespace game {

struct PhraseInformation {
    PhraseInformation(std::string nickname, std::string text, engine::Color nicknameColor)
        : Nickname(std::move(nickname)), NicknameColor(nicknameColor), Text(std::move(text)) {}

    std::string Nickname;
    engine::Color NicknameColor;
    std::string Text;
};

}  // namespace game
