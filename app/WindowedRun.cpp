#include "WindowedRun.h"

#include <stdlib.h>  // setenv, unsetenv

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/nav/NavMeshDebugOverlay.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/UiGlRenderer.h"
#include "engine/window/Window.h"

namespace app {

namespace {

// The video drivers that put a window on a screen. Left to itself, SDL falls back on its offscreen
// driver when none of them finds a display, and the game would play on in a window nobody can see.
constexpr const char* kDisplayDrivers = "x11,wayland,kmsdrm";

}  // namespace

std::unique_ptr<engine::Window> OpenWindow(const LaunchOptions& options, std::string& error) {
    engine::WindowOptions window;
    window.Width = options.Width;
    window.Height = options.Height;
    window.Offscreen = options.Display == DisplayMode::Offscreen;
    // A driver named in SDL_VIDEODRIVER is the player's own choice and is kept as it is.
    const bool pickDriver = !window.Offscreen && std::getenv("SDL_VIDEODRIVER") == nullptr;
    if (pickDriver) {
        setenv("SDL_VIDEODRIVER", kDisplayDrivers, 1);
    }
    std::unique_ptr<engine::Window> opened = engine::Window::Open(window, error);
    if (pickDriver) {
        unsetenv("SDL_VIDEODRIVER");  // SDL has read it; what the game starts later should not see it
        if (!opened) {
            error = "no display to open the game's window on (" + error + ")";
        }
    }
    return opened;
}

int RunWindowed(engine::Window& window, const LaunchOptions& options) {
    engine::GlRenderer renderer(window);
    engine::Runtime::AddSystem(&renderer);
    engine::UiGlRenderer ui(window);  // after the 3D picture: the UI is drawn over it
    engine::Runtime::AddSystem(&ui);
    engine::ExternalBrowser::SetOpener(&engine::ExternalBrowser::SpawnDesktopOpener);

    const bool fixedStep = window.IsOffscreen();
    std::uint64_t frames = 0;
    double played = 0.0;
    auto last = std::chrono::steady_clock::now();
    while (window.PollEvents()) {
        engine::Application::SetFocused(window.HasFocus());
        engine::Application::SetPaused(window.IsInBackground());
        const auto now = std::chrono::steady_clock::now();
        // A long stall (a dragged window, a breakpoint) must not become one huge step.
        const double real = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.25);
        last = now;
        // Offscreen runs step like headless ones: a recording's own frame times, else the fixed one.
        const float frameTime =
            fixedStep ? engine::InputSystem::PlaybackFrameTime(engine::Time::FrameCount() + 1).value_or(options.FrameTime)
                      : static_cast<float>(real);
        engine::Runtime::Step(frameTime);
        if (engine::Keyboard::Current().WasPressedThisFrame("f3")) {
            engine::NavMeshDebugOverlay::Toggle();
        }
        ++frames;
        played += frameTime;
        const bool done = (options.Frames && frames >= *options.Frames) ||
                          (options.Seconds && played + 1e-9 >= *options.Seconds);
        if (done && !options.Screenshot.empty()) {
            window.SaveScreenshot(options.Screenshot);  // the back buffer, before it is shown
        }
        window.Present();
        if (done) {
            break;
        }
    }
    engine::ExternalBrowser::SetOpener(nullptr);
    engine::Runtime::RemoveSystem(&ui);
    ui.Shutdown();
    engine::Runtime::RemoveSystem(&renderer);
    renderer.Shutdown();
    return 0;
}

}  // namespace app
