#pragma once
// Field checks shared by the collider types (physics-private): content gives a value that cannot
// make a shape, the check logs one line naming the collider and the field and repairs the value.

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

// A length that must be finite and not negative: a negative one becomes its size, a broken one the
// fallback.
inline void CheckLength(const std::string& owner, const char* field, float& value, float fallback) {
    if (!std::isfinite(value)) {
        Debug::LogError(owner + ": " + field + " is not a number; using " + std::to_string(fallback));
        value = fallback;
    } else if (value < 0.0f) {
        Debug::LogError(owner + ": " + field + " " + std::to_string(value) + " is negative; using " +
                        std::to_string(-value));
        value = -value;
    }
}

inline void CheckSize(const std::string& owner, const char* field, Vector3& value, float fallback) {
    const std::string name(field);
    CheckLength(owner, (name + ".x").c_str(), value.x, fallback);
    CheckLength(owner, (name + ".y").c_str(), value.y, fallback);
    CheckLength(owner, (name + ".z").c_str(), value.z, fallback);
}

inline void CheckPoint(const std::string& owner, const char* field, Vector3& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Debug::LogError(owner + ": " + field + " is not a finite point; using (0, 0, 0)");
        value = Vector3::Zero();
    }
}

}  // namespace engine::detail
