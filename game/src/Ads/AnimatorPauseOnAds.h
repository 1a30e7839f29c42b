#pragma once
// AnimatorPauseOnAds: freezes one animator while an advert is on screen (speed 0 on StartShowingAds,
// 1 on EndShowingAds). Takes the manager from AdsManager::Instance() when created.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class AdsManager;

class AnimatorPauseOnAds : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartShowingAds();
    void OnEndShowingAds();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AdsManager> adsManager;
};

}  // namespace game
