// Animator: parameters by name and by hash, the state machine's transitions on them (triggers
// consumed, exit times, any-state), playback speed, restarting on enable, and controllers from a
// scene file including broken ones.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// The scene holds a sound animator, "Hero", and a faulty one, "Broken". Loading it already logs
// the faults of the second, so tests that count errors clear the log first.
class AnimatorTest : public peakrun::testing::SceneFixture {
protected:
    AnimatorTest() : SceneFixture("engine/anim/fixtures", "Scenes/Hero.json") {}

    // Frames of 0.1 s.
    static void Frames(int count) {
        // Steps the runtime directly with 0.1 s, so that state times come out as round figures: at
        // the hero's speed of 1.5 each frame adds 0.15 s.
        for (int i = 0; i < count; ++i) {
            Runtime::Step(0.1f);
        }
    }
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndReadBackByNameOrHash) {
    Animator& hero = Get<Animator>("Hero");
    Log.Clear();  // the broken animator's faults
    EXPECT_EQ(hero.GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(hero.GetBool("Grounded"));
    EXPECT_EQ(hero.GetInteger("Skin"), 2);
    EXPECT_FALSE(hero.GetBool("Jump"));
    EXPECT_EQ(hero.Speed(), 1.5f);

    // The hash depends on the characters alone, not on the string object, and is case-sensitive.
    // Each setter and getter below is used with a name on one side and a hash on the other, to
    // show that both reach the same parameter.
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash(std::string("Spe") + "ed"));
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    hero.SetFloat(speed, 3.5f);
    EXPECT_EQ(hero.GetFloat("Speed"), 3.5f);
    hero.SetInteger("Skin", 4);
    EXPECT_EQ(hero.GetInteger(Animator::StringToHash("Skin")), 4);
    hero.SetBool(Animator::StringToHash("Grounded"), false);
    EXPECT_FALSE(hero.GetBool("Grounded"));
    hero.SetTrigger("Jump");
    // A pending trigger reads as a true Bool, which is how the tests see whether it has been
    // consumed.
    EXPECT_TRUE(hero.GetBool(Animator::StringToHash("Jump")));
    hero.ResetTrigger(Animator::StringToHash("Jump"));
    EXPECT_FALSE(hero.GetBool("Jump"));
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndChangeNothing) {
    Animator& hero = Get<Animator>("Hero");
    Log.Clear();
    // Nine bad calls but three errors: each distinct fault is logged once, so a mistake made every
    // frame does not flood the log.
    for (int i = 0; i < 3; ++i) {
        hero.SetFloat("Sped", 1.0f);
        hero.SetBool("Speed", true);
        hero.SetTrigger(12345);
    }
    EXPECT_EQ(hero.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(Log.ErrorCount(), 3u);
    EXPECT_TRUE(Log.ContainsError("Animator on 'Hero': no parameter \"Sped\""));
    EXPECT_TRUE(Log.ContainsError("parameter \"Speed\" is a Float, not a Bool"));
    EXPECT_TRUE(Log.ContainsError("no parameter with id 12345"));
    EXPECT_FALSE(hero.HasParameter("Sped"));
    EXPECT_TRUE(hero.HasParameter("Jump"));
}

TEST_F(AnimatorTest, TransitionsFollowTheParametersFromTheDefaultState) {
    Animator& hero = Get<Animator>("Hero");
    EXPECT_EQ(hero.CurrentStateName(), "Idle");
    // Above zero but not enough to leave Idle, so the transition compares with a threshold and not
    // with zero.
    hero.SetFloat("Speed", 0.05f);
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Idle");
    hero.SetFloat("Speed", 4.0f);
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Run");
    // The frame that takes a transition adds no time to the new state. The two frames after it
    // give 2 x 0.1 x 1.5 = 0.3 s, which is 0.6 of Run's 0.5 s length.
    EXPECT_EQ(hero.CurrentStateTime(), 0.0f);
    Frames(2);
    EXPECT_NEAR(hero.CurrentStateTime(), 2 * 0.1f * 1.5f, 1e-5f) << "advances by delta time x speed";
    EXPECT_NEAR(hero.NormalizedTime(), 0.3f / 0.5f, 1e-5f);
    EXPECT_EQ(hero.CurrentStateHash(), Animator::StringToHash("Run"));
    hero.SetFloat("Speed", 0.0f);
    Frames(1);
    EXPECT_TRUE(hero.IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumedByIt) {
    Animator& hero = Get<Animator>("Hero");
    // Cleared first, as Grounded is what leads from Fall back to Idle; the animator has to stay in
    // Fall until it is set again below.
    hero.SetBool("Grounded", false);
    hero.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Jump");
    EXPECT_FALSE(hero.GetBool("Jump")) << "the transition took the trigger";
    EXPECT_FALSE(hero.CurrentStateLoops());
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Jump") << "no re-entry from any state without a new trigger";
    // Exit time: 0.4 s at speed 1.5 is 0.267 s, three frames of 0.1 s.
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Jump");
    // State time runs 0 on entry, then 0.15, 0.30 and now 0.45, the first value past the 0.4 s
    // exit time.
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Fall");
    Frames(3);
    EXPECT_EQ(hero.CurrentStateName(), "Fall");
    hero.SetBool("Grounded", true);
    Frames(1);
    EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

// Compares the time exactly, since a held state may not gain even a rounding error. Speed goes
// back to 1 before the time scale drops to 0, so that the second half tests the time scale alone.
TEST_F(AnimatorTest, SpeedZeroHoldsTheStateTimeAndTimeScaleZeroToo) {
    Animator& hero = Get<Animator>("Hero");
    hero.SetFloat("Speed", 1.0f);
    Frames(2);
    const float held = hero.CurrentStateTime();
    hero.SetSpeed(0.0f);
    Frames(3);
    EXPECT_EQ(hero.CurrentStateTime(), held);
    hero.SetSpeed(1.0f);
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(hero.CurrentStateTime(), held);
}

TEST_F(AnimatorTest, DisableThenEnableRestartsTheStateMachine) {
    Animator& hero = Get<Animator>("Hero");
    hero.SetFloat("Speed", 2.0f);
    Frames(3);
    ASSERT_EQ(hero.CurrentStateName(), "Run");
    // Disabled before any frame can consume the trigger, so it is still pending and the reset on
    // enabling has something to clear.
    hero.SetTrigger("Jump");
    hero.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(hero.CurrentStateName(), "Run") << "a disabled animator stands still";
    hero.SetEnabled(true);
    // Checked without a frame in between: the restart happens inside the enabling call. Because
    // the Speed parameter keeps its 2.0, the next frame leads to Run again.
    EXPECT_EQ(hero.CurrentStateName(), "Idle");
    EXPECT_EQ(hero.CurrentStateTime(), 0.0f);
    EXPECT_FALSE(hero.GetBool("Jump")) << "triggers are reset";
    EXPECT_EQ(hero.GetFloat("Speed"), 2.0f) << "other parameters keep their values";

    // The same through the object.
    Frames(1);
    ASSERT_EQ(hero.CurrentStateName(), "Run");
    hero.GetGameObject().SetActive(false);
    hero.GetGameObject().SetActive(true);
    EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

// Play takes effect at once, without a frame and without any transition leading there. An unknown
// name leaves the current state alone.
TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownStatesAreLogged) {
    Animator& hero = Get<Animator>("Hero");
    hero.Play("Fall");
    EXPECT_EQ(hero.CurrentStateName(), "Fall");
    Log.Clear();
    hero.Play("Swim");
    EXPECT_EQ(hero.CurrentStateName(), "Fall");
    EXPECT_TRUE(Log.ContainsError("no state named \"Swim\""));
}

// The log is not cleared here, because the faults were written while the scene loaded. The exact
// count of six also shows that one fault does not set off further messages.
TEST_F(AnimatorTest, BrokenControllerIsReportedFaultByFaultAndTheRestRuns) {
    Animator& broken = Get<Animator>("Broken");
    EXPECT_TRUE(Log.ContainsError(
        "Animator on 'Broken': controller.parameters[0].type: \"Flaot\" is not Float, Int, Bool or Trigger"));
    EXPECT_TRUE(Log.ContainsError("controller.parameters[2].name: \"Hop\" is declared twice"));
    EXPECT_TRUE(Log.ContainsError("controller.defaultState: no state named \"Nowhere\""));
    EXPECT_TRUE(Log.ContainsError("controller.states[0].transitions[0].to: no state named \"Hop\""));
    EXPECT_TRUE(
        Log.ContainsError("controller.states[0].transitions[1].conditions[0].parameter: no parameter named"));
    EXPECT_TRUE(
        Log.ContainsError("transitions[2].conditions[0].mode: \"Greater\" does not apply to the Trigger"));
    EXPECT_EQ(Log.ErrorCount(), 6u);
    // With the named default state missing, the animator still starts, in Stand. Each of the three
    // transitions reported above has a fault, and stepping frames does not move it out of there.
    EXPECT_EQ(broken.CurrentStateName(), "Stand");
    EXPECT_TRUE(broken.HasParameter("Hop"));
    EXPECT_FALSE(broken.HasParameter("Speed"));
    Frames(2);
    EXPECT_EQ(broken.CurrentStateName(), "Stand");
}

TEST_F(AnimatorTest, ControllerSetInCodeStartsFresh) {
    GameObject* object = GameObject::Create("Bot");
    auto* animator = object->AddComponent<Animator>();
    // An animator without a controller has no state, and stepping a frame with it must do no harm.
    EXPECT_EQ(animator->CurrentStateName(), "");
    Frames(1);

    AnimatorController controller;
    controller.Parameters = {{"Wave", "Trigger"}};
    AnimatorStateDef idle{"Idle"};
    AnimatorStateDef wave{"Wave", 0.2f, false};
    // The same word in three roles: the target state, then the condition's parameter, which is the
    // trigger declared above.
    AnimatorTransitionDef toWave{"Wave", {{"Wave", "If"}}};
    idle.Transitions.push_back(toWave);
    // Has no condition, only an exit time, so Wave ends by itself. Entered at 0, it stands at 0.1
    // after the next frame and leaves when 0.2 s, its full length, is reached.
    AnimatorTransitionDef back{"Idle"};
    back.HasExitTime = true;
    wave.Transitions.push_back(back);
    // Copies both states, so their transitions have to be added before this line.
    controller.States = {idle, wave};
    animator->SetController(controller);

    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Wave");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
