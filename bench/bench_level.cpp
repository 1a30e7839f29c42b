// Whole headless frames of a level played from its recorded fixture (tests/game/fixtures/levelN.input),
// each iteration one 60 Hz frame (Runtime::Step) timed alone; when the hero has finished the level (or
// the fixture ends) the game boots again on that level untimed.
//
// BM_LevelOneHeadlessFrame   level 1: the hero running the course with its camera, the ferry and the
//                            turntable moving, every trigger of the level watched, and the bots the
//                            level brings. Target: under 0.3 ms per frame. Counters: median_us, p99_us,
//                            finishes and runs (how many runs ended at the finish).
// BM_LevelFrameWithBots/N    levels 1 and 2 with their bots, the frame split into what the game
//                            computes (Runtime::LastFramePhases): logic_us (FixedUpdate, Update, stepped
//                            routines and LateUpdate: the hero, the course objects, the bots' logic,
//                            the HUD), physics_us (the fixed steps with their triggers), nav_us (the
//                            crowd and the bots' links), their sum sim_us and the whole frame frame_us,
//                            each as a mean; median_us and p99_us of the whole frame; bots. Target: sim_us
//                            well under 1 ms (1,000 us) per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Infrastructure/GameLaunch.h"
#include "Logic/SaveLoadSystem.h"
#include "NPC/SceneNPC.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

class LevelRun {
public:
    explicit LevelRun(int level) : _level(level) {}
    ~LevelRun() { Stop(); }

    bool Playing() const { return bench::InGameLoopOnScene(_level + 1); }

    // Boots on the level with its fixture playing and steps until the level is being played.
    bool Start() {
        Stop();
        if (!bench::BootGame(game::GameLaunch::Options{_level})) {
            return false;
        }
        _booted = true;
        engine::InputSystem::Reset();
        engine::Runtime::AddSystem(&_input);
        if (!engine::InputSystem::StartPlayback(std::string(PEAKRUN_SOURCE_DIR) +
                                                "/tests/game/fixtures/level" + std::to_string(_level) +
                                                ".input")) {
            return false;
        }
        return bench::StepUntilInGameLoop(_level + 1, 600);
    }
    // Whether the run is over, counting it in `finished` when the hero reached the finish (which
    // raises the reached level before the level is left). A death's return to a save point plays on.
    bool Over(int& finished) const {
        const bool reached = game::SaveLoadSystem::MaxReachedLevel(1) > _level;
        if (!reached && !engine::InputSystem::IsPlaybackFinished() &&
            engine::SceneManager::ActiveScene().BuildIndex() == _level + 1) {
            return false;
        }
        finished += reached ? 1 : 0;
        return true;
    }
    void Stop() {
        if (_booted) {
            bench::ShutdownGame();
            _booted = false;
        }
    }

private:
    int _level;
    engine::InputEngineSystem _input;
    bool _booted = false;
};

void BM_LevelOneHeadlessFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    LevelRun run(1);
    if (!run.Start()) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    std::vector<double> frames;
    frames.reserve(1 << 16);
    int finished = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::Runtime::Step(FrameTime);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        if (run.Over(finished)) {
            ++runs;
            if (!run.Start()) {
                state.SkipWithError("level 1 did not start again");
                break;
            }
        }
    }
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1e6;
    }
    // How often the hero reached the finish: a run that goes astray would time other frames.
    state.counters["finishes"] = finished;
    state.counters["runs"] = runs;
}
BENCHMARK(BM_LevelOneHeadlessFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_LevelFrameWithBots(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const int level = static_cast<int>(state.range(0));
    LevelRun run(level);
    if (!run.Start()) {
        state.SkipWithError("the level did not start");
        return;
    }
    const std::size_t bots = engine::Object::FindObjectsOfType<game::SceneNPC>(true).size();
    std::vector<double> frames;
    frames.reserve(1 << 16);
    double logic = 0.0, physics = 0.0, navigation = 0.0, whole = 0.0;
    int finished = 0;
    int runs = 0;
    for (auto _ : state) {
        engine::Runtime::Step(FrameTime);
        const engine::FramePhaseTimes& phases = engine::Runtime::LastFramePhases();
        state.SetIterationTime(phases.Total * 1e-6);
        frames.push_back(phases.Total);
        logic += phases.FixedUpdate + phases.Update + phases.Routines + phases.LateUpdate;
        physics += phases.Physics;
        navigation += phases.Navigation;
        whole += phases.Total;
        if (run.Over(finished)) {
            ++runs;
            if (!run.Start()) {
                state.SkipWithError("the level did not start again");
                break;
            }
        }
    }
    const double count = frames.empty() ? 1.0 : static_cast<double>(frames.size());
    state.counters["logic_us"] = logic / count;
    state.counters["physics_us"] = physics / count;
    state.counters["nav_us"] = navigation / count;
    state.counters["sim_us"] = (logic + physics + navigation) / count;
    state.counters["frame_us"] = whole / count;
    state.counters["median_us"] = bench::Percentile(frames, 0.5);
    state.counters["p99_us"] = bench::Percentile(frames, 0.99);
    state.counters["bots"] = static_cast<double>(bots);
    state.counters["finishes"] = finished;
    state.counters["runs"] = runs;
}
BENCHMARK(BM_LevelFrameWithBots)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
