// Kinematic Rigidbody: MovePosition / MoveRotation wait for the next fixed step, and Velocity /
// AngularVelocity measure the last step however the body moved.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;
using peakrun::testing::PhysicsFixture;

namespace {

// Moves a body between fixed steps of 0.02 s and compares its reported velocities with the
// displacement divided by the step. The motion tests run one step before moving anything, so that
// the measured step starts from a settled pose. The later tests follow how a Rigidbody changes the
// standing of the colliders below it, and how the world is emptied and started again.
class RigidbodyTest : public PhysicsFixture {
protected:
    Rigidbody* Body(Vector3 position) {
        BoxCollider* box = Box("body", position, {1.0f, 1.0f, 1.0f});
        return box->GetGameObject().AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, MovePositionIsAppliedAtTheNextFixedStepAndGivesTheVelocity) {
    Rigidbody* body = Body({0.0f, 0.0f, 0.0f});
    Step(1, 0.02f);
    body->MovePosition({1.0f, 0.0f, 0.0f});
    body->MovePosition({0.1f, 0.0f, 0.2f});  // the later call wins
    // MovePosition only stores a target, so the position is unchanged until the step.
    EXPECT_EQ(body->Position(), Vector3::Zero());

    Step(1, 0.02f);

    // The target is taken over exactly, hence the comparison without tolerance. The velocity
    // follows from the displacement: 0.1 / 0.02 = 5 and 0.2 / 0.02 = 10.
    EXPECT_EQ(body->Position(), Vector3(0.1f, 0.0f, 0.2f));
    EXPECT_NEAR(body->Velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(body->Velocity().z, 10.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.1f, 5.0f, 0.2f}, Vector3::Down(), 10.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Point.y, 0.5f, 1e-3f) << "the collider moved with the body in the same step";

    // A step without a move measures no displacement, so the velocity drops to exactly zero and
    // does not carry on.
    Step(1, 0.02f);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
}

TEST_F(RigidbodyTest, VelocityCountsMovesMadeByWritingTheTransform) {
    Rigidbody* body = Body({0.0f, 0.0f, 0.0f});
    Step(1, 0.02f);
    // No MovePosition here: the step compares poses, and -0.04 m in 0.02 s gives -2 m/s.
    body->GetTransform().SetPosition({0.0f, -0.04f, 0.0f});
    Step(1, 0.02f);
    EXPECT_NEAR(body->Velocity().y, -2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MoveRotationGivesTheAngularVelocityInDegreesPerSecond) {
    Rigidbody* body = Body({0.0f, 0.0f, 0.0f});
    Step(1, 0.02f);
    body->MoveRotation(Quaternion::Euler(0.0f, 1.8f, 0.0f));
    Step(1, 0.02f);
    EXPECT_NEAR(body->Rotation().EulerAngles().y, 1.8f, 1e-3f);
    // 1.8 degrees in 0.02 s is 90 degrees per second. Dividing by the step multiplies any rounding
    // of the angle by 50, hence the wider tolerance.
    EXPECT_NEAR(body->AngularVelocity().y, 90.0f, 0.05f);
    EXPECT_NEAR(body->AngularVelocity().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AddingOrRemovingARigidbodyMakesCollidersMoversOrStatic) {
    BoxCollider* child = Box("child", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    GameObject* parent = GameObject::Create("parent");
    child->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_TRUE(child->IsStatic());
    Rigidbody* body = parent->AddComponent<Rigidbody>();
    // The child finds the body through its parent at once, before any step.
    EXPECT_EQ(child->AttachedRigidbody(), body);
    EXPECT_FALSE(child->IsStatic());

    // A static trigger now meets the child.
    BoxCollider* zone = Box("zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    zone->SetIsTrigger(true);
    Record(zone->GetGameObject());
    Step(1, 0.02f);
    // Only the zone's object records, so the child's side of the contact is not in the list.
    EXPECT_EQ(Events, (std::vector<std::string>{"enter zone child", "stay zone child"}));

    // Destruction waits for the end of the frame. The first step still has the body, so its events
    // are cleared, and the exit arrives with the second one.
    Object::Destroy(body);
    Step(1, 0.02f);
    Events.clear();
    Step(1, 0.02f);
    EXPECT_TRUE(child->IsStatic());
    EXPECT_EQ(Events, (std::vector<std::string>{"exit zone child"}));
}

TEST_F(RigidbodyTest, ShutdownEmptiesTheWorldAndTheNextBootInstallsAgain) {
    Rigidbody* body = Body({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(PhysicsSystem::IsInstalled());
    // Installing again while installed must leave the world usable, as the check that the box is
    // in it shows.
    PhysicsSystem::Install();
    Collider* box = body->GetComponent<Collider>();
    ASSERT_TRUE(box->IsInWorld());
    // The fixture is shut down and set up by hand to imitate a second boot. It must end set up,
    // because the test framework calls TearDown once more. The body and box pointers are not used
    // past this point.
    TearDown();
    EXPECT_FALSE(PhysicsSystem::IsInstalled());
    SetUp();
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f));
    Floor();
    EXPECT_TRUE(PhysicsSystem::IsInstalled());
    EXPECT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f));
}

}  // namespace
