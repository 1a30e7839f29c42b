#pragma once
// NPCInformation: one bot's identity, built when the bot is released: its nickname and the material
// of its skin (the next of each cycling list).

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace game {

class NPCInformation {
public:
    NPCInformation(std::string name, std::shared_ptr<engine::Material> skin)
        : Name(std::move(name)), Skin(std::move(skin)) {}

    std::string Name;
    std::shared_ptr<engine::Material> Skin;
};

}  // namespace game
