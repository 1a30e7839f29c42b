#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// splitmix64 spreads a small seed over all 128 bits; xorshift seeded with near-identical words
// would give correlated first draws for neighbouring seeds.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr Random::GeneratorState StateFromSeed(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    Random::GeneratorState state{{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                                  static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)}};
    if (state.Words == std::array<std::uint32_t, 4>{}) {
        state.Words[3] = 1;
    }
    return state;
}

constinit Random::GeneratorState gState = StateFromSeed(Random::DefaultSeed);

}  // namespace

void Random::InitState(std::uint32_t seed) {
    gState = StateFromSeed(seed);
}

Random::GeneratorState Random::State() {
    return gState;
}

void Random::SetState(GeneratorState state) {
    if (state.Words == std::array<std::uint32_t, 4>{}) {
        Debug::LogError(
            "Random::SetState: all-zero generator state is invalid; reseeding with the default seed");
        InitState(DefaultSeed);
        return;
    }
    gState = state;
}

std::uint32_t Random::NextUInt() {
    auto& s = gState.Words;
    std::uint32_t t = s[0];
    t ^= t << 11;
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

float Random::Value() {
    // The top 23 bits (the best ones in xorshift) over 2^23 - 1: both 0 and 1 are reachable and every
    // step is exact in float.
    return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

float Random::Range(float min, float max) {
    const float t = Value();
    // This form gives exactly min at t = 0 and exactly max at t = 1 (min + (max - min) * t may miss
    // max by an ulp) and cannot overflow for far-apart ends. The clamp absorbs rounding in between.
    const float value = min * (1.0f - t) + max * t;
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return value < lo ? lo : (value > hi ? hi : value);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: the high word of x * span is uniform once the few low words
    // that would bias it are redrawn.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

// Rejection sampling rather than polar formulas: sin/cos/cbrt differ in the last bit between maths
// libraries, and the stream must not.
Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const Vector3 p = InsideUnitSphere();
        const float sqrMagnitude = p.SqrMagnitude();
        // Points very near the centre have a poorly rounded direction.
        if (sqrMagnitude > 1e-4f) {
            return p / std::sqrt(sqrMagnitude);
        }
    }
}

}  // namespace engine
