#pragma once
// LevelData: a level scene's marker of the hero start transform, for designers. Game logic places the
// hero from the level description (LevelStaticData::InitialHeroPosition), not from here.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class LevelData : public engine::Behaviour {
public:
    engine::Transform* InitialHeroPosition() const { return _initialHeroPosition.Get(); }

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::Transform> _initialHeroPosition;
};

}  // namespace game
