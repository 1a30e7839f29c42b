// Trigger contacts: Enter / Stay / Exit gathered after each fixed step and delivered to both
// objects, for which pairs of collider kinds, with warps seen at the next step, and what happens when
// a collider leaves the world while inside (disable, destroy, a callback, a scene unload).

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using peakrun::testing::PhysicsFixture;

namespace {

// Places triggers and moving pieces so that they overlap, runs fixed steps by hand and checks the
// strings that the recorders append to Events. An entry names the kind, the listener and the other
// object, so "enter zone ball" is what the zone heard about the ball. Events keeps growing until a
// test clears it, which is how one phase is told apart from the next. Lists are sorted or counted
// where the order between the two listeners does not matter. The two parameterised fixtures reuse
// the same helpers to run tables of collider kinds and shapes.
class TriggerTest : public PhysicsFixture {
protected:
    // A static trigger box of 2 m at `center`, recording.
    BoxCollider* Zone(const std::string& name, Vector3 center) {
        BoxCollider* zone = Box(name, center, {2.0f, 2.0f, 2.0f});
        zone->SetIsTrigger(true);
        Record(zone->GetGameObject());
        return zone;
    }
    // A kinematic ball far from everything, recording.
    SphereCollider* Ball(const std::string& name = "ball") {
        GameObject* object = GameObject::Create(name);
        // Starting at x = 100 keeps the ball out of the zones until a test warps it in. The
        // Rigidbody is what makes it a mover, without which a static zone would not notice it.
        object->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
        object->AddComponent<Rigidbody>();
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(0.25f);
        Record(*object);
        return sphere;
    }
    // The whole string must match, so the listener and the other object cannot be swapped. The
    // cast to int lets results be compared with plain literals.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(Events.begin(), Events.end(), event));
    }
    // One fixed step (a 50 Hz frame).
    void FixedStep() { Step(1, 0.02f); }
};

TEST_F(TriggerTest, WarpedBallGetsEnterThenStayEveryStepThenExitOnBothObjects) {
    Zone("zone", {0.0f, 0.0f, 10.0f});
    SphereCollider* ball = Ball();
    // A step with the ball still far away must record nothing, so the events after the warp are
    // due to the warp alone.
    FixedStep();
    EXPECT_TRUE(Events.empty());

    ball->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(Events.empty()) << "a warp is only seen at the next step";
    FixedStep();
    const std::vector<std::string> first = {"enter ball zone", "enter zone ball", "stay ball zone",
                                            "stay zone ball"};
    // Sorting a copy keeps Events in delivery order for the check that both Enters come first. The
    // expected list is therefore in alphabetical order.
    std::vector<std::string> sorted = Events;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, first);
    EXPECT_TRUE(Events[0].starts_with("enter") && Events[1].starts_with("enter")) << "Enter before Stay";

    Events.clear();
    for (int i = 0; i < 5; ++i) {
        FixedStep();
    }
    EXPECT_EQ(Count("stay zone ball"), 5);
    EXPECT_EQ(Count("stay ball zone"), 5);
    // Five steps with two listeners make 10 entries, so besides the Stays counted above nothing
    // else was sent.
    EXPECT_EQ(Events.size(), 10u);

    Events.clear();
    ball->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    // The step that notices the departure sends Exit and no further Stay, and the step after it
    // sends nothing, so an Exit is not repeated.
    FixedStep();
    std::sort(Events.begin(), Events.end());
    EXPECT_EQ(Events, (std::vector<std::string>{"exit ball zone", "exit zone ball"}));
    Events.clear();
    FixedStep();
    EXPECT_TRUE(Events.empty());
}

TEST_F(TriggerTest, WarpFromOneZoneToAnotherExitsTheFirstBeforeEnteringTheSecond) {
    Zone("a", {0.0f, 0.0f, 0.0f});
    Zone("b", {0.0f, 0.0f, 10.0f});
    SphereCollider* ball = Ball();
    // Zone a spans z -1 to 1 and b spans 9 to 11, so the ball is in one of them at a time and the
    // warp crosses the gap within one step.
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    Events.clear();

    ball->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    FixedStep();

    const auto exitA = std::find(Events.begin(), Events.end(), "exit a ball");
    const auto enterB = std::find(Events.begin(), Events.end(), "enter b ball");
    // Both events must be found before their positions are compared: a missing "enter b ball"
    // would be the end iterator, which lies after the exit and would satisfy the comparison.
    ASSERT_NE(exitA, Events.end());
    ASSERT_NE(enterB, Events.end());
    EXPECT_LT(exitA, enterB);
    // The step that finds the ball gone from a sends it Exit in place of Stay.
    EXPECT_EQ(Count("stay a ball"), 0);
}

TEST_F(TriggerTest, ContactsRunAfterEveryFixedStepOfAFrame) {
    Zone("zone", {0.0f, 0.0f, 0.0f});
    SphereCollider* ball = Ball();
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Step(1, 0.1f);  // five fixed steps in one frame
    EXPECT_EQ(Count("enter zone ball"), 1);
    // 0.1 / 0.02 = 5 steps. The step that sends Enter also sends a Stay, so there are five Stays
    // and not four.
    EXPECT_EQ(Count("stay zone ball"), 5);
}

// One row of the pair table. Name also becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct PairCase {
    const char* Name;
    bool FirstTrigger, FirstMoves;  // moves: has a Rigidbody
    bool SecondTrigger, SecondMoves;
    bool Contacts;
};

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, ContactNeedsATriggerAndSomethingThatMoves) {
    const PairCase pair = GetParam();
    auto make = [&](const std::string& name, bool trigger, bool moves) {
        // Both boxes lie at the same spot, so they overlap in each case and only their kinds
        // decide whether there is a contact.
        BoxCollider* box = Box(name, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
        if (moves) {
            box->GetGameObject().AddComponent<Rigidbody>();
        }
        box->SetIsTrigger(trigger);
        Record(box->GetGameObject());
    };
    make("first", pair.FirstTrigger, pair.FirstMoves);
    make("second", pair.SecondTrigger, pair.SecondMoves);

    FixedStep();

    // Both directions are checked, because a contact is reported to both objects whichever of them
    // is the trigger.
    EXPECT_EQ(Count("enter first second"), pair.Contacts ? 1 : 0) << pair.Name;
    EXPECT_EQ(Count("enter second first"), pair.Contacts ? 1 : 0) << pair.Name;
}

// A contact needs at least one trigger and at least one mover in the pair. One piece may be both,
// as in KinematicTriggerAndStaticSolid; two static triggers or two moving solids are not enough.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairTest,
    ::testing::Values(PairCase{"StaticTriggerAndStaticSolid", true, false, false, false, false},
                      PairCase{"StaticTriggerAndStaticTrigger", true, false, true, false, false},
                      PairCase{"StaticTriggerAndKinematicSolid", true, false, false, true, true},
                      PairCase{"KinematicTriggerAndStaticSolid", true, true, false, false, true},
                      PairCase{"StaticTriggerAndKinematicTrigger", true, false, true, true, true},
                      PairCase{"KinematicSolids", false, true, false, true, false}),
    [](const auto& tp) { return std::string(tp.param.Name); });

// Pieces that have rested together for a while, then change what they are: the contact follows at
// the next step, both ways.
TEST_F(TriggerTest, ContactFollowsAColliderThatTurnsIntoATriggerOrAMoverWhileResting) {
    BoxCollider* zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    // The crate covers x 0 to 1 and the ball -0.75 to -0.25: both are within the zone's -1 to 1
    // but clear of each other. Nothing moves from here on, so a change of kind is the only thing
    // that can start or end a contact.
    BoxCollider* crate = Box("crate", {0.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    Record(crate->GetGameObject());
    SphereCollider* ball = Ball();
    ball->GetTransform().SetPosition({-0.5f, 0.0f, 0.0f});
    // The zone turns solid before the first step, so no contact exists while the pieces come to
    // rest.
    zone->SetIsTrigger(false);
    Step(10, 0.02f);
    EXPECT_TRUE(Events.empty()) << "two solids and a static crate make no contact";

    zone->SetIsTrigger(true);
    // Events is not cleared in this test, so each count covers the run so far. The crate is static
    // like the zone and stays unnoticed until it gets a body.
    FixedStep();
    EXPECT_EQ(Count("enter zone ball"), 1) << "the zone became a trigger";
    EXPECT_EQ(Count("enter zone crate"), 0);

    Rigidbody* body = crate->GetGameObject().AddComponent<Rigidbody>();
    FixedStep();
    EXPECT_EQ(Count("enter zone crate"), 1) << "the crate became a mover";

    Object::Destroy(body);
    // Two steps, because the destroyed body lasts until the end of the first frame and the crate
    // counts as static only after that.
    Step(2, 0.02f);
    EXPECT_EQ(Count("exit zone crate"), 1) << "the crate is static again";
    zone->SetIsTrigger(false);
    Step(2, 0.02f);
    EXPECT_EQ(Count("exit zone ball"), 1) << "the zone is solid again";
}

// One row of the shape table: X is the probe's centre on the X axis, Euler its turn in degrees,
// and Inside says whether the zone should see it.
struct ShapeCase {
    const char* Name;
    int Shape;  // 0 box 1 m, 1 sphere r 0.5, 2 upright capsule r 0.25 h 1.5
    float X;
    Vector3 Euler;
    bool Inside;
};

class TriggerShapeTest : public TriggerTest, public ::testing::WithParamInterface<ShapeCase> {};

// A 2 m zone turned 45 degrees about Y puts an upright edge at x = 1.414. Each probe sits 5 cm
// into it or 5 cm clear of it; the turned box probe meets it edge to edge, which only the cross
// axis of the two edges separates.
TEST_P(TriggerShapeTest, OverlapIsExactOnTurnedShapes) {
    const ShapeCase probe = GetParam();
    // The turn is made before the first step, so the zone is tested in its turned pose from the
    // start.
    Zone("zone", {0.0f, 0.0f, 0.0f})->GetTransform().SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    GameObject* object = GameObject::Create("probe");
    object->GetTransform().SetPositionAndRotation({probe.X, 0.0f, 0.0f}, Quaternion::Euler(probe.Euler));
    object->AddComponent<Rigidbody>();
    if (probe.Shape == 0) {
        // Box and sphere probes keep their default sizes, which the distances in the table rely
        // on; changing a default would shift the point of contact.
        object->AddComponent<BoxCollider>();
    } else if (probe.Shape == 1) {
        object->AddComponent<SphereCollider>();
    } else {
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.25f);
        capsule->SetHeight(1.5f);
    }
    FixedStep();
    EXPECT_EQ(Count("enter zone probe"), probe.Inside ? 1 : 0) << probe.Name;
}

// For the face, sphere and capsule rows the touching distance is the zone's edge at 1.414 plus the
// probe's reach: 1.414 + 0.5 = 1.914 for box and sphere, 1.414 + 0.25 = 1.664 for the capsule. A
// test against enclosing boxes or spheres could not tell the In and Out rows apart so finely.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerShapeTest,
    ::testing::Values(ShapeCase{"BoxEdgeIn", 0, 2.171f - 0.05f, {0.0f, 0.0f, 45.0f}, true},
                      ShapeCase{"BoxEdgeOut", 0, 2.171f + 0.05f, {0.0f, 0.0f, 45.0f}, false},
                      ShapeCase{"BoxFaceIn", 0, 1.914f - 0.05f, {}, true},
                      ShapeCase{"BoxFaceOut", 0, 1.914f + 0.05f, {}, false},
                      ShapeCase{"SphereIn", 1, 1.914f - 0.05f, {}, true},
                      ShapeCase{"SphereOut", 1, 1.914f + 0.05f, {}, false},
                      ShapeCase{"CapsuleIn", 2, 1.664f - 0.05f, {}, true},
                      ShapeCase{"CapsuleOut", 2, 1.664f + 0.05f, {}, false}),
    [](const auto& tp) { return std::string(tp.param.Name); });

TEST_F(TriggerTest, CharacterWalkingInIsSeenAtTheNextStep) {
    Floor();
    // The zone covers y 0 to 2 and z 2 to 4, so the hero starts outside and has to walk through
    // its face at z = 2. No Rigidbody is added here: a CharacterController counts as a mover by
    // itself.
    Zone("zone", {0.0f, 1.0f, 3.0f});
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Record(hero->GetGameObject());
    Walk(hero, {0.0f, 0.0f, 3.0f});

    Run(1.0f);

    EXPECT_EQ(Count("enter zone hero"), 1);
    EXPECT_EQ(Count("enter hero zone"), 1);
    // The number of Stays depends on the step in which the hero gets in, so a lower bound is
    // checked.
    EXPECT_GT(Count("stay zone hero"), 5);
}

TEST_F(TriggerTest, DisablingAColliderInsideSendsExitAtOnce) {
    Zone("zone", {0.0f, 0.0f, 0.0f});
    SphereCollider* ball = Ball();
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    Events.clear();

    // The Exit is sent from inside SetEnabled, before any further step, and the step that follows
    // must not send it again.
    ball->SetEnabled(false);

    std::sort(Events.begin(), Events.end());
    EXPECT_EQ(Events, (std::vector<std::string>{"exit ball zone", "exit zone ball"}));
    Events.clear();
    FixedStep();
    EXPECT_TRUE(Events.empty());

    // The ball has not moved, yet coming back into the world counts as a fresh contact and gives a
    // new Enter.
    ball->SetEnabled(true);
    FixedStep();
    EXPECT_EQ(Count("enter zone ball"), 1);
}

TEST_F(TriggerTest, DestroyedObjectInsideGivesExitOnlyToTheOneLeft) {
    BoxCollider* zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    SphereCollider* ball = Ball();
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    Events.clear();

    Object::Destroy(&ball->GetGameObject());
    // One call covers both the step, which gives the Stay, and the end of the frame, where the
    // ball goes and the Exit is sent. The list is compared unsorted because that order matters.
    FixedStep();

    // Until the end of the frame the ball is still there (so the zone still sees it), but an object
    // being destroyed hears nothing.
    EXPECT_EQ(Events, (std::vector<std::string>{"stay zone ball", "exit zone ball"}));
    Events.clear();
    FixedStep();
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(zone->IsInWorld());
}

TEST_F(TriggerTest, DeactivatedTriggerTellsOnlyTheObjectStillActive) {
    BoxCollider* zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    SphereCollider* ball = Ball();
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    Events.clear();

    // The Exit comes at once, without a step. The zone's object is already inactive by then, so
    // its recorder stays silent and the ball is the only listener.
    zone->GetGameObject().SetActive(false);

    EXPECT_EQ(Events, (std::vector<std::string>{"exit ball zone"}));
}

// Disables the other object's collider when it enters.
class Slammer : public Behaviour {
public:
    // This changes the world while callbacks are being delivered, so the contact ends before its
    // own step has finished.
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(TriggerTest, ColliderDisabledByAnEnterCallbackGetsItsExitAfterTheCurrentCallbacksAndNoStay) {
    BoxCollider* zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    // The zone has two listeners now, this one and its recorder, and both hear the Enter.
    zone->GetGameObject().AddComponent<Slammer>();
    SphereCollider* ball = Ball();
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});

    FixedStep();

    EXPECT_FALSE(ball->IsInWorld());
    EXPECT_EQ(Count("enter zone ball"), 1);
    EXPECT_EQ(Count("enter ball zone"), 1);
    EXPECT_EQ(Count("exit zone ball"), 1);
    EXPECT_EQ(Count("exit ball zone"), 1);
    // The Stay due in the same step is dropped, because the ball has left the world by the time
    // Stays are sent.
    EXPECT_EQ(Count("stay zone ball"), 0);
    const auto lastEnter = std::find(Events.begin(), Events.end(), "enter ball zone");
    const auto firstExit =
        std::find_if(Events.begin(), Events.end(), [](const auto& e) { return e.starts_with("exit"); });
    // Exits wait until the pending Enters are delivered, so the ball hears that it entered before
    // either object hears an Exit, even though it was disabled in between.
    EXPECT_LT(lastEnter, firstExit);
}

TEST_F(TriggerTest, DisabledBehaviourHearsNothing) {
    Zone("zone", {0.0f, 0.0f, 0.0f});
    SphereCollider* ball = Ball();
    // Only the recorder is disabled. The ball's collider stays in the world, so the contact takes
    // place and the zone still hears about it.
    ball->GetComponent<peakrun::testing::TriggerRecorder>()->SetEnabled(false);
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    EXPECT_EQ(Count("enter zone ball"), 1);
    EXPECT_EQ(Count("enter ball zone"), 0);
}

TEST_F(TriggerTest, KeptObjectIsNotToldItLeftAZoneOfAnUnloadedScene) {
    Zone("zone", {0.0f, 0.0f, 0.0f});
    SphereCollider* ball = Ball();
    // The ball has to outlive the scene change, while the zone goes with its scene.
    Object::DontDestroyOnLoad(&ball->GetGameObject());
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    Events.clear();

    SceneManager::LoadSceneAsync(0);
    FixedStep();  // the zone is there for this frame's step; the scene is replaced at its end
    FixedStep();

    EXPECT_EQ(Count("stay ball zone"), 1);
    // Losing the zone to an unload is not reported as leaving it, unlike disabling or deactivating
    // a collider. The total of 2 shows that the second step added nothing for either object.
    EXPECT_EQ(Count("exit ball zone"), 0);
    EXPECT_EQ(Events.size(), 2u) << "stay ball zone, stay zone ball";
    EXPECT_TRUE(ball->IsInWorld());
}

TEST_F(TriggerTest, IgnoredLayerPairMakesNoContact) {
    BoxCollider* zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    zone->GetGameObject().SetLayer(4);
    SphereCollider* ball = Ball();
    ball->GetGameObject().SetLayer(8);
    // Layers 4 and 8 are those of the zone and the ball, so the pair is filtered although the two
    // overlap and would otherwise make contact.
    Physics::IgnoreLayerCollision(4, 8);
    ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    FixedStep();
    EXPECT_TRUE(Events.empty());

    // The false lifts the filter again. The ball is still in place, so the next step finds the
    // overlap and sends Enter without any movement.
    Physics::IgnoreLayerCollision(4, 8, false);
    FixedStep();
    EXPECT_EQ(Count("enter zone ball"), 1);
}

}  // namespace
