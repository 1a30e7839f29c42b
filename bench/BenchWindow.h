#pragma once
// BenchWindow: the offscreen picture the drawing benchmarks measure, with the game playing beneath it.
// Header-only, like BenchSupport.h; only benchmarks that link engine_window include it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace bench {

// Opens a 1920×1080 offscreen window and boots the game on `level` (0: the lobby) beneath it, stepped
// headless up to that scene's game loop; `withUi` installs the UI system right after the boot, so the
// HUD and menus are laid out. Null, with the benchmark skipped and the reason given, when there is no
// offscreen GL or the game did not reach the scene. The caller shuts the runtime down and closes the
// store when it is done.
inline std::unique_ptr<engine::Window> OpenGameAt1080p(benchmark::State& state, bool withUi, int level) {
    std::string error;
    std::unique_ptr<engine::Window> window =
        engine::Window::Open(engine::WindowOptions{1920, 1080, "bench", true, false}, error);
    if (!window) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return nullptr;
    }
    if (!BootGame(game::GameLaunch::Options{level})) {
        state.SkipWithError("the game did not boot");
        return nullptr;
    }
    if (withUi) {
        engine::UiSystem::Install();
    }
    if (!StepUntilInGameLoop(level + 1, 900)) {
        state.SkipWithError(("the game did not reach scene " + std::to_string(level + 1)).c_str());
        return nullptr;
    }
    return window;
}

inline std::unique_ptr<engine::Window> OpenLevelOneAt1080p(benchmark::State& state, bool withUi) {
    return OpenGameAt1080p(state, withUi, 1);
}

}  // namespace bench
