#pragma once
// BenchSupport: what the benchmark binaries share.
//   TempDir, Microseconds, Percentile   a scratch directory for file-backed stores, and the statistics of
//                                       samples timed by hand
//   AssetsRoot, BootEmptyScene          the engine on the game's assets with nothing loaded, for
//                                       benchmarks that build their own objects
//   BootGame, InGameLoopOnScene,        the whole game started headless, as a player starts it, and
//   StepUntilInGameLoop                 played up to a scene's game loop
// Header-only: bench/CMakeLists.txt makes a binary of each bench_*.cpp, and this is not one.
// Needs PEAKRUN_SOURCE_DIR, which that file defines for every benchmark.

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Infrastructure/GameBootstrapper.h"
#include "Infrastructure/GameLaunch.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace bench {

// A new, empty directory under the system temp directory ($TMPDIR or /tmp), named
// "peakrun-bench-<name>-XXXXXX", removed with everything in it on destruction. Path() is empty when
// the directory could not be made.
class TempDir {
public:
    explicit TempDir(std::string_view name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("peakrun-bench-" + std::string(name) + "-XXXXXX"))
                .string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TempDir() {
        std::error_code error;
        if (!_path.empty()) {
            std::filesystem::remove_all(_path, error);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Nearest-rank percentile, q in [0, 1] (0.5 the median, 1 the largest sample); 0 for no samples.
inline double Percentile(std::vector<double> samples, double q) {
    if (samples.empty()) {
        return 0.0;
    }
    std::size_t rank = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return samples[rank];
}

// The game's assets in the source tree.
inline std::string AssetsRoot() {
    return std::string(PEAKRUN_SOURCE_DIR) + "/assets";
}

// Boots the engine on the game's assets with one empty scene that is not loaded, so the benchmark's own
// objects are all there is. False when the engine did not boot. The log's echo is left as it is.
inline bool BootEmptyScene() {
    engine::RuntimeOptions options;
    options.AssetsRoot = AssetsRoot();
    options.BuildScenes = {"Scenes/Empty.json"};
    options.LoadFirstScene = false;
    return engine::Runtime::Boot(options);
}

// Boots the game on its assets as a player starts it, with an empty in-memory save store, fresh save
// and game state, and `launch` as the command line would give it. False when the engine did not boot
// (the store is left open then). The caller steps frames, then shuts down and closes the store.
inline bool BootGame(const game::GameLaunch::Options& launch) {
    engine::PlayerPrefs::OpenInMemory();
    game::SaveLoadSystem::ResetForTests();
    game::GameInformation::Reset();
    game::GameLaunch::Configure(launch);
    engine::RuntimeOptions options;
    options.AssetsRoot = AssetsRoot();
    return engine::Runtime::Boot(options);
}

// Undoes BootGame (or BootEmptyScene): the engine shut down and the in-memory save store closed.
inline void ShutdownGame() {
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
}

// Whether the game is in its game-loop state with build scene `buildIndex` active (1 is the lobby,
// 2 level 1). Benchmarks ask after every frame they time, so the start-up component is looked up
// once per boot (a scan of every object) and then held by a reference that goes null with it.
inline bool InGameLoopOnScene(int buildIndex) {
    static engine::Ref<game::GameBootstrapper> known;
    game::GameBootstrapper* bootstrapper = known.Get();
    if (bootstrapper == nullptr) {
        bootstrapper = engine::Object::FindObjectOfType<game::GameBootstrapper>(true);
        known = bootstrapper;
    }
    return bootstrapper != nullptr && bootstrapper->GetGame() != nullptr &&
           bootstrapper->GetGame()->StateMachine->ActiveStateName() == "GameLoopState" &&
           engine::SceneManager::ActiveScene().BuildIndex() == buildIndex;
}

// Steps 60 Hz frames until the game is in its game-loop state on build scene `buildIndex`, for at most
// `maxFrames` frames; whether it got there.
inline bool StepUntilInGameLoop(int buildIndex, int maxFrames) {
    for (int i = 0; i < maxFrames && !InGameLoopOnScene(buildIndex); ++i) {
        engine::Runtime::Step(1.0f / 60.0f);
    }
    return InGameLoopOnScene(buildIndex);
}

}  // namespace bench
