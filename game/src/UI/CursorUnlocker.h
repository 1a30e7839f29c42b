#pragma once
// CursorUnlocker: on its first frame makes the cursor visible and free (menus in scenes where play
// had locked it). No fields.

#include "engine/core/Behaviour.h"

namespace game {

class CursorUnlocker : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
