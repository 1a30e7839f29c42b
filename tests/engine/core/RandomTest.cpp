// The shared random stream: reproducible from a seed, restorable, and honest about its ranges.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

// Read before any test draws, so that it is the state the game starts with.
const Random::GeneratorState kStartupState = Random::State();

// A mixed run of draws, as gameplay would make them.
std::vector<float> Draws(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Random::Value());
        out.push_back(static_cast<float>(Random::Range(-5, 50)));
        out.push_back(Random::Range(-2.0f, 3.0f));
        const Vector2 p = Random::InsideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

// xorshift128 states whose next draw is all zero bits and all one bits (see GeneratorState):
// with x = 0 the new w is w ^ (w >> 19).
constexpr Random::GeneratorState kNextDrawAllZeros{{0, 1, 2, 0}};
constexpr Random::GeneratorState kNextDrawAllOnes{{0, 1, 2, 0xFFFFE000u}};

}  // namespace

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random::InitState(1234);
    const std::vector<float> first = Draws(200);
    Random::InitState(1234);
    EXPECT_EQ(Draws(200), first);
    Random::InitState(1235);
    EXPECT_NE(Draws(200), first);
}

TEST(RandomTest, UnseededRunStartsFromTheDefaultSeed) {
    Random::InitState(Random::DefaultSeed);
    EXPECT_EQ(Random::State(), kStartupState);
}

TEST(RandomTest, DefaultSeedStreamIsPinned) {
    // Replays and recorded state hashes depend on these exact numbers: a change here is a change to
    // every seeded run.
    Random::InitState(Random::DefaultSeed);
    const std::uint32_t expected[] = {0xD309CA0Du, 0x5592D8E4u, 0xB2E9620Fu,
                                      0x74BD2280u, 0xE979D7B8u, 0x2AEF678Bu};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(Random::NextUInt(), value);
    }
    // The mapping to ranges is part of the stream too.
    for (const int value : {82, 30, 41, 22, 59, 0}) {
        EXPECT_EQ(Random::Range(0, 100), value);
    }
    for (const float value : {0.367097497f, -0.437956065f, -0.104806542f}) {
        EXPECT_EQ(Random::Range(-1.0f, 1.0f), value);
    }
}

TEST(RandomTest, StateSaveAndRestoreReplaysTheStream) {
    Random::InitState(99);
    Draws(10);
    const Random::GeneratorState saved = Random::State();
    const std::vector<float> after = Draws(50);
    Random::SetState(saved);
    EXPECT_EQ(Draws(50), after);
}

TEST(RandomTest, AllZeroStateIsRejectedAndReseeded) {
    LogCapture capture;
    Random::SetState(Random::GeneratorState{});
    EXPECT_TRUE(capture.ContainsError("Random::SetState"));
    Random::GeneratorState reseeded = Random::State();
    Random::InitState(Random::DefaultSeed);
    EXPECT_EQ(reseeded, Random::State());
}

TEST(RandomTest, SeedZeroIsAUsableStream) {
    Random::InitState(0);
    EXPECT_NE(Random::State(), Random::GeneratorState{});
    std::uint32_t combined = 0;
    for (int i = 0; i < 4; ++i) {
        combined |= Random::NextUInt();
    }
    EXPECT_NE(combined, 0u);
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
    Random::InitState(7);
    bool seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(0, 10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen[value] = true;
    }
    for (int v = 0; v < 10; ++v) {
        EXPECT_TRUE(seen[v]) << v << " never drawn";
    }
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Range(0, 1), 0);
        const int negative = Random::Range(-3, -1);
        EXPECT_TRUE(negative == -3 || negative == -2) << negative;
    }
}

TEST(RandomTest, IntRangeWithEmptyOrReversedBoundsGivesMin) {
    const Random::GeneratorState before = Random::State();
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::State(), before);  // nothing drawn
}

TEST(RandomTest, IntRangeSpanningTheWholeIntRangeDoesNotOverflow) {
    Random::InitState(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        const int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random::InitState(11);
    float lowest = 100;
    float highest = -100;
    double sum = 0;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        const float value = Random::Range(-2.5f, 7.25f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 7.25f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += Random::Value();
    }
    // Spread over the whole interval, not bunched.
    EXPECT_LT(lowest, -2.4f);
    EXPECT_GT(highest, 7.15f);
    EXPECT_NEAR(sum / count, 0.5, 0.01);

    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    for (int i = 0; i < 100; ++i) {
        const float reversed = Random::Range(5.0f, 1.0f);
        EXPECT_GE(reversed, 1.0f);
        EXPECT_LE(reversed, 5.0f);
        EXPECT_TRUE(std::isfinite(Random::Range(-FLT_MAX, FLT_MAX)));
    }
}

TEST(RandomTest, FloatRangeReachesBothEndsExactly) {
    Random::SetState(kNextDrawAllZeros);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(kNextDrawAllOnes);
    EXPECT_EQ(Random::Value(), 1.0f);
    // Ends where min + (max - min) rounds short of max in float still come out exact.
    Random::SetState(kNextDrawAllZeros);
    EXPECT_EQ(Random::Range(-5.0f, -0.9f), -5.0f);
    Random::SetState(kNextDrawAllOnes);
    EXPECT_EQ(Random::Range(-5.0f, -0.9f), -0.9f);
}

TEST(RandomTest, PointsFallInsideTheUnitShapesAndFillThem) {
    Random::InitState(5);
    float largestCircle = 0;
    float largestSphere = 0;
    int octants[8] = {};
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
        largestCircle = std::max(largestCircle, p.Magnitude());
        const Vector3 q = Random::InsideUnitSphere();
        ASSERT_LE(q.SqrMagnitude(), 1.0f);
        largestSphere = std::max(largestSphere, q.Magnitude());
        ++octants[(q.x < 0 ? 1 : 0) + (q.y < 0 ? 2 : 0) + (q.z < 0 ? 4 : 0)];
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_GT(largestCircle, 0.99f);
    EXPECT_GT(largestSphere, 0.98f);
    for (const int count : octants) {
        EXPECT_GT(count, 150);  // about 250 each
    }
}

}  // namespace engine
