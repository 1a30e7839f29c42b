#pragma once
// DeathCountText: the HUD's death counter. Shows "<Deaths>: <count>" (the phrase "Deaths"
// translated) in the Text on its object: the stored count on its first frame, then every new count
// that SaveLoadSystem::DeathCountChanged reports, until it is destroyed.

#include "engine/core/Behaviour.h"

namespace game {

class DeathCountText : public engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDeathCountChanged(int count);

    bool _subscribed = false;
};

}  // namespace game
