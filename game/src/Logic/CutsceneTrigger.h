#pragma once
// CutsceneTrigger: when the hero enters `_trigger`, shows `_cutscene` (Cutscene::Show) and then
// deactivates its own object, so it fires once per visit of the level.

#include "Logic/HeroTriggerListener.h"
#include "engine/core/Ref.h"

namespace game {

class Cutscene;

class CutsceneTrigger : public HeroEnterListener {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    void OnHero(engine::CharacterController& controller) override;

    engine::Ref<Cutscene> _cutscene;
};

}  // namespace game
