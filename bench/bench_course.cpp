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
// How much faster than real time each level's recorded run replays is bench_replay's BM_ReplayWithBots.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "Infrastructure/GameLaunch.h"
#include "Logic/LoadingCurtain.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int MaxFrames = 60 * 60 * 4;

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
        bench::ShutdownGame();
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
            bench::ShutdownGame();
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
        bench::ShutdownGame();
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


}  // namespace

BENCHMARK_MAIN();
