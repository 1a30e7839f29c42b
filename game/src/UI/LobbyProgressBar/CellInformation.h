#pragma once
// CellInformation: what one cell of the progress bar shows: the reward skin's material (or none), the
// cell's state, and the hero model's animation number (the reward skins met so far, this one included).

#include <memory>

#include "UI/LobbyProgressBar/State.h"
#include "engine/render/Material.h"

namespace game {

struct CellInformation {
    CellInformation(std::shared_ptr<engine::Material> content, game::State state, int animationIndex)
        : Content(std::move(content)), State(state), AnimationIndex(animationIndex) {}

    std::shared_ptr<engine::Material> Content;
    game::State State;
    int AnimationIndex;
};

}  // namespace game
