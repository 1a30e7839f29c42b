#pragma once
// DisableOnMobile: on its first frame deactivates its own object on the phone (desktop-only things:
// key hints, a mouse-look note). On desktop the object stays as it is. No fields.

#include "engine/core/Behaviour.h"

namespace game {

class DisableOnMobile : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
