#pragma once
// GoToNextPointPanel: offers the skip to the next save point. Each time the hero is put back on a
// point (HeroTransfered: after a death, or by the skip itself) the offer is shown when the death
// count has reached _countToShow (3: from the third death since the last save point) and hidden
// otherwise; it is not re-evaluated when the count changes in between. Created with the HUD.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class GoToNextPointButton;
class Hero;

class GoToNextPointPanel : public engine::Behaviour {
public:
    void TryShowPanel();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _countToShow = 3;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<GoToNextPointButton> _button;
    engine::Ref<Hero> _hero;
};

}  // namespace game
