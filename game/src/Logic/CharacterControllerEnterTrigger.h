#pragma once
// CharacterControllerEnterTrigger: the hero-enter trigger (the hero is the object with a character
// controller). Gems and jump-boost pads listen to it.

#include "Logic/TriggerEnter.h"
#include "engine/physics/CharacterController.h"

namespace game {

class CharacterControllerEnterTrigger final : public TriggerEnter<engine::CharacterController> {};

}  // namespace game
