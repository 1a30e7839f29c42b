// A whole headless frame of level 1: the hero running the course from the recorded fixture
// (tests/game/fixtures/level1.input) with its camera, the ferry and the turntable moving, and every
// trigger of the level watched. Target: under 0.3 ms per frame.
//
// Each iteration is one 60 Hz frame (Runtime::Step), timed alone; when the hero has finished the level
// (or the fixture ends) the game boots again on level 1 untimed. Counters give the median and the
// 99th percentile of the frames measured, and how many runs ended at the finish.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Infrastructure/GameLaunch.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

bool PlayingLevelOne() {
    return bench::InGameLoopOnScene(2);
}

class LevelOneRun {
public:
    ~LevelOneRun() { Stop(); }

    // Boots on level 1 with the fixture playing and steps until the level is being played.
    bool Start() {
        Stop();
        if (!bench::BootGame(game::GameLaunch::Options{1})) {
            return false;
        }
        _booted = true;
        engine::InputSystem::Reset();
        engine::Runtime::AddSystem(&_input);
        if (!engine::InputSystem::StartPlayback(std::string(PEAKRUN_SOURCE_DIR) +
                                                "/tests/game/fixtures/level1.input")) {
            return false;
        }
        return bench::StepUntilInGameLoop(2, 600);
    }
    void Stop() {
        if (_booted) {
            engine::Runtime::Shutdown();
            engine::PlayerPrefs::Close();
            _booted = false;
        }
    }

private:
    engine::InputEngineSystem _input;
    bool _booted = false;
};

void BM_LevelOneHeadlessFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    LevelOneRun run;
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
        if (!PlayingLevelOne() || engine::InputSystem::IsPlaybackFinished()) {
            // The finish raises the reached level before it leaves; a death would not.
            finished += game::SaveLoadSystem::MaxReachedLevel(1) >= 2 ? 1 : 0;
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

}  // namespace

BENCHMARK_MAIN();
