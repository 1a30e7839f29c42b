// The course's levels headless.
//
// BM_LoadLevel/N: boots the game straight into level N, as `--level N` does, and times the wall clock
// from the start until the game loop begins on the level: boot, the start-up frames and the curtain's
// closing included, so it is longer than the wait behind the curtain below.
//
// BM_LevelBehindCurtain/N: the same boot into level N, timed on the wall clock from the moment the
// loading curtain has closed (its Showed) until it is fully open again over the level: the scene
// load, the hero, HUD, bots and navigation mesh, and the frames of the opening. That is the wait a
// player sees. Target for the largest level: at most 150 ms. The counter "to_game_loop_ms" is the part
// until the game loop starts opening the curtain.
//
// BM_LevelReplay/N: plays level N's recorded fixture (tests/game/fixtures/levelN.input) from boot to
// the finish at 60 Hz and compares the game time played with the wall time it took. Target: at least
// 100 times faster than real time. The counter "finished" is 0 when the run went astray.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "Infrastructure/GameLaunch.h"
#include "Logic/LoadingCurtain.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int MaxFrames = 60 * 60 * 4;

void Shutdown() {
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
}

void BM_LoadLevel(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!bench::BootGame(game::GameLaunch::Options{level})) {
            state.SkipWithError("the game did not boot");
            return;
        }
        int frames = 0;
        while (!bench::InGameLoopOnScene(level + 1) && frames < MaxFrames) {
            engine::Runtime::Step(FrameTime);
            ++frames;
        }
        const auto end = std::chrono::steady_clock::now();
        const bool playing = bench::InGameLoopOnScene(level + 1);
        Shutdown();
        if (!playing) {
            state.SkipWithError("the level never opened");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}
BENCHMARK(BM_LoadLevel)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Whether every border of `curtain` is at the open scale (vertical 0).
bool CurtainOpen(const game::LoadingCurtain& curtain) {
    for (const engine::Ref<engine::Transform>& border : curtain.CurtainBorders()) {
        const engine::Transform* live = border.Get();
        if (live != nullptr && live->LocalScale().y > 0.0f) {
            return false;
        }
    }
    return true;
}

void BM_LevelBehindCurtain(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const int level = static_cast<int>(state.range(0));
    double toGameLoop = 0.0;
    for (auto _ : state) {
        if (!bench::BootGame(game::GameLaunch::Options{level})) {
            state.SkipWithError("the game did not boot");
            return;
        }
        engine::Runtime::Step(FrameTime);
        auto* curtain = engine::Object::FindObjectOfType<game::LoadingCurtain>(true);
        if (curtain == nullptr) {
            Shutdown();
            state.SkipWithError("the start-up scene has no loading curtain");
            return;
        }
        std::chrono::steady_clock::time_point closed{};
        bool isClosed = false;
        const engine::EventToken token = curtain->Showed().Add([&] {
            if (!isClosed) {
                closed = std::chrono::steady_clock::now();
                isClosed = true;
            }
        });
        std::chrono::steady_clock::time_point gameLoop{};
        bool inGameLoop = false;
        bool open = false;
        for (int frames = 0; frames < MaxFrames && !open; ++frames) {
            engine::Runtime::Step(FrameTime);
            if (isClosed && !inGameLoop && bench::InGameLoopOnScene(level + 1)) {
                gameLoop = std::chrono::steady_clock::now();
                inGameLoop = true;
            }
            open = inGameLoop && CurtainOpen(*curtain);
        }
        const auto end = std::chrono::steady_clock::now();
        curtain->Showed().Remove(token);
        Shutdown();
        if (!open) {
            state.SkipWithError("the curtain never opened over the level");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - closed).count());
        toGameLoop += std::chrono::duration<double, std::milli>(gameLoop - closed).count();
    }
    state.counters["to_game_loop_ms"] = toGameLoop / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelBehindCurtain)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LevelReplay(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const int level = static_cast<int>(state.range(0));
    const std::string fixture =
        std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/fixtures/level" + std::to_string(level) + ".input";
    double played = 0.0;
    double wall = 0.0;
    int finished = 0;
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
            Shutdown();
            state.SkipWithError("no recorded fixture for the level");
            return;
        }
        int frames = 0;
        bool entered = false;
        for (; frames < MaxFrames; ++frames) {
            engine::Runtime::Step(FrameTime);
            const bool playing = bench::InGameLoopOnScene(level + 1);
            entered = entered || playing;
            if (entered && !playing && game::SaveLoadSystem::MaxReachedLevel(1) > level) {
                ++finished;
                break;
            }
        }
        const auto end = std::chrono::steady_clock::now();
        Shutdown();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        played += frames * static_cast<double>(FrameTime);
    }
    state.counters["game_s"] = played / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wall > 0.0 ? played / wall : 0.0;
    state.counters["finished"] = finished;
}
BENCHMARK(BM_LevelReplay)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
