// The simpler look component and the scene's post-processing switch.

#include <gtest/gtest.h>

#include <string>

#include "Hero/MouseLook.h"
#include "Hero/ScenePostProcessVolume.h"
#include "engine/render/PostProcessVolume.h"
#include "game/HeroFixture.h"

using namespace engine;
using game::MouseLook;
using peakrun::testing::HeroFixture;

namespace {

// Drags a simulated finger and checks the look component's local angles, then checks the component
// that switches motion blur off on a post-processing volume. Each LookCase row gives a set of
// axes, one drag and the angles it must lead to; the fixture builds a fresh looker for the row,
// and one shared test body does the comparing. The remaining tests build their own scene and cover
// a time scale of zero, the switch, and the switch without a volume.
struct LookCase {
    std::string Name;
    game::RotationAxes Axes;
    Vector2 Drag;           // finger travel in one frame, pixels
    Vector3 ExpectedEuler;  // local, from a start of (0, 30, 0)
};

class CameraMouseLookTest : public HeroFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    MouseLook* Create(game::RotationAxes axes) {
        GameObject* object = GameObject::Create("Looker");
        // The yaw starts away from zero so that a component which overwrites the axis it should
        // leave alone is caught: VerticalOnly expects the 30 to survive.
        object->GetTransform().SetLocalEulerAngles({0, 30, 0});
        auto* look = object->AddComponent<game::MouseLook>();
        look->SetAxes(axes);
        return look;
    }
};

// One pixel is 0.04 of look (the field's 0.1 sensitivity), and MouseLook turns 2 degrees per unit.
TEST_P(CameraMouseLookTest, TurnsOnlyTheAxesItIsSetFor) {
    const LookCase& c = GetParam();
    MouseLook* look = Create(c.Axes);
    FingerDown({300, 300});
    DragFinger(c.Drag);
    const Vector3 euler = look->GetTransform().LocalEulerAngles();
    // A downward-limited pitch can read back as its positive twin, so 315 becomes 315 - 360 = -45
    // before the comparison.
    const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    EXPECT_NEAR(pitch, c.ExpectedEuler.x, 1e-3f);
    EXPECT_NEAR(euler.y, c.ExpectedEuler.y, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
}

// Dragging 25 px across gives 25 * 0.04 * 2 = 2 degrees, so yaw goes from 30 to 32; 50 px down
// gives 4 degrees of pitch. The limit rows drag 1000 px, worth 80 degrees, far past the 45 they
// expect.
INSTANTIATE_TEST_SUITE_P(
    Axes, CameraMouseLookTest,
    ::testing::Values(
        LookCase{"VerticalOnly", game::RotationAxes::MouseY, {25, -50}, {4, 30, 0}},
        LookCase{"HorizontalOnly", game::RotationAxes::MouseX, {25, -50}, {0, 32, 0}},
        LookCase{"Both", game::RotationAxes::MouseXAndY, {25, -50}, {4, 32, 0}},
        LookCase{"PitchHeldAtTheLowerLimit", game::RotationAxes::MouseY, {0, 1000}, {-45, 30, 0}},
        LookCase{"PitchHeldAtTheUpperLimit", game::RotationAxes::MouseXAndY, {0, -1000}, {45, 30, 0}}),
    [](const ::testing::TestParamInfo<LookCase>& caseInfo) { return caseInfo.param.Name; });

TEST_F(CameraMouseLookTest, APausedGameIgnoresTheLook) {
    MouseLook* look = Create(game::RotationAxes::MouseXAndY);
    FingerDown({300, 300});
    Time::SetTimeScale(0.0f);
    // In a running game this drag would be worth 8 degrees on each axis, so unchanged angles
    // cannot be put down to the tolerance.
    DragFinger({100, 100});
    EXPECT_NEAR(look->GetTransform().LocalEulerAngles().y, 30.0f, 1e-4f);
    EXPECT_NEAR(look->GetTransform().LocalEulerAngles().x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(look->RotationX(), 0.0f);
}

TEST_F(CameraMouseLookTest, TheSceneSwitchTurnsOffMotionBlurAndNothingElse) {
    GameObject* object = GameObject::Create("PostProcess");
    auto* volume = object->AddComponent<PostProcessVolume>();
    // All three effects start switched on; one that is still on after the frame was therefore left
    // alone.
    volume->SetEffectEnabled(PostProcessEffect::MotionBlur, true);
    volume->SetEffectEnabled(PostProcessEffect::Bloom, true);
    volume->SetEffectEnabled(PostProcessEffect::Vignette, true);
    GameObject* scene = GameObject::Create("SceneSettings");
    scene->AddComponent<game::ScenePostProcessVolume>()->SetPostProcessVolume(volume);
    EXPECT_TRUE(volume->IsEffectEnabled(PostProcessEffect::MotionBlur)) << "it acts on its first frame";
    Frame();
    EXPECT_FALSE(volume->IsEffectEnabled(PostProcessEffect::MotionBlur));
    EXPECT_TRUE(volume->IsEffectEnabled(PostProcessEffect::Bloom));
    EXPECT_TRUE(volume->IsEffectEnabled(PostProcessEffect::Vignette));
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

TEST_F(CameraMouseLookTest, ASceneSwitchWithoutAVolumeSaysSo) {
    // SetPostProcessVolume is not called here, which is the only difference in setup that matters
    // against the test above.
    GameObject::Create("SceneSettings")->AddComponent<game::ScenePostProcessVolume>();
    Frame();
    EXPECT_TRUE(Log.ContainsError("_postProcessVolume is not set"));
}

}  // namespace
