// The save store on a real file-backed preferences store, at the size a long-played save reaches:
// 2,000 integer keys and a 4 KB progress record (about 60 KB of JSON).
//
//   SaveStore/SetInt      one integer write through SaveLoadSystem: the whole store serialised and
//                         written under "PlayerProgressLoader" (what every gem, save point and death
//                         costs the frame). median_us / p99_us / max_us over 10,000 writes; the loader's
//                         CheckpointStore() runs untimed every 256 writes, as it does behind the loading
//                         curtain (checkpoint_median_ms).
//   SaveStore/Serialise   the serialisation alone.
//   SaveStore/Load        the start-up load: read the text, parse it, install the store, raise SaveLoaded.
// The store lives under $TMPDIR (or /tmp); point TMPDIR at the disk to measure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "Web/PlayerProgressLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using bench::Microseconds;
using bench::Percentile;
using Clock = std::chrono::steady_clock;

constexpr int kIntegerKeys = 2000;
constexpr std::size_t kProgressBytes = 4 * 1024;
constexpr int kWritesPerCheckpoint = 256;

// The engine, a file-backed preferences store and the loader with a large store installed.
class Game {
public:
    bool Start(benchmark::State& state) {
        if (_dir.Path().empty() || !engine::PlayerPrefs::Open(_dir.Path().string())) {
            state.SkipWithError("cannot open a store in the temp directory");
            return false;
        }
        if (!bench::BootEmptyScene()) {
            state.SkipWithError("the engine did not boot");
            return false;
        }
        Loader =
            engine::GameObject::Create("PlayerProgressLoader")->AddComponent<game::PlayerProgressLoader>();
        Loader->Initialize();

        // Level marks, gem marks and counters, as keys of about the length the catalogue builds.
        game::PlayerData& data = *game::SaveLoadSystem::Data();
        for (int i = 0; i < kIntegerKeys; ++i) {
            data.IntDictionary.Set(
                "IsGemAddedKey" + std::to_string(i / 100) + "-gem" + std::to_string(10000 + i),
                i * 7 % 10000);
        }
        std::string progress = game::DataExtensions::ToJson(game::PlayerProgress(3));
        while (progress.size() < kProgressBytes) {
            progress += progress.substr(0, std::min(progress.size(), kProgressBytes - progress.size()));
        }
        game::SaveLoadSystem::SetString("Progress", progress);
        game::SaveLoadSystem::SaveLastMusicIndex(0);  // persists it
        JsonBytes =
            engine::PlayerPrefs::GetString(game::PlayerProgressLoader::PlayerProgressLoaderKey, "").size();
        return true;
    }
    ~Game() {
        engine::Runtime::Shutdown();
        game::SaveLoadSystem::ResetForTests();
        engine::PlayerPrefs::Close();
    }

    game::PlayerProgressLoader* Loader = nullptr;
    std::size_t JsonBytes = 0;

private:
    bench::TempDir _dir{"save-store"};
};

void SetInt(benchmark::State& state) {
    engine::LogCapture quiet;
    Game game;
    if (!game.Start(state)) {
        return;
    }
    std::vector<double> writes, checkpoints;
    writes.reserve(static_cast<std::size_t>(state.max_iterations));
    int iteration = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game::SaveLoadSystem::SaveLastMusicIndex(iteration);
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        writes.push_back(Microseconds(end - start));
        if (++iteration % kWritesPerCheckpoint == 0) {
            const Clock::time_point checkpointStart = Clock::now();
            game.Loader->CheckpointStore();
            checkpoints.push_back(Microseconds(Clock::now() - checkpointStart) / 1000.0);
        }
    }
    state.counters["median_us"] = Percentile(writes, 0.5);
    state.counters["p99_us"] = Percentile(writes, 0.99);
    state.counters["max_us"] = Percentile(writes, 1.0);
    state.counters["checkpoint_median_ms"] = Percentile(checkpoints, 0.5);
    state.counters["json_bytes"] = static_cast<double>(game.JsonBytes);
}

void Serialise(benchmark::State& state) {
    engine::LogCapture quiet;
    Game game;
    if (!game.Start(state)) {
        return;
    }
    std::string buffer;
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        buffer.clear();
        game::DataExtensions::AppendJson(buffer, *game::SaveLoadSystem::Data());
        benchmark::DoNotOptimize(buffer.data());
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        samples.push_back(Microseconds(end - start));
    }
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p99_us"] = Percentile(samples, 0.99);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}

void Load(benchmark::State& state) {
    engine::LogCapture quiet;
    Game game;
    if (!game.Start(state)) {
        return;
    }
    int loaded = 0;
    game.Loader->SaveLoaded().Add([&loaded] { ++loaded; });
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.Loader->Load();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        samples.push_back(Microseconds(end - start));
        quiet.Clear();
    }
    if (loaded != static_cast<int>(state.iterations()) ||
        game::SaveLoadSystem::Data()->IntDictionary.Count() != static_cast<std::size_t>(kIntegerKeys + 1)) {
        state.SkipWithError("the store did not load whole");
        return;
    }
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p99_us"] = Percentile(samples, 0.99);
    state.counters["json_bytes"] = static_cast<double>(game.JsonBytes);
}

BENCHMARK(SetInt)
    ->Name("SaveStore/SetInt")
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Serialise)
    ->Name("SaveStore/Serialise")
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Load)->Name("SaveStore/Load")->Iterations(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
