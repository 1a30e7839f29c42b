#pragma once
// Vector3Data: a plain, serialisable copy of a world vector, as the progress record stores positions
// and Euler rotations (metres, degrees). DataExtensions converts to and from engine::Vector3.

namespace game {

class Vector3Data {
public:
    Vector3Data() = default;
    Vector3Data(float x, float y, float z);

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    bool operator==(const Vector3Data&) const = default;
};

}  // namespace game
