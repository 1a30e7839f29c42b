#pragma once
// NPCInformation: one bot's identity, built when the bot is released. The skin material joins the
// name together with the skin catalogue.

#include <string>

namespace game {

class NPCInformation {
public:
    explicit NPCInformation(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

}  // namespace game
