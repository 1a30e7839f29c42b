#pragma once
// GemsPanel: the HUD's gem counter. Each time a flying icon reaches it, the counter shows the current
// balance and bumps.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationClipPlayer;
}

namespace game {

class GemsAnimationSpawner;
class GemsCountText;

class GemsPanel : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGemArrived();

    engine::Ref<GemsAnimationSpawner> _gemsAnimationSpawner;
    engine::Ref<engine::AnimationClipPlayer> _animation;
    engine::Ref<GemsCountText> _gemsCountText;
};

}  // namespace game
