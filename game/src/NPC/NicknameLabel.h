#pragma once
// NicknameLabel: the bot's nickname floating over its head (turned to the camera by LookAtHero).

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class NicknameLabel : public engine::Behaviour {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    void Reflect(engine::Fields& fields) override;

private:
    std::string _text;
};

}  // namespace game
