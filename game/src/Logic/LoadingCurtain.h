#pragma once
// LoadingCurtain: covers the screen while a scene changes. Each border piece is scaled on its vertical
// axis from 0 (open) to 1 (closed); the other two axes stay 1. Both routines run on unscaled time, so
// the curtain moves while the game is paused (time scale 0).
//
// Closing: from (1, 0, 1), add unscaled frame time x _showingSpeed to the vertical scale each frame and
// give it to every border, until it reaches 1; the last step may overshoot (1.02, say) and is shown
// for one frame; then every border gets exactly (1, 1, 1), an interstitial advert is offered and Showed
// is raised. Opening runs the other way and ends at exactly (1, 0, 1).
//
// The two routines do not stop each other: a close and an open started together both write the scale
// until each ends. The curtain marks itself to survive scene loads when it wakes, so its routines keep
// running across the scene change.

#include <vector>

#include "Logic/ILoadingCurtain.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

class LoadingCurtain : public engine::Behaviour, public ILoadingCurtain {
public:
    void Show() override;
    void Hide() override;
    engine::Event<>& Showed() override { return _showed; }

    // The closing and opening routines, for callers that start them on the curtain themselves.
    engine::Routine ShowCoroutine();
    engine::Routine HideCoroutine();

    float ShowingSpeed() const { return _showingSpeed; }
    const std::vector<engine::Ref<engine::Transform>>& CurtainBorders() const { return _curtainBorders; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    void SetBordersScale(engine::Vector3 scale);
    // Offers the advertising facade the chance of an interstitial while the screen is covered.
    void TryShowInterstitial();

    // Fraction of the full cover per second of unscaled time.
    float _showingSpeed = 1.5f;
    std::vector<engine::Ref<engine::Transform>> _curtainBorders;
    engine::Event<> _showed;
};

}  // namespace game
