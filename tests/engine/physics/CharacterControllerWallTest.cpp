// CharacterController against walls at every frame rate: held against a wall, in a square corner or
// in a V, the capsule rests still a skin off the walls; walking along a wall at a slant it slides
// smoothly. A frame's travel shorter than the skin width is the case that shook before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "PhysicsFixture.h"
#include "support/FrameTimings.h"

using namespace engine;
using peakrun::testing::FrameTiming;
using peakrun::testing::PhysicsFixture;
using peakrun::testing::Walker;

namespace {

struct WallCase {
    const char* Name;
    Vector3 Velocity;  // the walk, metres per second
};

// The hero's top speed is 2 m/s; half stick is 1 m/s.
const WallCase kWallCases[] = {
    {"StraightIntoAWall", {0.0f, 0.0f, 2.0f}},
    {"HalfSpeedIntoAWall", {0.0f, 0.0f, 1.0f}},
    {"DiagonallyIntoACorner", {1.414f, 0.0f, 1.414f}},
    {"IntoAVCorner", {0.0f, 0.0f, 2.0f}},
    {"SlowlyIntoAVCorner", {0.0f, 0.0f, 0.5f}},
};

class WallRestTest : public PhysicsFixture,
                     public ::testing::WithParamInterface<std::tuple<FrameTiming, WallCase>> {
protected:
    // Walls 2 m ahead (+Z); the corner adds one 2 m to the right (+X); the V closes at z = 3 with
    // two walls at 30 degrees either side of the walk.
    void Build(const std::string& name) {
        Floor();
        if (name.find("VCorner") != std::string::npos) {
            const Vector3 apex{0.0f, 1.5f, 3.0f};
            for (const float side : {1.0f, -1.0f}) {
                const Vector3 along{0.5f * side, 0.0f, -0.866f};  // from the apex back towards the hero
                Box("v-wall", apex + along * 3.0f, {6.0f, 3.0f, 0.2f}, {0.0f, 60.0f * side, 0.0f});
            }
            return;
        }
        Box("wall", {0.0f, 1.5f, 2.1f}, {10.0f, 3.0f, 0.2f});
        if (name.find("Corner") != std::string::npos) {
            Box("side-wall", {2.1f, 1.5f, 0.0f}, {0.2f, 3.0f, 10.0f});
        }
    }
};

TEST_P(WallRestTest, CharacterHeldAgainstWallsRestsStill) {
    const auto& [timing, wall] = GetParam();
    Build(wall.Name);
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Walk(hero, wall.Velocity);

    // Long enough to reach the walls at any of the speeds.
    std::size_t frame = 0;
    for (const std::size_t settle = timing.FramesFor(7.0f); frame < settle; ++frame) {
        Step(1, timing.At(frame));
    }
    const Vector3 rest = Feet(hero);
    ASSERT_GT(rest.z, 1.0f) << "never reached the wall";
    float worstStep = 0.0f;
    float worstDrift = 0.0f;
    Vector3 last = rest;
    for (const std::size_t end = frame + timing.FramesFor(1.0f); frame < end; ++frame) {
        Step(1, timing.At(frame));
        worstStep = std::max(worstStep, (Feet(hero) - last).Magnitude());
        worstDrift = std::max(worstDrift, (Feet(hero) - rest).Magnitude());
        last = Feet(hero);
    }
    EXPECT_LT(worstStep, 1e-3f) << "moved in a frame while held against the wall";
    EXPECT_LT(worstDrift, 1e-3f);
    EXPECT_TRUE(hero->IsGrounded());
    // A skin off the wall ahead (its face at z = 2), not in it and not pushed back.
    if (std::string(wall.Name).find("IntoAWall") != std::string::npos) {
        EXPECT_NEAR(rest.z, 2.0f - hero->Radius() - hero->SkinWidth(), 2e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, WallRestTest,
                         ::testing::Combine(::testing::ValuesIn(peakrun::testing::FrameTimings()),
                                            ::testing::ValuesIn(kWallCases)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).Name) + "_" +
                                    std::get<1>(param.param).Name;
                         });

class WallSlideTest : public PhysicsFixture, public ::testing::WithParamInterface<FrameTiming> {};

TEST_P(WallSlideTest, CharacterWalkingIntoAWallAtASlantSlidesAlongItSmoothly) {
    const FrameTiming& timing = GetParam();
    Floor();
    Box("wall", {0.0f, 1.5f, 1.1f}, {60.0f, 3.0f, 0.2f});  // its face at z = 1
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Walk(hero, {1.414f, 0.0f, 1.414f});  // 2 m/s at 45 degrees into it

    std::size_t frame = 0;
    for (const std::size_t settle = timing.FramesFor(1.0f); frame < settle; ++frame) {
        Step(1, timing.At(frame));
    }
    const float offWall = Feet(hero).z;
    ASSERT_NEAR(offWall, 1.0f - hero->Radius() - hero->SkinWidth(), 2e-3f);
    for (const std::size_t end = frame + timing.FramesFor(2.0f); frame < end; ++frame) {
        const float dt = timing.At(frame);
        const Vector3 before = Feet(hero);
        Step(1, dt);
        const Vector3 moved = Feet(hero) - before;
        // Along the wall at the walk's share of it, every frame; never towards it or away.
        ASSERT_NEAR(moved.x, 1.414f * dt, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(Feet(hero).z, offWall, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(moved.y, 0.0f, 1e-4f) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, WallSlideTest, ::testing::ValuesIn(peakrun::testing::FrameTimings()),
                         peakrun::testing::FrameTimingName);

}  // namespace
