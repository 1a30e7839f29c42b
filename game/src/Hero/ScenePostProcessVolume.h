#pragma once
// ScenePostProcessVolume: switches off motion blur in the scene's post-processing volume on its first
// frame (the camera rig's turns smear otherwise). A missing volume is logged and nothing changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class PostProcessVolume;
}

namespace game {

class ScenePostProcessVolume : public engine::Behaviour {
public:
    engine::PostProcessVolume* PostProcessVolume() const;
    void SetPostProcessVolume(engine::PostProcessVolume* volume);

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::PostProcessVolume> _postProcessVolume;
};

}  // namespace game
