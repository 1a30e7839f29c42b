// PlayerPrefs on a real file: one SetString of a progress-sized value, then reading it back, as the game
// does when it saves at a checkpoint flag. The figures that matter are the median and the p99 of a
// single save (a frame must never wait on the rare slow one), so each iteration is timed by hand and
// the percentiles are reported as counters:
//   median_us / p99_us / max_us    Set + Get together
//   set_*_us, get_*_us             each half alone
//   checkpoint_median_ms           the untimed Checkpoint() the game runs behind the loading curtain
// The store lives under $TMPDIR (or /tmp); point TMPDIR at the disk to measure.

#include "BenchSupport.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using bench::Microseconds;
using bench::Percentile;
using Clock = std::chrono::steady_clock;

// A level's worth of saves between two loading curtains.
constexpr int kWritesPerCheckpoint = 256;

void SetStringThenReadBack(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    engine::LogCapture quiet;
    bench::TempDir dir("prefs");
    if (dir.Path().empty() || !engine::PlayerPrefs::Open(dir.Path().string())) {
        state.SkipWithError("cannot open a store in the temp directory");
        return;
    }
    std::string value(size, ' ');
    for (std::size_t i = 0; i < size; ++i) {
        value[i] = static_cast<char>('a' + i * 31 % 26);
    }

    std::vector<double> totals, sets, gets, checkpoints;
    std::size_t iteration = 0;
    for (auto _ : state) {
        // Every save differs from the last, as progress does.
        value[iteration % size] ^= 1;
        const Clock::time_point start = Clock::now();
        engine::PlayerPrefs::SetString("progress", value);
        const Clock::time_point written = Clock::now();
        std::string back = engine::PlayerPrefs::GetString("progress");
        const Clock::time_point read = Clock::now();
        benchmark::DoNotOptimize(back.data());

        state.SetIterationTime(std::chrono::duration<double>(read - start).count());
        totals.push_back(Microseconds(read - start));
        sets.push_back(Microseconds(written - start));
        gets.push_back(Microseconds(read - written));
        if (back != value) {
            state.SkipWithError("the value read back differs from the one written");
            break;
        }
        if (++iteration % kWritesPerCheckpoint == 0) {
            const Clock::time_point checkpointStart = Clock::now();
            engine::PlayerPrefs::Checkpoint();
            checkpoints.push_back(Microseconds(Clock::now() - checkpointStart) / 1000.0);
        }
    }
    engine::PlayerPrefs::Close();

    state.counters["median_us"] = Percentile(totals, 0.5);
    state.counters["p99_us"] = Percentile(totals, 0.99);
    state.counters["max_us"] = Percentile(totals, 1.0);
    state.counters["set_median_us"] = Percentile(sets, 0.5);
    state.counters["set_p99_us"] = Percentile(sets, 0.99);
    state.counters["get_median_us"] = Percentile(gets, 0.5);
    state.counters["get_p99_us"] = Percentile(gets, 0.99);
    state.counters["checkpoint_median_ms"] = Percentile(checkpoints, 0.5);
    state.SetBytesProcessed(static_cast<int64_t>(iteration * size * 2));
}

// Enough samples that the p99 is 50 real iterations, not a guess.
BENCHMARK(SetStringThenReadBack)
    ->Name("PlayerPrefs/SetStringThenReadBack")
    ->ArgName("bytes")
    ->Arg(4 * 1024)
    ->Arg(64 * 1024)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
