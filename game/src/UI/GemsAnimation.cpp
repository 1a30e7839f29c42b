/*
 * Steps a rectangle towards its anchored origin every frame and shifts a second rectangle along a
 * curve. Start records the coordinate sum that Update measures progress against, so it has to run
 * before the first Update.
 */
#include "UI/GemsAnimation.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float kArrivedWithin = 0.1f;

// Returns the target itself once it lies within maxStep; otherwise goes maxStep along the unit
// direction. From (30, 40) to (0, 0) with maxStep 10 the distance is 50 and the result is (24,
// 32). The zero test prevents a division by zero if maxStep is negative.
engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxStep) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= maxStep || distance == 0.0f) {
        return to;
    }
    return {from.x + dx / distance * maxStep, from.y + dy / distance * maxStep};
}

}  // namespace

void GemsAnimation::Reflect(engine::Fields& fields) {
    fields.Field("_speed", _speed);
    fields.Field("_rect", _rect);
    fields.Field("_curve", _curve);
    fields.Field("_image", _image);
    fields.Field("_maxValues", _maxValues);
}

void GemsAnimation::Start() {
    if (engine::RectTransform* rect = _rect.Get()) {
        const engine::Vector2 a = rect->AnchoredPosition();
        _startPositionValue = std::fabs(a.x + a.y);
    }
}

void GemsAnimation::Update() {
    engine::RectTransform* rect = _rect.Get();
    if (rect == nullptr || _arrived) {
        return;
    }
    // Progress is taken from the position before this frame's step: a start at (300, 100) stores
    // 400, so at (150, 50) the sum is 200 and progress is 0.5.
    const engine::Vector2 a = rect->AnchoredPosition();
    const engine::Vector2 next = MoveTowards(a, engine::Vector2(0.0f, 0.0f), _speed * engine::Time::DeltaTime());
    // A start already at the counter counts as a finished flight.
    const float progress = _startPositionValue > 0.0f ? 1.0f - std::fabs(a.x + a.y) / _startPositionValue : 1.0f;
    const float c = _curve.Evaluate(progress);
    rect->SetAnchoredPosition(next);
    if (engine::RectTransform* image = _image.Get()) {
        image->SetAnchoredPosition(engine::Vector2(_maxValues.x * c, _maxValues.y * c));
    }
    if (std::fabs(next.x + next.y) < kArrivedWithin) {
        // Set before the event and the Destroy call, so an Update that still runs afterwards
        // returns early and cannot raise the event twice.
        _arrived = true;
        if (_gemArrived.HasSubscribers()) {
            _gemArrived.Invoke();
        }
        engine::Object::Destroy(&GetGameObject());
    }
}

PEAKRUN_REGISTER_COMPONENT(GemsAnimation);

}  // namespace game
