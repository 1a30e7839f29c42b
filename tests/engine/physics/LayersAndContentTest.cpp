// The layer table from Layers.json (the game's own, a custom one, a broken one, none) and colliders
// placed by a scene file under their designer field names.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using peakrun::testing::FixturesDir;
using peakrun::testing::PhysicsFixture;

namespace {

// Runs on the engine that PhysicsFixture has already booted, so these tests read the game's own
// layer table. FixtureRootTest below boots a different assets root in each test instead.
class GameLayersTest : public PhysicsFixture {};

TEST_F(GameLayersTest, TheGameLayersKeepTheBuiltInNumbers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Ground");
    // Index 3 falls between named layers, while 32 and -1 lie just outside bits 0 to 31 of a mask.
    // All three give the same answer instead of failing.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::NameToLayer("player"), -1) << "names are case-sensitive";
    // Each layer number becomes a bit position: 0 gives 1 and 8 gives 256, so the mask is 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player"}), 1 | (1 << 8));
    // The failed lookups above are silent; a plain lookup reports a miss through its return value
    // alone.
    EXPECT_EQ(Log.ErrorCount(), 0u);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
}

// A lookup miss is -1, which is no valid shift count, so GetMask has to skip the name. Only
// Player's bit, 256, remains, and unlike NameToLayer it logs the miss.
TEST_F(GameLayersTest, UnknownNameInAMaskIsLoggedAndAddsNothing) {
    EXPECT_EQ(LayerMask::GetMask({"Player", "Lava"}), 1 << 8);
    EXPECT_TRUE(Log.ContainsError("no layer named \"Lava\""));
}

TEST_F(GameLayersTest, MatrixChangesLastUntilShutdown) {
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the pair doesn't matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(Log.ContainsError("IgnoreLayerCollision"));
    // Restarts the engine inside one test. SetUp has to follow, because gtest calls TearDown once
    // more when the test ends.
    TearDown();
    SetUp();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
}

// Every test calls Boot itself, since the assets root differs from test to test. Log is built with
// the fixture, before Boot runs, so it also catches messages written while the layer file loads.
class FixtureRootTest : public ::testing::Test {
protected:
    void Boot(const std::string& root, std::vector<std::string> scenes = {"Scenes/Empty.json"}) {
        RuntimeOptions options;
        options.AssetsRoot = FixturesDir("engine/physics/fixtures/" + root);
        options.BuildScenes = std::move(scenes);
        // Booting loads no scene, so a test that needs one loads it by its index in BuildScenes.
        options.LoadFirstScene = false;
        ASSERT_TRUE(Runtime::Boot(options));
    }
    void TearDown() override { Runtime::Shutdown(); }
    LogCapture Log{false};
};

TEST_F(FixtureRootTest, LayersAndTheCollisionMatrixComeFromTheAssetsRoot) {
    Boot("good", {"Scenes/Course.json"});
    EXPECT_EQ(LayerMask::NameToLayer("Hero"), 8);
    // Player belongs to the game's table, so a miss here shows that this root's file is the one in
    // use.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

// One bad entry doesn't reject the file: layers 2 and 8 keep their names, while the faulty entries
// 1 and 9 stay unnamed.
TEST_F(FixtureRootTest, BrokenLayerFileIsReportedEntryByEntryAndTheRestKept) {
    Boot("bad");
    EXPECT_EQ(LayerMask::NameToLayer("Hero"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::LayerToName(1), "");
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    EXPECT_TRUE(Log.ContainsError("Layers.json: layers[1]: expected a name"));
    // The earlier entry wins a duplicate, so Hero still maps to 8 alone.
    EXPECT_TRUE(Log.ContainsError("Layers.json: layers[9]: \"Hero\" names an earlier layer"));
    EXPECT_TRUE(Log.ContainsError("Layers.json: ignoredCollisions[0]: no layer named \"Nobody\""));
    EXPECT_TRUE(Log.ContainsError("Layers.json: ignoredCollisions[1]: expected a pair"));
    EXPECT_TRUE(Log.ContainsError("Layers.json: unknown key \"colours\""));
}

// A missing file is a normal case, noted in the log but not as an error, unlike a broken one.
TEST_F(FixtureRootTest, MissingLayerFileGivesTheBuiltInLayersWithoutAnError) {
    Boot("none");
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(Log.ErrorCount(), 0u);
    EXPECT_TRUE(Log.Contains("built-in layers"));
}

TEST_F(FixtureRootTest, SceneFilePlacesCollidersWithTheirDesignerFields) {
    Boot("good", {"Scenes/Course.json"});
    ASSERT_TRUE(SceneManager::LoadSceneImmediate(0));
    // Throws with the missing name, so a wrong scene fails the test with a clear message and
    // callers can use the reference unchecked.
    auto find = [](const std::string& name) -> GameObject& {
        for (GameObject* object : SceneManager::ActiveScene().AllGameObjects()) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error(name);
    };

    auto* pad = find("Pad").GetComponent<BoxCollider>();
    EXPECT_TRUE(pad->IsTrigger());
    EXPECT_EQ(pad->Size(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(pad->GetBounds().Center, Vector3(0.0f, 1.0f, 4.0f));
    auto* ball = find("Lift").GetComponent<SphereCollider>();
    EXPECT_EQ(ball->Radius(), 0.75f);
    EXPECT_FALSE(ball->IsStatic());
    auto* pole = find("Lift").GetComponent<CapsuleCollider>();
    EXPECT_EQ(pole->Direction(), CapsuleCollider::ZAxis);
    // Checks that the direction reaches the capsule's shape as well as its stored field. The
    // extent is computed, hence the tolerance, where values read straight from the scene are
    // compared exactly.
    EXPECT_NEAR(pole->GetBounds().Extents.z, 1.5f, 1e-4f);
    EXPECT_TRUE(find("Lift").GetComponent<Rigidbody>()->IsKinematic());

    EXPECT_EQ(find("Hero").Layer(), 8);  // named in the scene by the game's own layer table
    auto* hero = find("Hero").GetComponent<CharacterController>();
    EXPECT_EQ(hero->Radius(), 0.4f);
    EXPECT_EQ(hero->Height(), 1.8f);
    EXPECT_EQ(hero->SkinWidth(), 0.05f);
    EXPECT_EQ(hero->StepOffset(), 0.35f);
    EXPECT_EQ(hero->SlopeLimit(), 50.0f);
    EXPECT_EQ(hero->MinMoveDistance(), 0.0005f);
    EXPECT_EQ(hero->Center(), Vector3(0.0f, 0.9f, 0.0f));
    // A small downward move must report contact below, so the loaded controller also collides with
    // the scene.
    EXPECT_TRUE(HasFlags(hero->Move({0.0f, -0.1f, 0.0f}), CollisionFlags::Below));

    // Broken values are repaired, each with one line naming the object and the field.
    EXPECT_EQ(find("Broken").GetComponent<SphereCollider>()->Radius(), 2.0f);
    EXPECT_TRUE(Log.ContainsError("SphereCollider on 'Broken': radius"));
    EXPECT_EQ(find("Broken").GetComponent<CapsuleCollider>()->Direction(), CapsuleCollider::YAxis);
    EXPECT_TRUE(Log.ContainsError("CapsuleCollider on 'Broken': direction 7"));
    // The two repairs are the only errors, so everything else in the scene loaded without
    // complaint.
    EXPECT_EQ(Log.ErrorCount(), 2u);
}

}  // namespace
