// Every level played headless from its recorded fixture (tests/game/fixtures/levelN.input) at 60 Hz,
// with the bots the level brings (none on the levels without them), from boot to the finish, as
// `peakrun --headless --level N --input ...` plays them:
//
// BM_ReplayWithBots/N   one iteration is one whole replay of level N (its wall time is the
//                       iteration's time). Counters:
//   x_real_time         game time played over the wall time the replay took, boot and load included.
//                       Target: at least 100.
//   frame_median_us, frame_p99_us, frame_mean_us
//                       a frame of the level being played (curtain open, bots walking)
//   fixed_us, physics_us, update_us, routines_us, nav_us, late_us, render_us, other_us
//                       that frame's mean cost phase by phase (Runtime::LastFramePhases): FixedUpdate
//                       (platforms' logic), the physics step with its triggers, Update (the hero's
//                       moves, the bots' and the HUD's logic), stepped routines, navigation (the
//                       crowd and the bots' links), LateUpdate (bots following their agents, labels
//                       facing the camera, animation), render (audio listener and voices headless),
//                       and input with the end of the frame
//   bots                the bots the level created; finished is 1 per replay that reached the finish.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Infrastructure/GameLaunch.h"
#include "Logic/SaveLoadSystem.h"
#include "NPC/SceneNPC.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int MaxFrames = 60 * 60 * 4;

struct PhaseSums {
    double FixedUpdate = 0.0, Physics = 0.0, Update = 0.0, Routines = 0.0, Navigation = 0.0, LateUpdate = 0.0,
           Render = 0.0, Other = 0.0;

    void Add(const engine::FramePhaseTimes& p) {
        FixedUpdate += p.FixedUpdate;
        Physics += p.Physics;
        Update += p.Update;
        Routines += p.Routines;
        Navigation += p.Navigation;
        LateUpdate += p.LateUpdate;
        Render += p.Render;
        Other += p.Input + p.EndOfFrame;
    }
};

void BM_ReplayWithBots(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const int level = static_cast<int>(state.range(0));
    const std::string fixture =
        std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/fixtures/level" + std::to_string(level) + ".input";
    double played = 0.0;
    double wall = 0.0;
    int finished = 0;
    std::size_t bots = 0;
    std::vector<double> frames;
    PhaseSums phases;
    for (auto _ : state) {
        engine::InputEngineSystem input;
        const auto begin = std::chrono::steady_clock::now();
        if (!bench::BootGame(game::GameLaunch::Options{level})) {
            state.SkipWithError("the game did not boot");
            return;
        }
        engine::InputSystem::Reset();
        engine::Runtime::AddSystem(&input);
        if (!engine::InputSystem::StartPlayback(fixture)) {
            bench::ShutdownGame();
            state.SkipWithError("no recorded fixture for the level");
            return;
        }
        int frame = 0;
        bool entered = false;
        for (; frame < MaxFrames; ++frame) {
            engine::Runtime::Step(FrameTime);
            const bool playing = bench::InGameLoopOnScene(level + 1);
            if (playing) {
                if (!entered) {
                    entered = true;
                    bots = engine::Object::FindObjectsOfType<game::SceneNPC>(true).size();
                }
                frames.push_back(engine::Runtime::LastFrameMicroseconds());
                phases.Add(engine::Runtime::LastFramePhases());
            } else if (entered && game::SaveLoadSystem::MaxReachedLevel(1) > level) {
                ++finished;
                break;
            }
        }
        const auto end = std::chrono::steady_clock::now();
        bench::ShutdownGame();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        played += frame * static_cast<double>(FrameTime);
    }
    const double count = frames.empty() ? 1.0 : static_cast<double>(frames.size());
    double sum = 0.0;
    for (double f : frames) {
        sum += f;
    }
    state.counters["x_real_time"] = wall > 0.0 ? played / wall : 0.0;
    state.counters["frame_median_us"] = bench::Percentile(frames, 0.5);
    state.counters["frame_p99_us"] = bench::Percentile(frames, 0.99);
    state.counters["frame_mean_us"] = sum / count;
    state.counters["fixed_us"] = phases.FixedUpdate / count;
    state.counters["physics_us"] = phases.Physics / count;
    state.counters["update_us"] = phases.Update / count;
    state.counters["routines_us"] = phases.Routines / count;
    state.counters["nav_us"] = phases.Navigation / count;
    state.counters["late_us"] = phases.LateUpdate / count;
    state.counters["render_us"] = phases.Render / count;
    state.counters["other_us"] = phases.Other / count;
    state.counters["bots"] = static_cast<double>(bots);
    state.counters["finished"] = finished;
}
BENCHMARK(BM_ReplayWithBots)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
