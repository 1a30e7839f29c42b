// Headless start-up to the lobby: the six start-up frames, the save-store load, the services, the
// curtain closing at 60 Hz frame time and the lobby scene load, up to the frame in which the game-loop
// state begins. Target: under 300 ms of wall time from process start.
//
// InProcess boots the engine on the game's assets with an empty in-memory store each iteration.
// ChildProcess runs `peakrun --headless` (found beside this binary's build folder) as a player would,
// for as many frames as the in-process boot needed, so process start and exit are included.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"

extern char** environ;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

bool InGameLoopInLobby() {
    return bench::InGameLoopOnScene(1);
}

// Boots and steps until the lobby is being played; returns the frames it took (0 on failure).
int BootToLobby() {
    if (!bench::BootGame({})) {
        return 0;
    }
    int frames = 0;
    while (!InGameLoopInLobby() && frames < 600) {
        engine::Runtime::Step(FrameTime);
        ++frames;
    }
    const bool reached = InGameLoopInLobby();
    bench::ShutdownGame();
    return reached ? frames : 0;
}

void BM_StartupToLobbyInProcess(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    int frames = 0;
    for (auto _ : state) {
        frames = BootToLobby();
        if (frames == 0) {
            state.SkipWithError("the lobby was not reached");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToLobbyInProcess)->Unit(benchmark::kMillisecond);

std::string PeakrunBinary() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    const std::filesystem::path candidate = self.parent_path().parent_path() / "app" / "peakrun";
    return std::filesystem::exists(candidate, ec) ? candidate.string() : std::string();
}

void BM_StartupToLobbyChildProcess(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const std::string binary = PeakrunBinary();
    const int frames = BootToLobby();
    if (binary.empty() || frames == 0) {
        state.SkipWithError("no peakrun binary beside this benchmark's build folder, or no lobby");
        return;
    }
    std::vector<std::string> arguments = {binary,
                                          "--headless",
                                          "--in-memory-prefs",
                                          "--frames",
                                          std::to_string(frames),
                                          "--assets",
                                          bench::AssetsRoot()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start peakrun");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("peakrun failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToLobbyChildProcess)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
