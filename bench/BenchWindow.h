#pragma once
// BenchWindow: the offscreen picture the drawing benchmarks measure, with level 1 playing beneath it.
// Header-only, like BenchSupport.h; only benchmarks that link engine_window include it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace bench {

// Opens a 1920×1080 offscreen window and boots the game on level 1 beneath it, stepped headless up to
// the level's game loop; `withUi` installs the UI system right after the boot, so the HUD is laid out.
// Null, with the benchmark skipped and the reason given, when there is no offscreen GL or the game did
// not reach the level. The caller shuts the runtime down and closes the store when it is done.
inline std::unique_ptr<engine::Window> OpenLevelOneAt1080p(benchmark::State& state, bool withUi) {
    std::string error;
    std::unique_ptr<engine::Window> window =
        engine::Window::Open(engine::WindowOptions{1920, 1080, "bench", true, false}, error);
    if (!window) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return nullptr;
    }
    if (!BootGame(game::GameLaunch::Options{1})) {
        state.SkipWithError("the game did not boot");
        return nullptr;
    }
    if (withUi) {
        engine::UiSystem::Install();
    }
    if (!StepUntilInGameLoop(2, 900)) {
        state.SkipWithError("the game did not reach level 1");
        return nullptr;
    }
    return window;
}

}  // namespace bench
