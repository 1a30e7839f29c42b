// Stepped routines: every kind of wait, nesting, stopping, and the owner's lifetime.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Adds nothing to Behaviour. It exists so that a test has a component to start routines on.
class Runner : public Behaviour {};

// Counts the frames of a routine's frame that are alive, so tests can see frames being freed.
struct FrameProbe {
    // Declared as a local in a routine, a probe lives in that routine's frame. It counts from the
    // moment the body reaches it until the body ends or the suspended frame is destroyed.
    explicit FrameProbe(int& alive) : Alive(alive) { ++Alive; }
    ~FrameProbe() { --Alive; }
    // A reference, so the counter must outlive every frame that holds a probe on it.
    int& Alive;
};

class RoutineTest : public peakrun::testing::EngineFixture {
protected:
    // The name matters only where a test looks for it in the log.
    Runner* MakeRunner(const char* name = "runner") { return GameObject::Create(name)->AddComponent<Runner>(); }
    std::vector<std::string> Trace;
    // Counters for routines that may still run when the test body ends: they must outlive the
    // shutdown in TearDown, which frees those routines' frames.
    int Alive = 0;
    // Raised by Forever once when it starts and once per resume, so a standing value means that
    // nothing ran.
    int Ticks = 0;
};

// The reference parameter is kept in the routine's frame across waits, so the trace must live
// until the routine ends or is freed.
Routine CountFrames(std::vector<std::string>& trace, int frames) {
    for (int i = 0; i < frames; ++i) {
        trace.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await NextFrame();
    }
    trace.push_back("done " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndEachFrameWaitResumesOnceAFrame) {
    Runner* runner = MakeRunner();
    Step(1);  // frame 1
    runner->StartCoroutine(CountFrames(Trace, 2));
    EXPECT_EQ(Trace, (std::vector<std::string>{"frame 1"}));
    // Three steps for two waits: frame 2 resumes the loop, frame 3 leaves it and logs "done 3",
    // and frame 4 shows that a finished routine adds nothing more.
    Step(3);
    EXPECT_EQ(Trace, (std::vector<std::string>{"frame 1", "frame 2", "done 3"}));
}

Routine WaitScaled(float& resumedAt, float seconds) {
    co_await Seconds(seconds);
    resumedAt = Time::GetTime();
}

Routine WaitRealtime(float& resumedAt, float seconds) {
    co_await SecondsRealtime(seconds);
    resumedAt = Time::UnscaledTime();
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileTheUnscaledWaitRunsOn) {
    Runner* runner = MakeRunner();
    // Negative means not resumed yet, since the routines only store a clock reading on waking.
    float scaledAt = -1.0f;
    float realAt = -1.0f;
    runner->StartCoroutine(WaitScaled(scaledAt, 0.5f));
    runner->StartCoroutine(WaitRealtime(realAt, 0.5f));
    Time::SetTimeScale(0.0f);
    Step(60, 0.02f);  // 1.2 s of real time, no game time
    EXPECT_LT(scaledAt, 0.0f);
    // A wait can only end on a frame boundary, so the result may be off by one 0.02 s step; the
    // extra 0.001 absorbs float rounding.
    EXPECT_NEAR(realAt, 0.5f, 0.021f);
    Time::SetTimeScale(1.0f);
    // 26 steps of 0.02 s give 0.52 s of game time, just enough to pass the 0.5 s wait.
    Step(26, 0.02f);
    EXPECT_NEAR(scaledAt, 0.5f, 0.021f);
}

Routine WaitEndOfFrame(std::vector<std::string>& trace) {
    co_await EndOfFrame();
    trace.push_back("end of frame");
}

class TracingRunner : public Behaviour {
public:
    // LateUpdate dereferences this without a check, so it must be set before the first Step after
    // the component is added.
    std::vector<std::string>* Trace = nullptr;

protected:
    void LateUpdate() override { Trace->push_back("late update"); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto* runner = GameObject::Create("r")->AddComponent<TracingRunner>();
    runner->Trace = &Trace;
    Step(1);
    // Drops what the first frame logged, so the expected trace holds exactly one frame.
    Trace.clear();
    runner->StartCoroutine(WaitEndOfFrame(Trace));
    Step(1);
    EXPECT_EQ(Trace, (std::vector<std::string>{"late update", "end of frame"}));
}

Routine Inner(std::vector<std::string>& trace, int frames) {
    trace.push_back("inner begins");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    trace.push_back("inner ends " + std::to_string(Time::FrameCount()));
}

Routine Outer(std::vector<std::string>& trace) {
    trace.push_back("outer begins");
    // The child starts within this expression, so "inner begins" is logged before StartCoroutine
    // returns. Its two waits end in frames 1 and 2, and the outer goes on in frame 2 without
    // losing a frame.
    co_await Inner(trace, 2);
    trace.push_back("outer resumes " + std::to_string(Time::FrameCount()));
    co_await Inner(trace, 0);  // finishes at once: the outer goes on in the same frame
    trace.push_back("outer ends " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheOuterResumesWhenItEnds) {
    Runner* runner = MakeRunner();
    runner->StartCoroutine(Outer(Trace));
    EXPECT_EQ(Trace, (std::vector<std::string>{"outer begins", "inner begins"}));
    Step(2);
    EXPECT_EQ(Trace, (std::vector<std::string>{"outer begins", "inner begins", "inner ends 2", "outer resumes 2",
                                               "inner begins", "inner ends 2", "outer ends 2"}));
}


Routine QuickChild() { co_return; }

// No child ever suspends, so the whole loop runs inside StartCoroutine. If each finished child
// resumed its parent through a nested call, 100000 rounds would pile up on the stack.
Routine ManyQuickChildrenNoLeak(int& count) {
    for (int i = 0; i < 100000; ++i) {
        co_await QuickChild();
        ++count;
    }
}

TEST_F(RoutineTest, AwaitingManyImmediatelyFinishingChildrenDoesNotGrowTheStack) {
    Runner* runner = MakeRunner();
    int count = 0;
    runner->StartCoroutine(ManyQuickChildrenNoLeak(count));
    EXPECT_EQ(count, 100000);
}

// The wait comes first so that the throw happens during a later frame's resume, not inside
// StartCoroutine.
Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine Catcher(std::vector<std::string>& trace) {
    try {
        // The child's exception surfaces from this co_await, which is why an ordinary try block
        // around it works.
        co_await Thrower();
    } catch (const std::exception& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ChildExceptionRethrowsInTheParentAndAnUncaughtOneIsLogged) {
    Runner* runner = MakeRunner();
    runner->StartCoroutine(Catcher(Trace));
    runner->StartCoroutine(Thrower());
    Step(2);
    EXPECT_EQ(Trace, (std::vector<std::string>{"caught boom"}));
    EXPECT_TRUE(Log.ContainsError("boom"));
}

// Never returns by itself, so the probe's count drops only when the frame is destroyed from
// outside.
Routine Forever(int& alive, int& ticks) {
    FrameProbe probe(alive);
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}

Routine ForeverNested(int& alive, int& ticks) {
    FrameProbe probe(alive);
    co_await Forever(alive, ticks);
}

TEST_F(RoutineTest, StopFromOutsideEndsAtOnceAndFreesEveryNestedFrame) {
    Runner* runner = MakeRunner();
    int alive = 0;
    int ticks = 0;
    Coroutine handle = runner->StartCoroutine(ForeverNested(alive, ticks));
    Step(3);
    // One probe in ForeverNested and one in the Forever it awaits.
    EXPECT_EQ(alive, 2);
    runner->StopCoroutine(handle);
    // Checked with no Step in between: stopping a suspended routine frees both frames before the
    // call returns. The counters are locals here, which works because no routine is left at the
    // end of the test.
    EXPECT_EQ(alive, 0);
    const int before = ticks;
    Step(3);
    EXPECT_EQ(ticks, before);
    runner->StopCoroutine(handle);  // a finished handle does nothing
}

TEST_F(RoutineTest, DestroyingOrDeactivatingTheOwnerEndsItsRoutinesAndFreesTheirFrames) {
    Runner* destroyed = MakeRunner("destroyed");
    Runner* deactivated = MakeRunner("deactivated");
    Runner* disabled = MakeRunner("disabled");
    destroyed->StartCoroutine(Forever(Alive, Ticks));
    deactivated->StartCoroutine(Forever(Alive, Ticks));
    disabled->StartCoroutine(Forever(Alive, Ticks));
    Step();
    EXPECT_EQ(Alive, 3);
    Object::Destroy(&destroyed->GetGameObject());
    deactivated->GetGameObject().SetActive(false);
    disabled->SetEnabled(false);  // disabling a behaviour alone keeps its routines running
    Step();
    EXPECT_EQ(Alive, 1);
    const int before = Ticks;
    Step();
    // Only the disabled runner's routine is left, and it ticks once per frame. It is still running
    // when the test ends, hence the fixture's counters instead of locals.
    EXPECT_EQ(Ticks, before + 1);
}

class SelfStopper : public Behaviour {
public:
    // Must be assigned before the routine resumes from its first wait, because StopsItself reads
    // it then.
    Coroutine Handle;
    int Alive = 0;
    Routine StopsItself() {
        FrameProbe probe(Alive);
        co_await NextFrame();
        StopCoroutine(Handle);  // stopped while running: freed once it suspends
        co_await NextFrame();
        ADD_FAILURE() << "a stopped routine resumed";
    }
    Routine DestroysOwner() {
        FrameProbe probe(Alive);
        co_await NextFrame();
        Object::Destroy(&GetGameObject());
        // Destroy returns to the running body, so the routine gets as far as this wait and must
        // not come back from it.
        co_await NextFrame();
        ADD_FAILURE() << "a routine outlived its owner";
    }
};

TEST_F(RoutineTest, RoutineThatStopsItselfOrDestroysItsOwnerEndsCleanly) {
    auto* a = GameObject::Create("a")->AddComponent<SelfStopper>();
    auto* b = GameObject::Create("b")->AddComponent<SelfStopper>();
    a->Handle = a->StartCoroutine(a->StopsItself());
    b->StartCoroutine(b->DestroysOwner());
    Ref<SelfStopper> aRef = a;
    Step(4);
    // Only the first object's count is read, as the second object has been destroyed; its routine
    // is checked by the ADD_FAILURE alone.
    EXPECT_EQ(aRef->Alive, 0);
}

Routine WaitUntil(bool& flag, std::vector<std::string>& trace) {
    // The flag is captured by reference, so the predicate sees changes the test makes between
    // steps.
    co_await Until([&flag] { return flag; });
    trace.push_back("until " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, UntilResumesInTheFirstLaterFrameThePredicateHolds) {
    Runner* runner = MakeRunner();
    bool flag = true;  // already true: still waits for the next frame
    runner->StartCoroutine(WaitUntil(flag, Trace));
    EXPECT_TRUE(Trace.empty());
    // Cleared before any frame runs, so the true value seen at the start must not count. Frames 1
    // to 3 find it false and frame 4 is the first to find it true.
    flag = false;
    Step(3);
    EXPECT_TRUE(Trace.empty());
    flag = true;
    Step(1);
    EXPECT_EQ(Trace, (std::vector<std::string>{"until 4"}));
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    Runner* runner = MakeRunner("sleeping");
    runner->GetGameObject().SetActive(false);
    int alive = 0;
    int ticks = 0;
    EXPECT_FALSE(runner->StartCoroutine(Forever(alive, ticks)).IsValid());
    // No probe is left alive, so the refused routine leaves no running body behind.
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(Log.ContainsError("sleeping"));
}

}  // namespace
