#pragma once
// Window: the game's SDL2 window with an OpenGL 3.3 core context, and the source of live input.
//
// PollEvents() turns SDL's events into InputEvents (engine/input's SdlInputNames rules) and queues
// them for the next frame, and typed text into TextInput; it returns false once the player has asked
// to quit. Before it reads events it applies the engine's state: SDL text input on while
// TextInput::IsActive(), relative mouse mode and cursor visibility from Cursor, and the UI's screen
// size (UiScreen) from the drawable size. Offscreen windows
// (SDL's offscreen driver over EGL) draw the same pictures without a display, for screenshots.
// Main thread only; one window per run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
    int Width = 1280;
    int Height = 720;
    std::string Title = "Peak Run";
    bool Offscreen = false;
    bool VSync = true;
};

class Window {
public:
    // Null with `error` set when no window or GL 3.3 context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Queues this frame's input; false when the window was closed. F11 toggles fullscreen (on the
    // desktop's resolution); the size follows every change of the window.
    bool PollEvents();
    // Shows the drawn frame (vsync on in a window). Offscreen, waits for the frame to finish, so
    // memory stays flat over long runs.
    void Present();
    void ToggleFullscreen();
    bool IsFullscreen() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOffscreen() const { return _offscreen; }
    bool HasFocus() const { return _focused; }
    // True when the only pointer is a touchscreen (no mouse or touchpad): the phone layout fits.
    bool IsTouchscreenOnly() const;
    // Sent to the background by the system (minimised, or the app switched away on a phone).
    bool IsInBackground() const { return _background; }

    // The last drawn frame as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the last drawn frame as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path) const;

private:
    Window() = default;
    // Follows the engine's text-input, cursor and screen-size state.
    void ApplyPlatformState();
    struct Native;
    std::unique_ptr<Native> _native;
    int _width = 0;
    int _height = 0;
    bool _offscreen = false;
    bool _focused = true;
    bool _background = false;
};

}  // namespace engine
