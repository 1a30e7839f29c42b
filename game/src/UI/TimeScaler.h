#pragma once
// TimeScaler: every frame sets the global time scale to _timeScale. Field: "_timeScale".

#include "engine/core/Behaviour.h"

namespace game {

class TimeScaler : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Update() override;

private:
    float _timeScale = 0.0f;
};

}  // namespace game
