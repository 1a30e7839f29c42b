#pragma once
// GemsAnimation: one gem icon flying across the HUD to the gem counter, which sits at the anchored
// origin of the icon's parent. Each frame the icon's rectangle moves straight towards (0, 0) by at
// most _speed x the frame time (UI units per second, no overshoot) while its inner image is offset
// by _maxValues x _curve(progress), which bends the flight into an arc. Progress is measured by the
// sum of the coordinates: 1 - |x + y| / |x0 + y0|. Once |x + y| < 0.1 the icon raises GemArrived and
// destroys its object (so a start whose coordinates already sum to less than 0.1 arrives at once).
// Runs on game time: it freezes while the game is paused.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace game {

class GemsAnimation : public engine::Behaviour {
public:
    engine::Event<>& GemArrived() { return _gemArrived; }
    bool HasArrived() const { return _arrived; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float _speed = 2.0f;
    engine::Ref<engine::RectTransform> _rect;
    engine::AnimationCurve _curve;
    engine::Ref<engine::RectTransform> _image;
    engine::Vector2 _maxValues{200.0f, -200.0f};
    float _startPositionValue = 0.0f;
    bool _arrived = false;
    engine::Event<> _gemArrived;
};

}  // namespace game
