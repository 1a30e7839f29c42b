#pragma once
// DisableOnDesktop: on its first frame deactivates its own object on desktop (the on-screen stick,
// the jump button and the touch-look field, which a mouse and keyboard replace). On the phone the
// object stays as it is. No fields.

#include "engine/core/Behaviour.h"

namespace game {

class DisableOnDesktop : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
