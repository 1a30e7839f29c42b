#pragma once
// Runtime: the engine's frame loop. One frame, in this order:
//   1. the clock advances (game time by the frame time × time scale, at most MaximumDeltaTime)
//   2. systems' BeginFrame (input)
//   3. pending Starts
//   4. fixed steps, as many as the accumulated game time needs (50 Hz by default); each runs
//      FixedUpdate, then systems' FixedStep (platforms, character moves, trigger contacts)
//   5. pending Starts, then Update
//   6. routines waiting on a frame, on game or real time, or on a condition
//   7. systems' AfterUpdate (navigation agents)
//   8. LateUpdate
//   9. systems' Render
//  10. routines waiting for the end of the frame
//  11. deferred destroys, then scene switches (old scene destroyed, new one built and awake)
// Every other file relies on this order; change it here only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class EngineSystem;

// Wall-clock microseconds that the phases of one frame took (numbers as in the frame order above),
// summed over the frame's fixed steps where there are several.
struct FramePhaseTimes {
    double Input = 0.0;        // 2: systems' BeginFrame (input, audio clocks, UI events)
    double FixedUpdate = 0.0;  // 3-4: pending Starts and FixedUpdate (platforms' own logic)
    double Physics = 0.0;      // 4: systems' FixedStep (the physics step, triggers)
    double Update = 0.0;       // 5: pending Starts and Update (the hero's moves among them)
    double Routines = 0.0;     // 6
    double Navigation = 0.0;   // 7: systems' AfterUpdate
    double LateUpdate = 0.0;   // 8
    double Render = 0.0;       // 9: systems' Render (the audio listener too)
    double EndOfFrame = 0.0;   // 10-11: end-of-frame routines, destroys and scene switches
    double Total = 0.0;
};

struct RuntimeOptions {
    std::string AssetsRoot;        // empty: Assets::FindDefaultRoot
    std::uint32_t Seed = 0x5EED;
    float FixedDeltaTime = 0.02f;
    // Scene files by build index in place of assets/BuildSettings.json (test builds).
    std::vector<std::string> BuildScenes;
    bool LoadFirstScene = true;    // load build index 0 at Boot
};

class Runtime {
public:
    // Sets the clock and the seed, reads the build list and loads scene 0. False when the build list
    // or the first scene cannot be loaded (logged).
    static bool Boot(const RuntimeOptions& options);
    // Runs one frame that took `unscaledDeltaTime` seconds of real time.
    static void Step(float unscaledDeltaTime);
    // Destroys every object and scene, stops every routine, forgets loaded assets and systems. A new
    // Boot may follow (tests do).
    static void Shutdown();
    static bool IsBooted();

    // Systems take part in every frame in the order added; the caller keeps them alive until
    // Shutdown (or RemoveSystem).
    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);

    // Functions run at every Boot that loads the first scene: BeforeFirstScene ones after the build
    // list is read and before scene 0 loads (objects that exist before any scene, kept for the run),
    // AfterFirstScene ones once it has loaded. Registered once, in order, usually from a static
    // initialiser; they stay registered across boots.
    enum class BootPhase { BeforeFirstScene, AfterFirstScene };
    static void AddBootHook(BootPhase phase, void (*hook)());

    // How long the last frame's phases took, in wall-clock microseconds (for the state dump and
    // benchmarks).
    static double LastFrameMicroseconds();
    // The same, phase by phase.
    static const FramePhaseTimes& LastFramePhases();
};

}  // namespace engine
