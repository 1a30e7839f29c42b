#pragma once
// SkinPanelsInitializer: sets the shop's panels up on its first frame (which also dresses the hero in
// the saved skin). Field: "_skinPanels".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SkinPanels;

class SkinPanelsInitializer : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<SkinPanels> _skinPanels;
};

}  // namespace game
