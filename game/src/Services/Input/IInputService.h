#pragma once
// IInputService: all player input the game reads. Created once by the bootstrap state and kept in
// AllServices for the whole run. Values are read on demand from the current frame's input.

#include "Infrastructure/Services/IService.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace game {

class IInputService : public IService {
public:
    // The move vector (stick or keys, length at most 1).
    virtual engine::Vector2 Move() const = 0;
    // The look vector: the touch-look field's value on phones, else the "Look" action's value.
    virtual engine::Vector2 Look() const = 0;
    // True while the jump control is pressed past 0.9.
    virtual bool IsJumping() const = 0;

    // Raised when the swap-lobby-panel key goes down (once per press).
    virtual engine::Event<>& SwapLobbyPanel() = 0;
    // Raised after Disable() has switched the action map off.
    virtual engine::Event<>& Disabled() = 0;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace game
