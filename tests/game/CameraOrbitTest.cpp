// The hero template's camera rig, turned by finger travel on the touch-look field as on a phone: the
// look rate, the pitch limits, obstacles between the hero and the camera, and the paused game.

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/HeroFixture.h"

using namespace engine;
using peakrun::testing::HeroFixture;

namespace {

class CameraOrbitTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Floor();
        ASSERT_NE(CreateHero(), nullptr);
        ASSERT_NE(Rig, nullptr);
        FingerDown({400, 300});
    }
    float Distance() const { return Vector3::Distance(CameraPosition(), LookTarget()); }
    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

TEST_F(CameraOrbitTest, OnePixelOfFingerTravelTurnsTheOrbitByAFifthOfADegree) {
    ASSERT_FLOAT_EQ(LookField->Sensetivity(), 0.1f);
    ASSERT_FLOAT_EQ(Rig->RotationSpeed(), 5.0f);
    const Vector3 before = Rig->Rotation();
    DragFinger({1, 0});
    EXPECT_NEAR(Rig->Rotation().y - before.y, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(Rig->Rotation().x, before.x);
    DragFinger({0, 1});  // up the screen: the camera tilts up, the pitch falls
    EXPECT_NEAR(Rig->Rotation().x - before.x, -0.2f, 1e-5f);
}

TEST_F(CameraOrbitTest, PitchStaysAtItsLimitAndComesBackAtOnceWhenTheInputReverses) {
    DragFinger({0, -100});  // 100 px down: +20 degrees of pitch per frame
    DragFinger({0, -100});
    DragFinger({0, -100});
    EXPECT_FLOAT_EQ(Rig->Rotation().x, 70.0f);
    DragFinger({0, -40});
    EXPECT_FLOAT_EQ(Rig->Rotation().x, 70.0f) << "further input the same way stays at the limit";
    DragFinger({0, 10});
    EXPECT_NEAR(Rig->Rotation().x, 68.0f, 1e-4f) << "the other way moves back in the same frame";
    for (int i = 0; i < 10; ++i) {
        DragFinger({0, 100});
    }
    EXPECT_FLOAT_EQ(Rig->Rotation().x, -70.0f);
}

TEST_F(CameraOrbitTest, WithoutObstaclesTheCameraKeepsExactlyTheOffsetsLengthAndLooksAtTheTarget) {
    const float length = Rig->Offset().Magnitude();
    ASSERT_GT(length, 1.0f);
    for (Vector2 drag : {Vector2(37, 0), Vector2(-80, 15), Vector2(12, -9), Vector2(250, 0)}) {
        DragFinger(drag);
        EXPECT_NEAR(Distance(), length, 1e-3f);
        const Vector3 toTarget = (LookTarget() - CameraPosition()).Normalized();
        ExpectNear(Rig->GetTransform().Forward(), toTarget);
    }
    // Walking carries the camera along at the same distance.
    Key("w", true);
    Run(0.5f);
    EXPECT_NEAR(Distance(), length, 1e-3f);
}

TEST_F(CameraOrbitTest, AWallBetweenHeroAndCameraPutsTheCameraOnTheWallsHeroSide) {
    // The orbit starts behind the hero (towards -Z); the wall's near face is at z = -3.
    ASSERT_LT(CameraPosition().z, -4.0f);
    Box("Wall", {0.0f, 3.0f, -3.25f}, {20.0f, 6.0f, 0.5f});
    Frame();
    EXPECT_NEAR(CameraPosition().z, -3.0f, 1e-3f);
    EXPECT_LT(Distance(), Rig->Offset().Magnitude());
    // The camera lies on the line from the target towards where it would be.
    const Vector3 toCamera = (CameraPosition() - LookTarget()).Normalized();
    const Vector3 desired = LookTarget() - Quaternion::Euler(Rig->Rotation()) * Rig->Offset();
    ExpectNear(toCamera, (desired - LookTarget()).Normalized());
}

TEST_F(CameraOrbitTest, AnObstacleJustBehindTheDesiredPointStillPullsTheCameraOntoIt) {
    const Vector3 desired = CameraPosition();
    const Vector3 outwards = (desired - LookTarget()).Normalized();
    // A wall facing the target, 0.3 behind the desired point: within the extra 0.4 of the ray.
    Transform& wall = Box("Wall", desired + outwards * 0.55f, {20.0f, 20.0f, 0.5f})->GetTransform();
    wall.SetRotation(Quaternion::LookRotation(outwards));
    Physics::SyncTransforms();
    Frame();
    EXPECT_NEAR(Vector3::Distance(CameraPosition(), LookTarget()), Rig->Offset().Magnitude() + 0.3f, 1e-3f);
}

TEST_F(CameraOrbitTest, AtTimeScaleZeroTheCameraIgnoresInputAndStaysPut) {
    const Vector3 position = CameraPosition();
    const Quaternion rotation = Rig->GetTransform().Rotation();
    const Vector3 angles = Rig->Rotation();
    Time::SetTimeScale(0.0f);
    DragFinger({120, -60});
    DragFinger({-30, 200});
    EXPECT_EQ(Rig->Rotation(), angles);
    EXPECT_EQ(CameraPosition(), position);
    EXPECT_EQ(Rig->GetTransform().Rotation(), rotation);
    Time::SetTimeScale(1.0f);
    DragFinger({10, 0});
    EXPECT_NEAR(Rig->Rotation().y - angles.y, 2.0f, 1e-4f) << "input counts again once the game runs";
}

TEST_F(CameraOrbitTest, ResetHeroPutsTheRigBackToItsStartPoseAndTheOrbitAnglesWithIt) {
    Transform* start = Rig->StartPosition();
    ASSERT_NE(start, nullptr);
    DragFinger({300, -150});
    ASSERT_GT(Vector3::Distance(CameraPosition(), start->Position()), 0.5f);
    HeroRoot->ResetHero();
    ExpectNear(CameraPosition(), start->Position());
    ExpectNear(Rig->Rotation(), start->EulerAngles());
    EXPECT_NEAR(Rig->Rotation().x, 15.0f, 1e-3f);
}

TEST_F(CameraOrbitTest, SetActiveCameraSwitchesTheRigsCameraButTheRigKeepsOrbiting) {
    Camera* camera = Rig->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Camera::Main(), camera) << "the hero's camera is the main camera";
    HeroRoot->SetActiveCamera(false);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(Camera::Main(), nullptr);
    const Vector3 angles = Rig->Rotation();
    DragFinger({10, 0});
    EXPECT_NEAR(Rig->Rotation().y - angles.y, 2.0f, 1e-4f);
    HeroRoot->SetActiveCamera(true);
    EXPECT_TRUE(camera->Enabled());
}

}  // namespace
