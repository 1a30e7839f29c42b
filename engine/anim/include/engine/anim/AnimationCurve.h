#pragma once
// AnimationCurve: a value over time given by keys, for flight paths, bumps and fades set in content.
//
// File form: {"keys": [[time, value], ...]} with times in increasing order. Between two keys the value
// is eased (smoothstep: flat at each key, so a curve of keys 0 -> 1 -> 0 rises and falls softly);
// before the first key and after the last it holds the end value. No keys: 0 everywhere. Keys out of
// order are sorted when the curve is evaluated the first time after a change (an authoring slip, not
// an error).

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Fields;

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Vector2> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Vector2>& Keys() const { return _keys; }
    // The time of the last key (0 without keys).
    float Length() const;

    void Reflect(Fields& fields);

private:
    void SortIfNeeded() const;

    mutable std::vector<Vector2> _keys;
    mutable bool _sorted = false;
};

}  // namespace engine
