// Vectors, rotations in the game's left-handed convention, scalar helpers and colours.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// gtest prints these in failure messages.
std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// Lives in engine itself, outside the unnamed namespace, so that argument-dependent lookup finds
// it from inside gtest's printing code.
std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    const Vector3 d = actual - expected;
    // Each component is held to the tolerance on its own. A NaN component fails its comparison and
    // so ends in the failure below.
    if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance && std::abs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Euler triples compared angle by angle, modulo 360.
::testing::AssertionResult AnglesNear(Vector3 actual, Vector3 expected, float toleranceDegrees = 1e-3f) {
    // Taking the difference through DeltaAngle lets 359.9995 pass for 0, since they are only
    // 0.0005 degrees apart. The raw values would differ by almost a full turn.
    const float dx = Mathf::DeltaAngle(actual.x, expected.x);
    const float dy = Mathf::DeltaAngle(actual.y, expected.y);
    const float dz = Mathf::DeltaAngle(actual.z, expected.z);
    if (std::abs(dx) <= toleranceDegrees && std::abs(dy) <= toleranceDegrees &&
        std::abs(dz) <= toleranceDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "angles " << actual << " differ from " << expected;
}

bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Same rotation (q and -q count as equal), judged by the directions it produces.
::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
    // Near would turn down a NaN as well; asking first gives a message that names the cause.
    if (!IsFinite(actual)) {
        return ::testing::AssertionFailure() << "rotation " << actual << " is not finite";
    }
    // Comparing the four components directly would reject -q, which turns every vector just as q
    // does. Where the three axes end up describes the rotation completely.
    for (const Vector3 v : {Vector3::Forward(), Vector3::Up(), Vector3::Right()}) {
        if (!Near(actual * v, expected * v, tolerance)) {
            return ::testing::AssertionFailure()
                   << "rotation " << actual << " turns " << v << " to " << (actual * v) << ", expected "
                   << (expected * v) << " from " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

// Both the sine and the cosine of 45 degrees, about 0.7071.
const float kHalfSqrt2 = std::sqrt(0.5f);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Vector3 / Vector2

TEST(Vector3Test, NormalizedIsUnitOrZeroForTinyVectors) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}));
    // The length is 1e-6, small but not zero, and still counts as no direction: the result is
    // exactly zero and not (1, 0, 0).
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

TEST(Vector3Test, AngleIsUnsignedDegreesAndZeroForZeroVectors) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Up(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
    // Neither input has unit length. The dot is 10 and the lengths are 2 and about 7.071, so the
    // cosine is 0.7071, which is 45 degrees.
    EXPECT_FLOAT_EQ(Vector3::Angle({2, 0, 0}, {5, 5, 0}), 45.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Up(), Vector3::Zero()), 0.0f);
    // acos(dot) would read this as 0: the dot rounds to exactly 1 in float.
    const float small = 0.01f * Mathf::Deg2Rad;
    // 0.01 degrees is about 1.745e-4 radians, and its cosine is only about 1.5e-8 short of 1, too
    // little for a float to hold. The sine component still carries the angle.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {std::cos(small), std::sin(small), 0}), 0.01f, 1e-4f);
}

TEST(Vector3Test, MoveTowardsStepsWithoutOvershooting) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    // Only 1 is left and the step is 3, so the target itself comes back, which allows an exact
    // comparison.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), Vector3(10, 0, 0));
    // Start and target coincide, so there is no direction to divide out; the point must come back
    // unchanged.
    EXPECT_EQ(Vector3::MoveTowards({1, 2, 3}, {1, 2, 3}, 1), Vector3(1, 2, 3));
}

TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1.0f), Vector3(0, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
}

TEST(Vector3Test, ClampMagnitudeAndProjections) {
    // The length is 50, so everything is scaled by 5 / 50 = 0.1.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), Vector3(0, 3, 0));
    // A negative limit acts like zero; it must not flip the vector round.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, -1), Vector3::Zero());
    // The axis has length 2. The dot is 8 and the squared length 4, so the result is 8 / 4 = 2
    // times (0, 2, 0). Without the division it would be four times too long.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    // A zero axis would make that division 0 / 0; the answer is defined as zero.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    // Works per component, so the result (1, 0, -2) need not equal either input.
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
}

TEST(Vector2Test, NormalizeMoveAndClamp) {
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::Zero());
    const Vector2 n = Vector2(3, 4).Normalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_EQ(Vector2::MoveTowards({0, 9}, {0, 10}, 3), Vector2(0, 10));
    const Vector2 clamped = Vector2::ClampMagnitude({30, 40}, 1);
    // (30, 40) has length 50 and shrinks to about (0.6, 0.8). The tolerance covers the rounding of
    // those two factors.
    EXPECT_NEAR(clamped.Magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 2}, 2.0f), Vector2(4, 2));
}

// ---------------------------------------------------------------------------------------------
// Quaternion: Euler convention

struct TurnCase {
    const char* What;
    // Degrees, with x as pitch about right, y as yaw about up and z as roll about forward.
    Vector3 Euler;
    Vector3 Input;
    Vector3 Expected;
};

TEST(QuaternionTest, EulerTurnsDirectionsTheLeftHandedWay) {
    const float c30 = std::sqrt(3.0f) / 2.0f;
    // The last three rows pin the order roll, pitch, yaw. With {90, 90, 0}, pitch tips up to
    // forward and yaw turns that to right; yaw first would leave up alone and end at forward. With
    // {90, 0, 90}, roll takes right to up and pitch takes that to forward; the other order would
    // end at up.
    const TurnCase cases[] = {
        {"yaw 90 turns forward to right", {0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {"yaw -90 turns forward to left", {0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {"yaw 180 turns forward to back", {0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {"yaw 90 turns right to back", {0, 90, 0}, Vector3::Right(), Vector3::Back()},
        {"pitch 90 looks down", {90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {"pitch -90 looks up", {-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {"pitch 90 tips up forward", {90, 0, 0}, Vector3::Up(), Vector3::Forward()},
        {"pitch 45 looks half down", {45, 0, 0}, Vector3::Forward(), {0, -kHalfSqrt2, kHalfSqrt2}},
        {"roll 90 turns right to up", {0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {"roll 90 turns up to left", {0, 0, 90}, Vector3::Up(), Vector3::Left()},
        {"roll leaves forward alone", {0, 0, 90}, Vector3::Forward(), Vector3::Forward()},
        // Pitch 30 gives (0, -sin 30, cos 30); yaw 45 then splits cos 30 between x and z.
        {"pitch 30 then yaw 45",
         {30, 45, 0},
         Vector3::Forward(),
         {c30 * kHalfSqrt2, -0.5f, c30 * kHalfSqrt2}},
        {"yaw is applied after pitch", {90, 90, 0}, Vector3::Up(), Vector3::Right()},
        {"roll is applied before pitch", {90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {"roll is applied before yaw", {0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_TRUE(Near(Quaternion::Euler(c.Euler) * c.Input, c.Expected));
    }
}

TEST(QuaternionTest, AngleAxisOnWorldAxesMatchesEuler) {
    // 200 goes past a half turn, so half the angle exceeds 90 degrees and w turns negative.
    // SameRotation accepts either sign.
    for (const float angle : {30.0f, 90.0f, -45.0f, 200.0f}) {
        SCOPED_TRACE(angle);
        EXPECT_TRUE(
            SameRotation(Quaternion::AngleAxis(angle, Vector3::Up()), Quaternion::Euler(0, angle, 0)));
        EXPECT_TRUE(
            SameRotation(Quaternion::AngleAxis(angle, Vector3::Right()), Quaternion::Euler(angle, 0, 0)));
        EXPECT_TRUE(
            SameRotation(Quaternion::AngleAxis(angle, Vector3::Forward()), Quaternion::Euler(0, 0, angle)));
    }
}

TEST(QuaternionTest, AngleAxisTurnsClockwiseLookingAlongTheAxis) {
    // Looking down the -Y axis (from below) clockwise is anticlockwise seen from above.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Down()) * Vector3::Forward(), Vector3::Left()));
    // The axis is normalised.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::Forward(), Vector3::Right()));
    // An axis of length 5 used as it stands would give a squared length of 0.5 + 25 * 0.5 = 13 and
    // would scale what it turns.
    const Quaternion q = Quaternion::AngleAxis(90, {0, 5, 0});
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    // A zero axis has no rotation to give.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, CompositionAppliesTheRightHandOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Pitch first: up tips to forward, then yaw turns it right.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Up(), Vector3::Right()));
    // Yaw first leaves up alone, then pitch tips it forward.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Up(), Vector3::Forward()));
    // Angles about one axis add.
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(30, Vector3::Up()) * Quaternion::AngleAxis(60, Vector3::Up()),
                     Quaternion::AngleAxis(90, Vector3::Up())));
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 50, 60);
    const Vector3 v{0.3f, -1.2f, 2.0f};
    // With unrelated angles on all axes, turning by the product must equal turning by b and then
    // by a. The quarter turns above could hide an error that only shows in mixed terms.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(QuaternionTest, EulerAnglesRoundTripAwayFromThePoles) {
    // Pitch stays inside -90 to 90 in every row. Beyond that the same rotation also has a triple
    // with a smaller pitch, and the angles read back would be that one.
    const Vector3 cases[] = {
        {0, 0, 0},      {30, 45, 0},  {-30, 200, 10},  {10, -170, -60}, {45, 0, 180},    {-45, 90, 90},
        {0, 359.5f, 0}, {89, 10, 20}, {-89, 300, 350}, {60, 120, 240},  {89.9f, 45, 30}, {-20, -20, -20},
    };
    for (const Vector3 euler : cases) {
        SCOPED_TRACE(::testing::Message() << "euler " << euler);
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.EulerAngles();
        for (const float angle : {back.x, back.y, back.z}) {
            // Angles come back in the range from 0 up to but not including 360, so -30 reads as
            // 330. AnglesNear then treats the two as equal.
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // Close to pitch 90 the yaw and roll axes almost coincide, so rounding shifts one against
        // the other. Only the 89.9 row gets the wider 0.02 degrees.
        EXPECT_TRUE(AnglesNear(back, euler, std::abs(euler.x) > 89.5f ? 0.02f : 1e-3f));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q));
        // q and -q are one rotation and read back alike.
        EXPECT_TRUE(AnglesNear(Quaternion{-q.x, -q.y, -q.z, -q.w}.EulerAngles(), back));
    }
}

TEST(QuaternionTest, EulerAnglesWrapNegativeAnglesIntoZeroTo360) {
    // Uses Near on purpose: AnglesNear works modulo 360 and would accept -10 where 350 is wanted.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}, 1e-3f));
    // Just below zero must not come back as exactly 360.
    const Vector3 tiny = Quaternion::Euler(0, -1e-5f, 0).EulerAngles();
    // Floats near 360 are about 3e-5 apart, so -1e-5 + 360 rounds to 360 itself. A single added
    // turn is therefore not enough to stay in range.
    EXPECT_LT(tiny.y, 360.0f);
    EXPECT_GE(tiny.y, 0.0f);
}

TEST(QuaternionTest, EulerAnglesAtThePolesPutTheTwistIntoYaw) {
    struct PoleCase {
        Vector3 Euler;
        // The twist ends up in yaw and roll reads zero: {90, 30, 20} gives 30 - 20 = 10, and {-90,
        // 30, 20} gives 30 + 20 = 50 with the pitch wrapped to 270.
        Vector3 Expected;
    };
    // Looking straight down, yaw and roll turn about the same axis: yaw - roll survives. Looking
    // straight up, yaw + roll does.
    const PoleCase cases[] = {
        {{90, 30, 0}, {90, 30, 0}}, {{90, 30, 20}, {90, 10, 0}},     {{-90, 30, 20}, {270, 50, 0}},
        {{90, 0, 0}, {90, 0, 0}},   {{89.995f, 70, 0}, {90, 70, 0}},
    };
    for (const PoleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "euler " << c.Euler);
        const Quaternion q = Quaternion::Euler(c.Euler);
        const Vector3 back = q.EulerAngles();
        EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
        // Near the pole a float quaternion holds the yaw/roll split only to a few hundredths of a
        // degree (the rotation itself stays exact, as the second check shows).
        EXPECT_TRUE(AnglesNear(back, c.Expected, 0.05f));
        // The wider 1e-4 leaves room for the 89.995 row to be read as exactly 90: the lost 0.005
        // degrees are about 8.7e-5 radians.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 1e-4f));
    }
    // A straight-down look put together from float products (a camera under a turned parent) carries
    // rounding noise, which must not read back as a spurious roll.
    const Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::AngleAxis(45, Vector3::Right()) *
                                Quaternion::AngleAxis(45, Vector3::Right());
    EXPECT_TRUE(AnglesNear(composed.EulerAngles(), {90, 30, 0}, 0.01f));
}

// ---------------------------------------------------------------------------------------------
// Quaternion: look, from-to, inverse, interpolation

TEST(QuaternionTest, LookRotationFacesTheDirectionWithUpKeptUpright) {
    const Vector3 directions[] = {
        Vector3::Forward(), Vector3::Right(), Vector3::Left(),      Vector3::Back(), {1, 0, 1},
        {0, -1, 1},         {1, 2, 3},        {-0.3f, 0.8f, -0.5f}, {0.01f, -1, 0},
    };
    for (const Vector3 direction : directions) {
        SCOPED_TRACE(::testing::Message() << "direction " << direction);
        const Quaternion q = Quaternion::LookRotation(direction);
        ASSERT_TRUE(IsFinite(q));
        // Directions come in any length, while a turned unit vector keeps length 1, so the
        // expectation has to be normalised.
        const Vector3 forward = direction.Normalized();
        EXPECT_TRUE(Near(q * Vector3::Forward(), forward));
        const Vector3 up = q * Vector3::Up();
        // Up stays at right angles to forward, on the sky side, in the vertical plane through forward.
        EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f);
        // The cross product is the level sideways direction, and up has no part in it when there
        // is no roll. No direction in the table is exactly vertical, since that would make the
        // product zero; {0.01, -1, 0} comes close.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::Up(), forward).Normalized()), 0.0f, 1e-5f);
        // And right is level.
        EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationReadsBackAsYawAndPitch) {
    struct LookCase {
        Vector3 Direction;
        // A look direction holds no roll, so z is 0 in each row. {0, 1, 1} climbs 45 degrees,
        // which is pitch -45 and reads back as 315.
        Vector3 Euler;
    };
    const LookCase cases[] = {
        {Vector3::Forward(), {0, 0, 0}},
        {Vector3::Right(), {0, 90, 0}},
        {Vector3::Left(), {0, 270, 0}},
        {Vector3::Back(), {0, 180, 0}},
        {{0, -1, 1}, {45, 0, 0}},
        {{0, 1, 1}, {315, 0, 0}},
        {{-1, 0, 1}, {0, 315, 0}},
        {Quaternion::Euler(30, 45, 0) * Vector3::Forward(), {30, 45, 0}},
        {Quaternion::Euler(-60, 200, 0) * Vector3::Forward(), {300, 200, 0}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.Direction);
        EXPECT_TRUE(AnglesNear(Quaternion::LookRotation(c.Direction).EulerAngles(), c.Euler));
    }
}

TEST(QuaternionTest, LookRotationHonoursAnUpThatIsNotWorldUp) {
    const Quaternion q = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Forward()));
    EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Right()));
    // A roll of 90 takes up to left, so up pointing right is a roll of -90, read as 270.
    EXPECT_TRUE(AnglesNear(q.EulerAngles(), {0, 0, 270}));
    // An up that leans towards forward is made square to it.
    const Quaternion leaning = Quaternion::LookRotation(Vector3::Forward(), {0, 1, 1});
    // {0, 1, 1} less its part along forward, (0, 0, 1), leaves (0, 1, 0), the plain up.
    EXPECT_TRUE(Near(leaning * Vector3::Up(), Vector3::Up()));
}

TEST(QuaternionTest, LookRotationDegenerateInputsStayFinite) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Not zero, but too short to name a direction, so it is treated like the zero vector.
    EXPECT_EQ(Quaternion::LookRotation({1e-7f, 0, 0}), Quaternion::Identity());

    // Forward along up: no way to tell which way is up, but the look direction must still hold.
    const Quaternion down = Quaternion::LookRotation(Vector3::Down());
    EXPECT_TRUE(Near(down * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near(down * Vector3::Up(), Vector3::Forward()));  // like tipping the head down
    // With no usable up, the fallback agrees with a plain pitch of 90, so looking straight down
    // gives the same rotation by either route.
    EXPECT_TRUE(SameRotation(down, Quaternion::Euler(90, 0, 0)));

    // Parallel again, but with lengths 5 and 2, so spotting the case must not depend on unit
    // input. The roll is left open here; only the look direction is promised.
    const Quaternion up = Quaternion::LookRotation({0, 5, 0}, {0, 2, 0});
    EXPECT_TRUE(IsFinite(up));
    EXPECT_TRUE(Near(up * Vector3::Forward(), Vector3::Up()));

    // With a zero up the cross product vanishes whatever the direction is, and the look direction
    // must still hold.
    const Quaternion noUp = Quaternion::LookRotation({1, 0, 1}, Vector3::Zero());
    EXPECT_TRUE(IsFinite(noUp));
    EXPECT_TRUE(Near(noUp * Vector3::Forward(), Vector3(1, 0, 1).Normalized()));
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct FromTo {
        Vector3 From;
        // Opposite directions have a zero cross product and so give no turning axis; one has to be
        // chosen. The {-1, 1e-4, 0} row is almost opposite, where the product is tiny and a
        // careless division would lose precision.
        Vector3 To;
    };
    const FromTo cases[] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Forward(), Vector3::Up()},
        {{2, 0, 0}, {1, 1, 0}},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},
        {{1, 1, 1}, {-1, -1, -1}},
        {{1, 0, 0}, {-1, 1e-4f, 0}},
    };
    for (const FromTo& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.From << " -> " << c.To);
        const Quaternion q = Quaternion::FromToRotation(c.From, c.To);
        ASSERT_TRUE(IsFinite(q));
        EXPECT_TRUE(Near(q * c.From.Normalized(), c.To.Normalized()));
    }
    // Turning right round from forward is a plain yaw, not a roll over.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Up(), Vector3::Up()));
    // A zero vector points nowhere, so no turn is defined and nothing is rotated, whichever side
    // it is on.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Vector3 v{1, -2, 0.5f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    // A scaled quaternion still has a true inverse.
    const Quaternion scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    // Doubling makes the squared length 4. A conjugate not divided by it would leave w at 4 in
    // this product.
    const Quaternion product = Quaternion::Inverse(scaled) * scaled;
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
    EXPECT_TRUE(Near({product.x, product.y, product.z}, Vector3::Zero()));
    // A zero quaternion has no inverse, and dividing by its squared length would give NaN.
    EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpHalfwayAndClamped) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b));
    // Slerp limits the fraction to 0 to 1, so 2 stops at b. SlerpUnclamped below carries on to 2 *
    // 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortWayRound) {
    // Yaw 10 to yaw 350 is 20 degrees through 0, not 340 through 180.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Identity()));
    // At the midpoint the normalised straight blend and the arc meet in the same rotation, so Lerp
    // can be held to the value expected of Slerp.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Identity()));
    // q and -q are one rotation: interpolating between them goes nowhere.
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(q, negated, 0.5f), q));
    // Without a sign flip first, half of q plus half of -q would be the zero quaternion, which is
    // no rotation at all.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(q, negated, 0.5f), q));
    // Nearly equal rotations (the straight-line branch) stay unit length.
    const Quaternion near = Quaternion::Slerp(q, Quaternion::Euler(20, 30.01f, 40), 0.5f);
    EXPECT_NEAR(Quaternion::Dot(near, near), 1.0f, 1e-6f);
}

TEST(QuaternionTest, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-4f);
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // The dot of q and -q is -1. Unless its sign is dropped, this would read as a full turn of 360
    // degrees.
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-4f);
    // Half of 0.01 degrees has a cosine that rounds to 1 in float, so an arc cosine of the dot
    // would give 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenDegrees) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), target, 30);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    // 10 degrees remain and the step is 30, so the target is returned as it is, component for
    // component.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Euler(0, 80, 0), target, 30), target);
    // A negative step stays put and does not turn away from the target.
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, -5), Quaternion::Identity()));
}

TEST(QuaternionTest, NormalizedOfZeroIsIdentity) {
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    const Quaternion n = Quaternion(0, 3, 0, 4).Normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).EulerAngles(), Vector3::Zero());
}

// ---------------------------------------------------------------------------------------------
// Mathf

TEST(MathfTest, ClampAndClamp01) {
    // Each row is an input and its expected result.
    const float cases[][2] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {2, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Clamp01(c[0]), c[1]) << "Clamp01(" << c[0] << ")";
    }
    EXPECT_EQ(Mathf::Clamp(5.5f, 1.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-7, -3, 3), -3);
    EXPECT_EQ(Mathf::Clamp(2, -3, 3), 2);
}

TEST(MathfTest, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -0.5f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    // The ends may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1.0f);
    // Equal ends would divide 0 by 0; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, -1, 5), -1.0f);
    // Stepping until arrival lands exactly on the target.
    float value = 0;
    // The values go 0.3, 0.6, 0.9, and then the 0.1 left is less than a step, so the fourth pass
    // lands on 1. The other six must not move it, which is why the final comparison can be exact.
    for (int i = 0; i < 10; ++i) {
        value = Mathf::MoveTowards(value, 1.0f, 0.3f);
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_EQ(value, 1.0f);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 190), -170.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    // Half a turn either way reads as +180, so results lie above -180 and up to 180 inclusive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -180), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 720 + 30), 30.0f);
    // From 350 the short way to 10 is +20, so a step of 5 gives 355. The reverse trip below goes
    // from 10 down to 5.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
    // The midpoint may be expressed as 0 or as 360, so it is compared as an angle and not as a
    // number.
    EXPECT_NEAR(Mathf::DeltaAngle(0, Mathf::LerpAngle(350, 10, 0.5f)), 0.0f, 1e-4f);
}

TEST(MathfTest, RepeatAndPingPongStayInRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(720, 360), 0.0f);
    // Adding 360 to -1e-6 rounds to exactly 360 in float, which lies outside the half-open range
    // and has to be handled.
    const float justBelowZero = Mathf::Repeat(-1e-6f, 360);
    EXPECT_GE(justBelowZero, 0.0f);
    EXPECT_LT(justBelowZero, 360.0f);
    // A length of zero or less leaves no range to wrap into, and the answer is 0 and not NaN.
    EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);
    EXPECT_EQ(Mathf::Repeat(5, -2), 0.0f);
    // The pattern repeats every 4, twice the length. 3 is 1 beyond the turning point at 2, so it
    // comes back to 1; 5.5 is 1.5 into the second round.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.5f, 2), 1.5f);
    EXPECT_EQ(Mathf::PingPong(5, 0), 0.0f);
}

TEST(MathfTest, ApproximatelyToleratesRoundingOnly) {
    struct ApproxCase {
        float A;
        float B;
        bool Expected;
    };
    // Infinity minus infinity is NaN, so two equal infinities can't be recognised by their
    // difference.
    const float inf = Mathf::Infinity;
    // The tolerance grows with the values: 0.5 apart passes at 1e6, while 0.00001 apart fails at
    // 1. Near zero only a tiny difference such as 1e-38 passes.
    const ApproxCase cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},    {0.0f, 0.0f, true},
        {0.0f, -0.0f, true},        {0.0f, 1e-38f, true},       {0.0f, 1e-30f, false},
        {1e6f, 1e6f + 0.5f, true},  {1e6f, 1e6f + 2.0f, false}, {-1.0f, 1.0f, false},
        {0.1f + 0.2f, 0.3f, true},  {inf, inf, true},           {inf, 1e30f, false},
    };
    for (const ApproxCase& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.A, c.B), c.Expected) << c.A << " vs " << c.B;
        // Asked both ways round, so a tolerance taken from just one argument would be noticed.
        EXPECT_EQ(Mathf::Approximately(c.B, c.A), c.Expected) << c.B << " vs " << c.A;
    }
}

TEST(MathfTest, SignAbsMinMax) {
    // Zero counts as positive, negative zero included, so the result is never 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.5f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, 7), 7);
}

TEST(MathfTest, RoundingHalvesGoToEvenAndIntsSaturate) {
    const float roundCases[][2] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                                   {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& c : roundCases) {
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A result of -0 for -0.5
        // passes too, since it compares equal to 0.
        EXPECT_EQ(Mathf::Round(c[0]), c[1]) << "Round(" << c[0] << ")";
        EXPECT_EQ(Mathf::RoundToInt(c[0]), static_cast<int>(c[1])) << "RoundToInt(" << c[0] << ")";
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Converting a float outside the range of int is undefined in C++, so the limits have to be
    // applied before the cast. NaN passes no limit check and gets 0.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0;
    // Passed by reference and updated by each call: it carries the motion from one frame to the
    // next, so it must persist through the loop and be set anew before each separate case below.
    float velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 100; ++frame) {  // two seconds at 50 frames a second
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        EXPECT_LE(value, 10.0f);
        // Together with the upper limit, this demands a steady approach: the value may neither
        // pass 10 nor swing back.
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    // Arriving fast, the step that would carry past the target stops on it instead.
    velocity = 100;
    // At speed 100 a step of 0.1 s could cover 10 units with only 1 to go. The speed is cleared as
    // well, or the next call would shoot on past the target.
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 0.3f, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A speed limit caps each step.
    velocity = 0;
    // At most 5 units a second for 0.1 s is 0.5; the 1e-4 is slack for rounding.
    EXPECT_LE(Mathf::SmoothDamp(0, 100, velocity, 0.01f, 0.1f, 5.0f), 5.0f * 0.1f + 1e-4f);
    // No time passing, no movement.
    velocity = 3;
    // Exact, although the speed is 3: a zero time step must neither move the value nor end in a
    // division by zero.
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, velocity, 0.3f, 0.0f), 4.0f);
}

TEST(MathfTest, Constants) {
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

// ---------------------------------------------------------------------------------------------
// Color

TEST(ColorTest, HSVToRGBGivesTheHueWheel) {
    struct HsvCase {
        // Hue runs from 0 to 1 for the full wheel, in six sectors of 1/6. 1/12 is halfway through
        // the first, where red is full and green has risen to 0.5. Saturation sets the lowest
        // channel: at S 0.5 and V 1 it is 1 * (1 - 0.5) = 0.5.
        float H, S, V;
        Color Expected;
    };
    const HsvCase cases[] = {
        {0, 1, 1, Color::Red()},
        {1.0f / 6, 1, 1, Color::Yellow()},
        {1.0f / 3, 1, 1, Color::Green()},
        {0.5f, 1, 1, {0, 1, 1, 1}},
        {2.0f / 3, 1, 1, Color::Blue()},
        {5.0f / 6, 1, 1, {1, 0, 1, 1}},
        {1, 1, 1, Color::Red()},             // hue wraps
        {1.0f / 12, 1, 1, {1, 0.5f, 0, 1}},  // orange, between two sectors
        {0.5f, 0.5f, 1, {0.5f, 1, 1, 1}},
        {0.25f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},  // no saturation is grey whatever the hue
        {0.7f, 1, 0, Color::Black()},
    };
    for (const HsvCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hsv " << c.H << " " << c.S << " " << c.V);
        const Color rgb = Color::HSVToRGB(c.H, c.S, c.V);
        EXPECT_NEAR(rgb.r, c.Expected.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.Expected.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.Expected.b, 1e-5f);
        EXPECT_EQ(rgb.a, 1.0f);
    }
}

TEST(ColorTest, RGBToHSVInvertsHSVToRGB) {
    // Hue stops short of 1, because 1 and 0 are the same red and could not be told apart on the
    // way back. Saturation leaves out 0, where the hue is lost.
    for (const float h : {0.0f, 0.1f, 0.3f, 0.55f, 0.8f, 0.95f}) {
        for (const float s : {0.25f, 1.0f}) {
            SCOPED_TRACE(::testing::Message() << "h " << h << " s " << s);
            // -1 is outside the range of each output, so a value that was never written fails the
            // check.
            float hh = -1, ss = -1, vv = -1;
            Color::RGBToHSV(Color::HSVToRGB(h, s, 0.75f), hh, ss, vv);
            EXPECT_NEAR(hh, h, 1e-5f);
            EXPECT_NEAR(ss, s, 1e-5f);
            EXPECT_NEAR(vv, 0.75f, 1e-5f);
        }
    }
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(Color::Gray(), h, s, v);
    // Grey has equal channels and so no hue; 0 stands in for it, where a division by their spread
    // would give NaN.
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.5f);
    Color::RGBToHSV(Color::Black(), h, s, v);
    // Saturation is relative to the brightest channel, which is 0 for black, so this result needs
    // a case of its own.
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
}

TEST(ColorTest, ToHexIsUpperCaseRRGGBBClamped) {
    struct HexCase {
        // Each channel is clamped, multiplied by 255, rounded and written as two digits: 0.2 gives
        // 51, which is 33, and 0.8 gives 204, which is CC.
        Color Value;
        const char* Expected;
    };
    const HexCase cases[] = {
        {Color::Red(), "FF0000"},
        {Color::Green(), "00FF00"},
        {Color::Blue(), "0000FF"},
        {Color::White(), "FFFFFF"},
        {Color::Black(), "000000"},
        {Color::Clear(), "000000"},         // alpha is not part of it
        {{0.5f, 0.5f, 0.5f, 1}, "808080"},  // 127.5 rounds up
        {{1, 0.5f, 0, 1}, "FF8000"},
        {{0.2f, 0.8f, 0.6f, 1}, "33CC99"},
        {{0.0392157f, 0.6705882f, 0.9372549f, 1}, "0AABEF"},  // each nibble a letter or a digit
        {{1.5f, -0.5f, 0.2f, 1}, "FF0033"},                   // out of range clamps
        {Color::HSVToRGB(1.0f / 6, 1, 1), "FFFF00"},
    };
    for (const HexCase& c : cases) {
        EXPECT_EQ(c.Value.ToHex(), c.Expected) << c.Value;
    }
    // NaN can't be ordered against the clamp limits or converted to an integer, so it needs a
    // defined result, which is 00.
    EXPECT_EQ((Color{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}).ToHex(), "000000");
}

TEST(ColorTest, LerpBlendsAllChannelsAndEqualityIsExact) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Clear has alpha 0 and White has 1, so this row shows that alpha is blended; in the row above
    // both ends had alpha 1.
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::Red(), Color::Blue(), 3.0f), Color::Blue());
    // Alpha defaults to 1 when only three channels are given.
    EXPECT_EQ((Color{1, 0, 0}), Color::Red());
    EXPECT_FALSE((Color{1, 0, 0, 0.5f}) == Color::Red());
    // Scaling covers alpha as well, so half of opaque white is also half transparent.
    EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace engine
