/*
 * Turns a set of (time, value) keys into a smooth curve, sorting them lazily before a read and
 * easing between the two keys around the requested time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace engine {

void AnimationCurve::Reflect(Fields& fields) {
    fields.Field("keys", _keys);
    _sorted = false;
}

void AnimationCurve::SortIfNeeded() const {
    if (!_sorted) {
        // Stable, so keys sharing a time keep their given order.
        std::stable_sort(_keys.begin(), _keys.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
        _sorted = true;
    }
}

float AnimationCurve::Length() const {
    SortIfNeeded();
    return _keys.empty() ? 0.0f : _keys.back().x;
}

float AnimationCurve::Evaluate(float time) const {
    SortIfNeeded();
    if (_keys.empty()) {
        return 0.0f;
    }
    if (!(time > _keys.front().x)) {  // also NaN
        return _keys.front().y;
    }
    if (time >= _keys.back().x) {
        return _keys.back().y;
    }
    // The range checks above guarantee a later key and a predecessor.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, Vector2 key) { return t < key.x; });
    const Vector2 b = *next;
    const Vector2 a = *(next - 1);
    const float span = b.x - a.x;
    const float u = span > 0.0f ? (time - a.x) / span : 1.0f;
    // Smoothstep: keys (0, 0) and (2, 10) at time 0.5 give u 0.25, eased 0.15625, result 1.5625.
    const float eased = u * u * (3.0f - 2.0f * u);
    return a.y + (b.y - a.y) * eased;
}

}  // namespace engine
