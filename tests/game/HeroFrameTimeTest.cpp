// The hero's movement at every frame rate (tests/support/FrameTimings.h), with the real template and
// the real input stream: standing still without sinking, walking at the move speed, one jump per press
// to about three units, and resting still when held against a wall or into a corner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/HeroFixture.h"
#include "support/FrameTimings.h"

using namespace engine;
using peakrun::testing::FrameTiming;
using peakrun::testing::HeroFixture;
using peakrun::testing::Horizontal;

namespace {

class HeroAtFrameRates : public HeroFixture, public ::testing::WithParamInterface<FrameTiming> {
protected:
    // One frame of the timing's cycle.
    void Next() { Step(1, GetParam().At(_frame++)); }
    // Frames covering `seconds`; `each` runs after every one of them.
    template <class Each>
    void For(float seconds, Each each) {
        for (std::size_t i = 0, n = GetParam().FramesFor(seconds); i < n; ++i) {
            Next();
            each();
        }
    }
    void For(float seconds) {
        For(seconds, [] {});
    }

private:
    std::size_t _frame = 0;
};

TEST_P(HeroAtFrameRates, StandsStillWithoutSinkingAndWalksAtTheMoveSpeed) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    const float y = HeroPosition().y;
    For(1.0f, [&] {
        EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), -9.8f);
        EXPECT_TRUE(Controller()->IsGrounded());
        EXPECT_NEAR(HeroPosition().y, y, 1e-4f);
    });

    Key("w", true);
    Next();  // the press acts from this frame on
    const Vector3 from = HeroPosition();
    const float start = Time::GetTime();
    For(1.5f);
    Key("w", false);
    const float seconds = Time::GetTime() - start;
    EXPECT_NEAR(Horizontal(HeroPosition() - from) / seconds, Mover->MoveSpeed(), 0.01f);
    EXPECT_NEAR(HeroPosition().y, y, 1e-4f);
}

TEST_P(HeroAtFrameRates, JumpsOncePerPressToAboutThreeUpAndLands) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    const float ground = HeroPosition().y;
    Key("space", true);
    Next();
    Key("space", false);
    EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), std::sqrt(58.8f));
    float top = ground;
    int takeOffs = 0;
    bool wasGrounded = true;
    For(2.5f, [&] {
        top = std::max(top, HeroPosition().y);
        takeOffs += wasGrounded && !Controller()->IsGrounded() ? 1 : 0;
        wasGrounded = Controller()->IsGrounded();
    });
    // Frame stepping adds up to about half a frame of the take-off speed to the apex.
    EXPECT_NEAR(top - ground, 3.0f, 0.05f + std::sqrt(58.8f) * GetParam().Longest());
    EXPECT_EQ(takeOffs, 1);
    EXPECT_TRUE(Controller()->IsGrounded()) << "landed again";
    EXPECT_NEAR(HeroPosition().y, ground, 1e-3f);
}

TEST_P(HeroAtFrameRates, RestsStillWhenHeldAgainstAWallOrIntoACorner) {
    Floor();
    Box("Wall", {0.0f, 1.5f, 2.6f}, {20.0f, 3.0f, 1.0f});  // its face at z = 2.1
    Box("SideWall", {2.6f, 1.5f, 0.0f}, {1.0f, 3.0f, 20.0f});
    ASSERT_NE(CreateHero(), nullptr);
    Mover->SetCameraTransform(nullptr);  // the keys walk along the world axes
    for (const char* second : {"", "d"}) {
        SCOPED_TRACE(*second != 0 ? "into the corner" : "into the wall");
        Key("w", true);
        if (*second != 0) {
            Key(second, true);
        }
        For(2.5f);
        Vector3 last = HeroPosition();
        float worst = 0.0f;
        For(1.0f, [&] {
            worst = std::max(worst, (HeroPosition() - last).Magnitude());
            last = HeroPosition();
        });
        EXPECT_LT(worst, 1e-3f) << "shakes against the wall";
        EXPECT_GT(HeroPosition().z, 1.4f) << "did not reach the wall";
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, HeroAtFrameRates, ::testing::ValuesIn(peakrun::testing::FrameTimings()),
                         peakrun::testing::FrameTimingName);

}  // namespace
