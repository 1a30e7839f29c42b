// The trigger components the course is built on: which touching objects raise the event, that a
// contact without subscribers does nothing, Stay once per physics step also while standing still, and
// several subscribers in subscription order. Bare engine objects, no game flow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/CharacterControllerEnterTrigger.h"
#include "Logic/CharacterControllerStay.h"
#include "Logic/FlyingPlatform.h"
#include "Logic/HighJump.h"
#include "Logic/NPCTriggerEnter.h"
#include "Logic/RotatingPlatform.h"
#include "Logic/SaveTrigger.h"
#include "Logic/SpeedPlatform.h"
#include "NPC/NPCTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "support/FrameTimings.h"

namespace {

using engine::Vector3;

class CourseTriggerTest : public peakrun::testing::EngineFixture {
protected:
    // A static trigger volume of 2 m with trigger component T, at `at`.
    template <class T>
    T* Volume(Vector3 at) {
        // The collider and the component T sit on the same object, so the contacts of this box are
        // the ones T reports.
        engine::GameObject* object = engine::GameObject::Create("volume");
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        // Reaches 1 m from the centre in each direction, so a volume at z 6 covers z 5 to 7.
        box->SetSize({2.0f, 2.0f, 2.0f});
        box->SetIsTrigger(true);
        return object->AddComponent<T>();
    }
    // A hero-sized capsule controller far away from everything.
    engine::CharacterController* Controller(const std::string& name = "hero") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
        auto* controller = object->AddComponent<engine::CharacterController>();
        // The capsule's middle is 1 m above the object's origin. That is why the tests place the
        // hero at y -1: its middle then lies at y 0, the centre of the volume.
        controller->SetCenter({0.0f, 1.0f, 0.0f});
        return controller;
    }
    // A moving body with a sphere and no controller.
    engine::GameObject* Ball(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Parked on the opposite side from the controller at x 50, so the two touch neither each
        // other nor a volume near the origin.
        object->GetTransform().SetPosition({-50.0f, 0.0f, 0.0f});
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        return object;
    }
    // Jumps there without passing through the space between; a new overlap is noticed when physics
    // next steps.
    static void Place(engine::GameObject& object, Vector3 at) { object.GetTransform().SetPosition(at); }
    // Fixed steps of 50 Hz, one per frame.
    void PhysicsSteps(int count) { Step(count, 0.02f); }
};

// Tries the wrong kind of object first, while nothing else is near, so an event raised by the ball
// cannot be mistaken for the hero's.
TEST_F(CourseTriggerTest, EnterIsRaisedOnlyForObjectsCarryingTheComponentType) {
    auto* trigger = Volume<game::CharacterControllerEnterTrigger>({0.0f, 0.0f, 0.0f});
    std::vector<engine::CharacterController*> entered;
    trigger->Enter().Add([&](engine::CharacterController& controller) { entered.push_back(&controller); });

    engine::GameObject* ball = Ball("ball");
    // One step outside the volume lets the coming move count as the start of a contact.
    PhysicsSteps(1);
    Place(*ball, {0.0f, 0.0f, 0.0f});
    PhysicsSteps(3);
    EXPECT_TRUE(entered.empty()) << "a body without a character controller raises nothing";

    engine::CharacterController* hero = Controller();
    PhysicsSteps(1);
    Place(hero->GetGameObject(), {0.0f, -1.0f, 0.0f});
    // Five steps inside make a repeated Enter visible: an event raised per step would give five
    // entries instead of one.
    PhysicsSteps(5);
    ASSERT_EQ(entered.size(), 1u) << "Enter once per contact, not every step";
    EXPECT_EQ(entered[0], hero);
}

// Hero and bot enter in the same step, so the single name in the list shows the filter choosing
// between two live contacts.
TEST_F(CourseTriggerTest, BotTriggerAnswersBotsAndIgnoresTheHero) {
    auto* trigger = Volume<game::NPCTriggerEnter>({0.0f, 0.0f, 0.0f});
    std::vector<std::string> entered;
    trigger->Enter().Add([&](game::NPCTrigger& bot) { entered.push_back(bot.GetGameObject().Name()); });

    engine::CharacterController* hero = Controller();
    engine::GameObject* bot = Ball("bot");
    bot->AddComponent<game::NPCTrigger>();
    PhysicsSteps(1);
    Place(hero->GetGameObject(), {0.0f, -1.0f, 0.0f});
    // With radius 0.4 the bot's sphere spans x 0.1 to 0.9, well inside the box edge at 1.
    Place(*bot, {0.5f, 0.0f, 0.0f});
    PhysicsSteps(2);
    EXPECT_EQ(entered, std::vector<std::string>{"bot"});
}

TEST_F(CourseTriggerTest, ContactWithoutSubscribersDoesNothingAndIsNotReplayedToLaterOnes) {
    auto* enter = Volume<game::CharacterControllerEnterTrigger>({0.0f, 0.0f, 0.0f});
    // Both components share one object and one box, so they see the same contact, and their
    // different treatment of late subscribers can be compared directly.
    auto* stay = enter->GetGameObject().AddComponent<game::CharacterControllerStay>();
    engine::CharacterController* hero = Controller();
    PhysicsSteps(1);
    Place(hero->GetGameObject(), {0.0f, -1.0f, 0.0f});
    PhysicsSteps(3);
    EXPECT_FALSE(enter->Enter().HasSubscribers());
    EXPECT_EQ(Log.ErrorCount(), 0u);

    int enters = 0;
    int stays = 0;
    enter->Enter().Add([&](engine::CharacterController&) { ++enters; });
    stay->Stay().Add([&](engine::CharacterController&) { ++stays; });
    // Two more steps with the hero still inside: Stay fires for both, while Enter belongs to the
    // beginning of the contact, which has passed.
    PhysicsSteps(2);
    EXPECT_EQ(enters, 0) << "the contact began before anyone listened";
    EXPECT_EQ(stays, 2) << "but the hero is still inside";
}

TEST_F(CourseTriggerTest, StayIsRaisedOncePerPhysicsStepWhileTheHeroStandsStill) {
    auto* trigger = Volume<game::CharacterControllerStay>({0.0f, 0.0f, 0.0f});
    int stays = 0;
    trigger->Stay().Add([&](engine::CharacterController&) { ++stays; });
    engine::CharacterController* hero = Controller();
    PhysicsSteps(1);
    Place(hero->GetGameObject(), {0.0f, -1.0f, 0.0f});

    // One second of 60 Hz frames holds 50 physics steps; the hero does not move at all.
    Step(60, 1.0f / 60.0f);
    // One second divided by 0.02 s gives 50. A frame of about 0.0167 s is shorter than a step, so
    // some frames run none; an event tied to frames would give 60.
    EXPECT_EQ(stays, 50);

    Place(hero->GetGameObject(), {50.0f, 0.0f, 0.0f});
    // Half a second more holds about 25 steps, so a Stay that went on after the hero left would
    // push the count to about 75.
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(stays, 50) << "no Stay once the hero has left";
}

TEST_F(CourseTriggerTest, SubscribersAreCalledInSubscriptionOrderWithTheSameComponent) {
    auto* trigger = Volume<game::CharacterControllerEnterTrigger>({0.0f, 0.0f, 0.0f});
    // Each subscriber records its own number and the address it was given, so one list shows both
    // the order and the identity of the component.
    std::vector<std::pair<int, engine::CharacterController*>> calls;
    trigger->Enter().Add([&](engine::CharacterController& c) { calls.emplace_back(1, &c); });
    trigger->Enter().Add([&](engine::CharacterController& c) { calls.emplace_back(2, &c); });
    engine::CharacterController* hero = Controller();
    PhysicsSteps(1);
    Place(hero->GetGameObject(), {0.0f, -1.0f, 0.0f});
    PhysicsSteps(1);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(1, hero));
    EXPECT_EQ(calls[1], std::make_pair(2, hero));
}

TEST_F(CourseTriggerTest, CoursePieceWithoutItsTriggerSaysSoOnceWhenCreated) {
    struct Piece {
        const char* Type;
        // A plain function pointer is enough, as the lambdas below capture nothing. Each type
        // needs its own lambda because AddComponent takes the type as a template argument.
        void (*Add)(engine::GameObject&);
    };
    const Piece pieces[] = {
        {"FlyingPlatform", [](engine::GameObject& o) { o.AddComponent<game::FlyingPlatform>(); }},
        {"RotatingPlatform", [](engine::GameObject& o) { o.AddComponent<game::RotatingPlatform>(); }},
        {"SpeedPlatform", [](engine::GameObject& o) { o.AddComponent<game::SpeedPlatform>(); }},
        {"HighJump", [](engine::GameObject& o) { o.AddComponent<game::HighJump>(); }},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.Type);
        // Empties the log for each piece, so a message from the previous one cannot satisfy this
        // check.
        Log.Clear();
        piece.Add(*engine::GameObject::Create(std::string("bare ") + piece.Type));
        // For HighJump this reads "HighJump on 'bare HighJump': _trigger is not set". It is looked
        // for before any physics step, so the message has to come from creating the component.
        const std::string expected =
            std::string(piece.Type) + " on 'bare " + piece.Type + "': _trigger is not set";
        EXPECT_TRUE(Log.ContainsError(expected));
        // Lets physics run with the piece present and its trigger still unset.
        PhysicsSteps(2);
    }
}

TEST_F(CourseTriggerTest, GeneratedSavePointIdentitiesAreDistinctGuidTexts) {
    auto* save = engine::GameObject::Create("save")->AddComponent<game::SaveTrigger>();
    save->GenerateId();
    const std::string first = save->Id();
    // A second call on the same component replaces its id, which is why the first was copied.
    save->GenerateId();
    EXPECT_NE(save->Id(), first);
    for (const std::string& id : {first, save->Id()}) {
        // 32 hexadecimal digits and 4 dashes make 36 characters. This has to be an ASSERT, since
        // the fixed index 14 below relies on the length.
        ASSERT_EQ(id.size(), 36u) << id;
        for (std::size_t i = 0; i < id.size(); ++i) {
            // These positions split the text into groups of 8, 4, 4, 4 and 12 characters.
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            EXPECT_EQ(id[i] == '-', dash) << id;
        }
        // Index 14 is the first character of the third group, where a GUID carries its version.
        EXPECT_EQ(id[14], '4') << "a random (version 4) GUID: " << id;
    }
}

// Counts the physics steps that ran.
class StepCounter : public engine::Behaviour {
public:
    // Read before and after a stretch of frames; the difference is the number of steps that ran in
    // it.
    int Steps = 0;

protected:
    void FixedUpdate() override { ++Steps; }
};

// Walks its controller along +Z at 2 m/s every frame, as the hero does.
class Stroller : public engine::Behaviour {
protected:
    void Update() override {
        // Scaling by the frame time keeps the speed the same at every frame rate: a 0.02 s frame
        // moves 0.04 m, and a second adds up to 2 m.
        GetComponent<engine::CharacterController>()->Move({0.0f, 0.0f, 2.0f * engine::Time::DeltaTime()});
    }
};

class CourseTriggerFrameRateTest : public CourseTriggerTest,
                                   public ::testing::WithParamInterface<peakrun::testing::FrameTiming> {
protected:
    void Frames(float seconds) {
        // The frame count comes from the timing under test, so the same number of seconds can mean
        // very different numbers of frames.
        for (std::size_t i = 0, n = GetParam().FramesFor(seconds); i < n; ++i) {
            Step(1, GetParam().At(_frame++));
        }
    }

private:
    // Runs on across calls to Frames, so a timing with uneven frames continues where it stopped
    // instead of starting over.
    std::size_t _frame = 0;
};

TEST_P(CourseTriggerFrameRateTest, StayComesOncePerPhysicsStepAndEnterOncePerVisit) {
    auto* stay = Volume<game::CharacterControllerStay>({0.0f, 0.0f, 0.0f});
    // Covers z 5 to 7, clear of the first volume, which ends at z 1, so the walk leaves one before
    // it reaches the other.
    auto* enter = Volume<game::CharacterControllerEnterTrigger>({0.0f, 0.0f, 6.0f});
    int stays = 0;
    int enters = 0;
    stay->Stay().Add([&](engine::CharacterController&) { ++stays; });
    enter->Enter().Add([&](engine::CharacterController&) { ++enters; });
    auto* counter = engine::GameObject::Create("counter")->AddComponent<StepCounter>();
    engine::CharacterController* hero = Controller();
    Frames(0.1f);

    // Standing still inside: one Stay for every physics step, whatever the frames are.
    Place(hero->GetGameObject(), {0.0f, -1.0f, 0.0f});
    // Lets the contact settle first. The Stay count and the step counter are then both taken at
    // the same moment, so they cover the same stretch.
    Frames(0.1f);
    stays = 0;
    const int before = counter->Steps;
    Frames(1.0f);
    // Compared with the steps that really ran instead of a fixed 50, so the check does not depend
    // on how the frames divide the second.
    EXPECT_EQ(stays, counter->Steps - before);

    // Walking out and through the next volume: the Stays end, one Enter there.
    hero->GetGameObject().AddComponent<Stroller>();
    // Six seconds at 2 m/s carry the hero about 12 m, past the far side of the second volume at z
    // 7. The bound of 9 below leaves room for uneven frames.
    Frames(6.0f);
    EXPECT_GT(hero->GetTransform().Position().z, 9.0f);
    EXPECT_EQ(enters, 1);
    // Taken once the hero is far outside; another half second must add nothing to it.
    const int staysAfterLeaving = stays;
    Frames(0.5f);
    EXPECT_EQ(stays, staysAfterLeaving);
}

// Runs the test once for each entry of FrameTimings, with FrameTimingName supplying the name shown
// for it.
INSTANTIATE_TEST_SUITE_P(FrameTimes, CourseTriggerFrameRateTest,
                         ::testing::ValuesIn(peakrun::testing::FrameTimings()),
                         peakrun::testing::FrameTimingName);

}  // namespace
