/*
 * Starts the engine, advances it one frame per Step and takes it down again. Step moves the clock
 * first, then calls systems, lifecycle passes and routines in a fixed order, leaving destroys and
 * scene switches to the end, when the frame's other work is done. Systems are plain pointers that
 * are called but not owned, so they must outlive their registration. Boot on a running engine
 * shuts it down first, which also empties the system list, while boot hooks are kept and run
 * again.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>

#include "Lifecycle.h"
#include "RoutineScheduler.h"
#include "TimeState.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

struct RuntimeState {
    bool Booted = false;
    std::vector<EngineSystem*> Systems;
    // Game time not yet used up by fixed steps, carried from frame to frame.
    double FixedAccumulator = 0.0;
    double LastFrameMicroseconds = 0.0;
    FramePhaseTimes LastFramePhases;
    // Zero means no handler is registered; Shutdown tests for it.
    EventToken UnloadingToken = 0;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// Splits a frame's wall time into its phases: each Lap adds the time since the last one to a phase.
class PhaseClock {
public:
    PhaseClock() : _start(std::chrono::steady_clock::now()), _last(_start) {}
    // Adds rather than assigns, so a phase lapped several times in a frame, as with several fixed
    // steps, collects all its parts.
    void Lap(double& phase) {
        const auto now = std::chrono::steady_clock::now();
        phase += std::chrono::duration<double, std::micro>(now - _last).count();
        _last = now;
    }
    // Measures up to the last Lap, not up to now, so it matches the sum of the laps.
    double Total() const { return std::chrono::duration<double, std::micro>(_last - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _last;
};

template <class Hook>
void ForEachSystem(Hook&& hook) {
    // Copy: a system may add or remove systems from its hook.
    const std::vector<EngineSystem*> systems = State().Systems;
    // A system removed during the pass is still called from the copy, so it must stay alive until
    // the pass ends. One added during the pass is first called in the next.
    for (EngineSystem* system : systems) {
        hook(*system);
    }
}

struct BootHook {
    Runtime::BootPhase Phase;
    void (*Hook)();
};

// A function-local static is built on first use, so hooks can be added even while other files'
// globals are being initialised.
std::vector<BootHook>& BootHooks() {
    static std::vector<BootHook> hooks;
    return hooks;
}

void RunBootHooks(Runtime::BootPhase phase) {
    // The copy is taken anew for each phase: a BeforeFirstScene hook may add an AfterFirstScene
    // hook and it still runs in this boot.
    const std::vector<BootHook> hooks = BootHooks();
    for (const BootHook& hook : hooks) {
        if (hook.Phase == phase) {
            hook.Hook();
        }
    }
}

}  // namespace

void Runtime::AddBootHook(BootPhase phase, void (*hook)()) {
    BootHooks().push_back({phase, hook});
}

// A false return leaves Booted set, so the next Boot goes through Shutdown and clears the partial
// start. With LoadFirstScene off, no boot hooks run.
bool Runtime::Boot(const RuntimeOptions& options) {
    if (State().Booted) {
        Shutdown();
    }
    Assets::SetRoot(options.AssetsRoot.empty() ? Assets::FindDefaultRoot(nullptr) : options.AssetsRoot);
    Clock() = TimeState{};
    // Must follow the reset above, which would overwrite it.
    Clock().FixedDeltaTime = options.FixedDeltaTime;
    Random::InitState(options.Seed);
    State().FixedAccumulator = 0.0;
    State().Booted = true;
    State().UnloadingToken = SceneManager::SceneUnloading().Add([](Scene& scene) {
        ForEachSystem([&](EngineSystem& s) { s.SceneUnloading(scene); });
    });

    if (!options.BuildScenes.empty()) {
        SceneManager::SetBuildSettings(options.BuildScenes);
    } else if (!SceneManager::LoadBuildSettings()) {
        return false;
    }
    if (options.LoadFirstScene) {
        if (SceneManager::SceneCountInBuildSettings() == 0) {
            Debug::LogError("the build lists no scenes");
            return false;
        }
        RunBootHooks(BootPhase::BeforeFirstScene);
        if (!SceneManager::LoadSceneImmediate(0)) {
            return false;
        }
        RunBootHooks(BootPhase::AfterFirstScene);
    }
    return true;
}

void Runtime::Step(float unscaledDeltaTime) {
    PhaseClock phaseClock;
    FramePhaseTimes phases;
    RuntimeState& state = State();
    TimeState& clock = Clock();

    // 1. Clock.
    const double realDelta = std::max(0.0f, unscaledDeltaTime);
    // Routine waits compare this count with the frame they were suspended in, so it has to rise
    // before the scheduler ticks.
    clock.FrameCount += 1;
    clock.UnscaledDeltaTime = realDelta;
    clock.UnscaledTime += realDelta;
    // The cap comes before the scale: a 0.5 s frame with a 0.1 s maximum and TimeScale 2 gives 0.2
    // s of game time, while UnscaledTime gains the full 0.5 s.
    clock.DeltaTime = std::min(realDelta, clock.MaximumDeltaTime) * clock.TimeScale;
    clock.Time += clock.DeltaTime;

    // 2. Input.
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    phaseClock.Lap(phases.Input);

    // 3-4. Fixed steps.
    Lifecycle::RunPendingStarts();
    state.FixedAccumulator += clock.DeltaTime;
    // A tiny tolerance keeps 0.02 s frames from skipping a step through rounding.
    while (state.FixedAccumulator + 1e-9 >= clock.FixedDeltaTime) {
        // With 0.02 s steps, a 0.05 s frame runs two and leaves 0.01; the next such frame starts
        // from 0.06 and runs three. FixedDeltaTime must be above zero or the loop would not end.
        state.FixedAccumulator -= clock.FixedDeltaTime;
        clock.FixedTime += clock.FixedDeltaTime;
        clock.InFixedStep = true;
        Lifecycle::RunFixedUpdate();
        phaseClock.Lap(phases.FixedUpdate);
        const float fixedDelta = static_cast<float>(clock.FixedDeltaTime);
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(fixedDelta); });
        phaseClock.Lap(phases.Physics);
        clock.InFixedStep = false;
    }
    // Collects the time since the last Lap, which in a frame without fixed steps is the pending
    // starts.
    phaseClock.Lap(phases.FixedUpdate);

    // 5. Update.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunUpdate();
    phaseClock.Lap(phases.Update);

    // 6. Routines on frames, timers and conditions.
    RoutineScheduler::Tick(RoutineScheduler::Phase::AfterUpdate);
    phaseClock.Lap(phases.Routines);

    // 7-9. Navigation, LateUpdate, rendering.
    const float delta = static_cast<float>(clock.DeltaTime);
    ForEachSystem([&](EngineSystem& s) { s.AfterUpdate(delta); });
    phaseClock.Lap(phases.Navigation);
    Lifecycle::RunLateUpdate();
    phaseClock.Lap(phases.LateUpdate);
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    phaseClock.Lap(phases.Render);

    // 10. End of frame.
    RoutineScheduler::Tick(RoutineScheduler::Phase::EndOfFrame);

    // 11. Destroys, then scene switches.
    Lifecycle::FlushDestroys();
    SceneManager::ProcessPendingLoads();
    phaseClock.Lap(phases.EndOfFrame);

    phases.Total = phaseClock.Total();
    // Stored only at the end, so code that asks during a frame gets the previous frame's times.
    state.LastFramePhases = phases;
    state.LastFrameMicroseconds = phases.Total;
}

// Systems are told first, while scenes are still loaded. The unloading handler is removed only
// after UnloadAll, so notices raised there still reach the systems, and the list is cleared last.
void Runtime::Shutdown() {
    RuntimeState& state = State();
    Application::Reset();
    ForEachSystem([](EngineSystem& s) { s.Shutdown(); });
    SceneManager::UnloadAll();
    RoutineScheduler::Reset();
    Lifecycle::Reset();
    Resources::UnloadAll();
    if (state.UnloadingToken != 0) {
        SceneManager::SceneUnloading().Remove(state.UnloadingToken);
        state.UnloadingToken = 0;
    }
    state.Systems.clear();
    state.Booted = false;
}

bool Runtime::IsBooted() { return State().Booted; }

void Runtime::AddSystem(EngineSystem* system) {
    // Ignores null and duplicates, so a system gets a hook once per pass, in the order of adding.
    if (system != nullptr && std::find(State().Systems.begin(), State().Systems.end(), system) == State().Systems.end()) {
        State().Systems.push_back(system);
    }
}

void Runtime::RemoveSystem(EngineSystem* system) { std::erase(State().Systems, system); }

double Runtime::LastFrameMicroseconds() { return State().LastFrameMicroseconds; }

// The reference points into shared state that the next Step overwrites; copy it to compare frames.
const FramePhaseTimes& Runtime::LastFramePhases() { return State().LastFramePhases; }

}  // namespace engine
