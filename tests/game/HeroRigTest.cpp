// The runner's voxel body in the real game: posed from the hero's animator as it stands, runs and
// jumps, at several frame times.

#include <gtest/gtest.h>

#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/support/GameHarness.h"

using namespace engine;

namespace {

// How far a part's forward axis tips up or down (its swing about the hips or shoulders).
float Swing(const SkinnedMeshRenderer& body, const char* part) {
    // Parts and PartPoses are read by the same index, so the place of a named part in the model
    // also finds its current pose.
    const std::vector<VoxelGrid>& parts = body.Model()->Parts();
    // Both sizes bound the loop, since a part without a pose yet must not be read; such a part
    // ends in the failure below.
    for (std::size_t i = 0; i < parts.size() && i < body.PartPoses().size(); ++i) {
        if (parts[i].Name == part) {
            // The y of the turned unit forward axis is the sine of its tilt: 0 when level, and 0.5
            // in size at 30 degrees.
            return (body.PartPoses()[i].Rotation * Vector3::Forward()).y;
        }
    }
    // ADD_FAILURE records the miss and lets the test go on. The 0 returned would satisfy the
    // standing check, so this record is what makes a wrong part name fail.
    ADD_FAILURE() << "no part " << part;
    return 0.0f;
}

TEST(HeroRig, TheRunnersLimbsFollowStandingRunningAndJumping) {
    for (float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        peakrun::testing::GameHarnessOptions options;
        options.StartLevel = 1;
        options.FrameTime = frameTime;
        peakrun::testing::GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.RunUntilInControl()) << "stuck in " << game.ActiveStateName();
        game::Hero* hero = game.Factory()->CurrentHero();
        ASSERT_NE(hero, nullptr);
        auto* body = hero->GetGameObject().GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->Model(), nullptr) << "the hero wears the voxel runner";
        // The standing pose is measured only once the hero has landed, since an airborne hero
        // would be in the jump pose.
        ASSERT_TRUE(game.RunUntil([&] { return hero->GetHeroMove()->Controller()->IsGrounded(); }, 240));
        game.RunSeconds(1.0);
        EXPECT_LT(body->RigInput().Speed, 0.05f) << frameTime;
        EXPECT_NEAR(Swing(*body, "legL"), 0.0f, 0.05f) << frameTime << ": standing, legs straight";

        // The key stays down through the jump as well and is released only at the end of the pass.
        InputSystem::Queue(InputEvent::Key("w", true));
        game.RunSeconds(1.0);
        EXPECT_GT(body->RigInput().Speed, 0.8f) << frameTime;
        float widest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            game.RunFrames(1);
            // The legs pass each other during a stride, so one frame could catch them together;
            // the widest gap over 40 frames counts. Swings of 0.5 and -0.5 give 1.0, which clears
            // the 0.8 limit.
            widest = std::max(widest, std::abs(Swing(*body, "legL") - Swing(*body, "legR")));
        }
        EXPECT_GT(widest, 0.8f) << frameTime << ": running, the legs stride apart";

        InputSystem::Queue(InputEvent::Key("space", true));
        game.RunSeconds(0.25);
        EXPECT_FALSE(body->RigInput().Grounded) << frameTime;
        EXPECT_GT(body->RigInput().Airborne, 0.5f) << frameTime << ": in the air, the jump pose";
        InputSystem::Queue(InputEvent::Key("space", false));
        InputSystem::Queue(InputEvent::Key("w", false));
        // Input is queued statically rather than through this harness, so the two releases get a
        // frame to be consumed before the next pass builds a new game.
        game.RunFrames(1);
    }
}

}  // namespace
