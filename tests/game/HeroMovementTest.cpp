// The hero's movement with the real template, the real controller and the real input stream: speed and
// heading, gravity with the grace time, jumps with and without a boost, warps and the saved position.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Data/PlayerProgress.h"
#include "game/HeroFixture.h"

using namespace engine;
using peakrun::testing::HeroFixture;
using peakrun::testing::Horizontal;

namespace {

const float JumpSpeed = std::sqrt(58.8f);         // _jumpForce 2 x -3 x _gravity -9.8
const float BoostedJumpSpeed = std::sqrt(88.2f);  // the same x the boost multiplier 1.5

class HeroMovementTest : public HeroFixture {
protected:
    // Presses `key` for exactly one frame.
    void Tap(const char* key) {
        Key(key, true);
        Frame();
        Key(key, false);
    }
    // The highest the hero's feet get over `seconds`, above where they started.
    float Apex(float seconds) {
        const float start = HeroPosition().y;
        float top = start;
        for (int i = 0; i < static_cast<int>(seconds / FrameTime); ++i) {
            Frame();
            top = std::max(top, HeroPosition().y);
        }
        return top - start;
    }
};

// --- Speed and heading -------------------------------------------------------------------------

struct HeadingCase {
    std::string Name;
    std::vector<const char*> Keys;  // held
    Vector2 StickValue;             // held on the gamepad's left stick when not zero
    Vector2 ScriptedMove;           // when not zero, the mover reads this instead of the devices
    Vector3 CameraAngles;           // the orbit's pitch and yaw, degrees
    Vector3 Direction;              // expected world direction of travel (horizontal, unit)
};

class HeroHeadingTest : public HeroMovementTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeroHeadingTest, MovesAtExactlyMoveSpeedAlongTheCamerasHeading) {
    const HeadingCase& c = GetParam();
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Rig->SetRotation(c.CameraAngles);
    peakrun::testing::ScriptedInput scripted;
    if (!(c.ScriptedMove == Vector2())) {
        scripted.MoveValue = c.ScriptedMove;
        Mover->Construct(&scripted, Boost.get());
    }
    for (const char* key : c.Keys) {
        Key(key, true);
    }
    if (!(c.StickValue == Vector2())) {
        Stick(c.StickValue);
    }
    Run(0.25f);  // the first frames after a press may still carry the settle

    const Vector3 before = HeroPosition();
    const int frames = 60;
    for (int i = 0; i < frames; ++i) {
        Frame();
        EXPECT_TRUE(Controller()->IsGrounded()) << "frame " << i;
    }
    const Vector3 travelled = HeroPosition() - before;
    const float seconds = frames * FrameTime;
    EXPECT_NEAR(Horizontal(travelled) / seconds, Mover->MoveSpeed(), 0.01f * Mover->MoveSpeed());
    EXPECT_NEAR(travelled.y, 0.0f, 1e-3f) << "moving never lifts or sinks the hero on flat ground";
    const Vector3 direction = Vector3(travelled.x, 0.0f, travelled.z).Normalized();
    EXPECT_NEAR(direction.x, c.Direction.x, 1e-3f);
    EXPECT_NEAR(direction.z, c.Direction.z, 1e-3f);
}

const float Diagonal = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroHeadingTest,
    ::testing::Values(
        HeadingCase{"ForwardKey", {"w"}, {}, {}, {15, 0, 0}, {0, 0, 1}},
        // The keyboard composite normalises (1, 1) to about (0.71, 0.71): no faster than straight.
        HeadingCase{"DiagonalKeys", {"w", "d"}, {}, {}, {15, 0, 0}, {Diagonal, 0, Diagonal}},
        HeadingCase{"DiagonalStickCorner", {}, {1, 1}, {}, {15, 0, 0}, {Diagonal, 0, Diagonal}},
        // An unnormalised (1, 1): the hero itself cuts the speed to _moveSpeed.
        HeadingCase{"UnnormalisedDiagonal", {}, {}, {1, 1}, {15, 0, 0}, {Diagonal, 0, Diagonal}},
        // Looking steeply down still walks the hero horizontally at full speed.
        HeadingCase{"CameraPitchedDownSixty", {"w"}, {}, {}, {60, 0, 0}, {0, 0, 1}},
        HeadingCase{"CameraTurnedRight", {"w"}, {}, {}, {15, 90, 0}, {1, 0, 0}},
        HeadingCase{"BackwardsUnderATurnedCamera", {"s"}, {}, {}, {15, 90, 0}, {-1, 0, 0}}),
    [](const ::testing::TestParamInfo<HeadingCase>& caseInfo) { return caseInfo.param.Name; });

TEST_F(HeroMovementTest, ReleasingTheMoveKeepsTheLastFacingAndStopsAtOnce) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Key("d", true);
    Run(1.5f);  // long enough to turn towards +X at the template's turning rate
    const float facing = HeroRoot->GetTransform().EulerAngles().y;
    EXPECT_NEAR(facing, 90.0f, 2.0f);
    Key("d", false);
    Frame();
    const Vector3 stopped = HeroPosition();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Mover->MovementMagnitude, 0.0f);
    EXPECT_NEAR(Horizontal(HeroPosition() - stopped), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(HeroRoot->GetTransform().EulerAngles().y, facing);
}

// --- Gravity -----------------------------------------------------------------------------------

TEST_F(HeroMovementTest, StandingStillOnFlatGroundPressesDownAtNinePointEightWithoutSinking) {
    Floor();
    ASSERT_NE(CreateHero({0, 0, 0}), nullptr);
    const float y = HeroPosition().y;
    for (int i = 0; i < 120; ++i) {
        Frame();
        ASSERT_FLOAT_EQ(Mover->VerticalVelocity(), -9.8f) << "frame " << i;
        ASSERT_TRUE(Controller()->IsGrounded()) << "frame " << i;
        ASSERT_NEAR(HeroPosition().y, y, 1e-4f) << "frame " << i;
    }
    EXPECT_TRUE(Mover->IsGrounded());
    EXPECT_FLOAT_EQ(Mover->TimeOnTheAir(), 0.0f);
}

// A floor ending at z = 1.5; the hero starts at the origin and walks forward off the edge.
class HeroLedgeTest : public HeroMovementTest {
protected:
    void SetUp() override {
        HeroMovementTest::SetUp();
        Box("Ledge", {0.0f, -0.5f, -8.5f}, {20.0f, 1.0f, 20.0f});
        ASSERT_NE(CreateHero({0, 0, 0}), nullptr);
        Key("w", true);
        // Walk until the controller first reports no ground under it.
        for (int i = 0; i < 120 && Controller()->IsGrounded(); ++i) {
            Frame();
        }
        ASSERT_FALSE(Controller()->IsGrounded()) << "the hero never left the ledge";
        Key("w", false);
    }
};

TEST_F(HeroLedgeTest, WithinTheGraceTimeTheHeroDescendsAtNinePointEightThenGravityTakesOver) {
    // The grace time is 0.1 s: the air time counts 1/60 s per frame from the first frame without ground.
    std::vector<float> speeds;
    for (int i = 0; i < 12; ++i) {
        Frame();
        speeds.push_back(Mover->VerticalVelocity());
        if (Mover->TimeOnTheAir() < Mover->MaxTimeOnTheAirInSeconds()) {
            EXPECT_TRUE(Mover->IsGrounded()) << "frame " << i;
            EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), -9.8f) << "frame " << i;
        }
    }
    ASSERT_FALSE(Mover->IsGrounded());
    // Past the grace time the fall speeds up by _gravity x dt every frame.
    const float step = Mover->Gravity() * FrameTime;
    EXPECT_LT(speeds.back(), -9.8f);
    EXPECT_NEAR(speeds[speeds.size() - 1] - speeds[speeds.size() - 2], step, 1e-4f);
    EXPECT_NEAR(speeds[speeds.size() - 2] - speeds[speeds.size() - 3], step, 1e-4f);
}

TEST_F(HeroLedgeTest, JumpingIsStillPossibleWithinTheGraceTime) {
    Frame();
    Frame();
    ASSERT_TRUE(Mover->IsGrounded()) << "still within the grace time";
    ASSERT_FALSE(Controller()->IsGrounded());
    Tap("space");
    EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), JumpSpeed);
    EXPECT_FLOAT_EQ(Mover->TimeOnTheAir(), 100.0f);
}

TEST_F(HeroLedgeTest, AfterTheGraceTimeTheJumpButtonDoesNothing) {
    Run(0.2f);
    ASSERT_FALSE(Mover->IsGrounded());
    const float falling = Mover->VerticalVelocity();
    Tap("space");
    EXPECT_LT(Mover->VerticalVelocity(), falling) << "still falling, faster";
}

// --- Jumps -------------------------------------------------------------------------------------

TEST_F(HeroMovementTest, AJumpStartsAtTheRootOfFiftyEightPointEightAndPeaksAboutThreeUp) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Tap("space");
    EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), JumpSpeed);
    // 1.5 x _jumpForce; frame stepping at 60 Hz adds about half a frame of the take-off speed.
    EXPECT_NEAR(Apex(2.0f), 3.0f, 0.15f);
    EXPECT_TRUE(Controller()->IsGrounded()) << "landed again";
}

TEST_F(HeroMovementTest, ARunningBoostRaisesTheJumpToAboutFourAndAHalf) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Boost->EnableJumpBoost();
    EXPECT_FLOAT_EQ(Mover->CurrentJumpBoostMultiplier(), 1.5f);
    Tap("space");
    EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), BoostedJumpSpeed);
    EXPECT_NEAR(Apex(2.5f), 4.5f, 0.15f);
}

TEST_F(HeroMovementTest, HoldingJumpGivesOneJumpPerLandingAndNoneInTheAir) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Key("space", true);
    int takeOffs = 0;
    int landings = 0;
    bool wasGrounded = true;
    float lastSpeed = Mover->VerticalVelocity();
    int airFrames = 0;
    for (int i = 0; i < static_cast<int>(4.0f / FrameTime); ++i) {
        Frame();
        const bool grounded = Controller()->IsGrounded();
        if (wasGrounded && !grounded) {
            ++takeOffs;
            airFrames = 0;
        }
        if (!wasGrounded && grounded) {
            ++landings;
        }
        if (!grounded) {
            ++airFrames;
            if (airFrames > 1) {
                EXPECT_LT(Mover->VerticalVelocity(), lastSpeed) << "a jump started in the air, frame " << i;
            }
        }
        wasGrounded = grounded;
        lastSpeed = Mover->VerticalVelocity();
    }
    // Each flight lasts about 2 x 7.67 / 9.8 = 1.57 s, and the held button jumps again on landing.
    EXPECT_EQ(takeOffs, 3);
    EXPECT_GE(landings, 2);
}

// --- Warp and the saved position -----------------------------------------------------------------

TEST_F(HeroMovementTest, WarpPlacesTheHeroOneControllerHeightAboveThePointAndKeepsItsFall) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    ASSERT_FLOAT_EQ(Controller()->Height(), 2.0f);
    const float speed = Mover->VerticalVelocity();
    const float airTime = Mover->TimeOnTheAir();

    Mover->Warp(game::Vector3Data(5, 0, 5), game::Vector3Data(0, 90, 0));

    EXPECT_EQ(HeroPosition(), Vector3(5, 2, 5));
    EXPECT_NEAR(HeroRoot->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Mover->VerticalVelocity(), speed);
    EXPECT_FLOAT_EQ(Mover->TimeOnTheAir(), airTime);
    EXPECT_TRUE(Controller()->Enabled()) << "the controller is back in the world";
    Run(1.5f);
    EXPECT_TRUE(Controller()->IsGrounded()) << "it drops onto the ground below the point";
    EXPECT_NEAR(HeroPosition().y, 0.0f, Controller()->SkinWidth() + 1e-3f);
}

struct SavedPositionCase {
    std::string Name;
    int LevelIndex;
    game::Vector3Data Position;
    bool Warps;
};

class HeroLoadProgressTest : public HeroMovementTest,
                             public ::testing::WithParamInterface<SavedPositionCase> {};

TEST_P(HeroLoadProgressTest, WarpsOnlyToANonOriginPositionOfTheCurrentLevel) {
    const SavedPositionCase& c = GetParam();
    Floor();
    ASSERT_NE(CreateHero({1, 0, 1}), nullptr);
    const Vector3 before = HeroPosition();
    game::PlayerProgress progress(c.LevelIndex);
    progress.WorldData.PositionOnLevel =
        game::PositionOnLevel(c.LevelIndex, c.Position, game::Vector3Data(0, 180, 0));

    Mover->LoadProgress(progress);

    if (c.Warps) {
        EXPECT_EQ(HeroPosition(), Vector3(c.Position.X, c.Position.Y + 2.0f, c.Position.Z));
        EXPECT_NEAR(HeroRoot->GetTransform().EulerAngles().y, 180.0f, 1e-3f);
    } else {
        EXPECT_EQ(HeroPosition(), before);
    }
    EXPECT_EQ(Mover->SavedPosition(), Vector3()) << "the saved pose is not taken from the record";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroLoadProgressTest,
    ::testing::Values(SavedPositionCase{"CurrentLevel", 1, {4, 0.5f, -3}, true},
                      SavedPositionCase{"AnotherLevel", 2, {4, 0.5f, -3}, false},
                      SavedPositionCase{"TheOriginMeansNoSavePoint", 1, {0, 0, 0}, false},
                      SavedPositionCase{"AlmostTheOrigin", 1, {1e-6f, 0, 0}, false}),
    [](const ::testing::TestParamInfo<SavedPositionCase>& caseInfo) { return caseInfo.param.Name; });

TEST_F(HeroMovementTest, UpdateProgressWritesTheLastSavePointWithTheCurrentLevel) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    game::PlayerProgress progress(7);
    Mover->UpdateProgress(progress);
    EXPECT_EQ(progress.WorldData.PositionOnLevel, game::PositionOnLevel(CurrentLevelNumber, {}, {}))
        << "no save point yet: the origin";

    Mover->UpdateSavePosition({3, 1, 12}, {0, 270, 0});
    Mover->UpdateProgress(progress);
    EXPECT_EQ(
        progress.WorldData.PositionOnLevel,
        game::PositionOnLevel(CurrentLevelNumber, game::Vector3Data(3, 1, 12), game::Vector3Data(0, 270, 0)));
}

TEST_F(HeroMovementTest, ADisabledMoverNeitherMovesNorFallsNorJumps) {
    Box("Floor", {0.0f, -10.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    ASSERT_NE(CreateHero({0, 0, 0}, 0.0f, 0.0f), nullptr);
    Mover->SetEnabled(false);
    Key("w", true);
    Key("space", true);
    Run(0.5f);
    EXPECT_EQ(HeroPosition(), Vector3(0, 0, 0));
}

}  // namespace
