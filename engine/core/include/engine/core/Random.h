#pragma once
// Random: the game's one shared random stream. Seeded once at start-up (the --seed option, or
// DefaultSeed), so that a run with the same seed and input plays out the same. The generator is
// xorshift128 written here, with float results built from integer bits and IEEE arithmetic only, so
// a seed gives the same numbers with every compiler and standard library. Main thread only.

#include <array>
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Random {
public:
    // A snapshot of the generator, to save and restore (a replay, a test). Words are the
    // xorshift128 state (x, y, z, w); each draw computes t = x ^ (x << 11), shifts the words down one
    // and sets w = w ^ (w >> 19) ^ t ^ (t >> 8), then returns w. All-zero is not a valid state.
    struct GeneratorState {
        std::array<std::uint32_t, 4> Words{};
        constexpr bool operator==(const GeneratorState&) const = default;
    };

    static constexpr std::uint32_t DefaultSeed = 0x5EED;

    // Restarts the stream from `seed`; every seed (0 too) gives a valid, distinct stream.
    static void InitState(std::uint32_t seed);
    static GeneratorState State();
    // An all-zero state (say from a corrupt save) is reported and replaced by InitState(DefaultSeed).
    static void SetState(GeneratorState state);

    // The next raw 32 bits.
    static std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included (2^23 evenly spaced values).
    static float Value();
    // Uniform between min and max, both ends included; the order of min and max does not matter.
    static float Range(float min, float max);
    // Uniform integer in [min, max), without modulo bias; min when max <= min.
    static int Range(int min, int max);
    // Uniform point inside (or on) the unit circle / sphere.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    // Uniform direction of unit length.
    static Vector3 OnUnitSphere();
};

}  // namespace engine
