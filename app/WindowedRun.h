#pragma once
// WindowedRun: the game in a window (or offscreen): real frame times in a window, the fixed frame time
// offscreen so that screenshots are repeatable.

#include <memory>
#include <string>

#include "LaunchOptions.h"

namespace engine {
class Window;
}

namespace app {

// Opens the window before the game boots, so a machine without a display fails at once.
std::unique_ptr<engine::Window> OpenWindow(const LaunchOptions& options, std::string& error);
// Plays until the window closes or the frame/time limit is reached.
int RunWindowed(engine::Window& window, const LaunchOptions& options);

}  // namespace app
