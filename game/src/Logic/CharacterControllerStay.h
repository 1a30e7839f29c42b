#pragma once
// CharacterControllerStay: the hero-stay trigger over a platform's top, or along a speed strip. Moving
// and rotating platforms and speed strips listen to it and move the hero's controller from there.

#include "Logic/TriggerStay.h"
#include "engine/physics/CharacterController.h"

namespace game {

class CharacterControllerStay final : public TriggerStay<engine::CharacterController> {};

}  // namespace game
