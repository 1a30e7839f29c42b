/*
 * Owns the SDL window, its OpenGL context and the SDL session, and ties them to the engine's
 * frame. Open starts SDL, then creates the window, then the context; the destructor takes them
 * down in reverse. PollEvents first brings SDL in line with what the engine wants for text input
 * and cursor, then drains the event queue, keeping window state here and handing input to
 * SdlInputBridge. Present then shows what was rendered. _width and _height hold drawable pixels
 * and are shared by input, UI size and screenshots.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "GlDriverPin.h"
#include "SdlInputBridge.h"
#include "engine/core/Debug.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TextInput.h"
#include "engine/ui/UiScreen.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

struct Window::Native {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
    SdlInputBridge Input;
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // SDL picks its video driver inside SDL_Init, so the variable must be set first; the 1
    // replaces a value already there.
    if (options.Offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    // Face buttons by position (north is north on every pad); pads keep reporting while unfocused.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // GL attributes are read when the window and the context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    auto window = std::unique_ptr<Window>(new Window());
    window->_native = std::make_unique<Native>();
    window->_offscreen = options.Offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | (options.Offscreen ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window->_native->Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               options.Width, options.Height, flags);
    if (window->_native->Handle == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    window->_native->Context = SDL_GL_CreateContext(window->_native->Handle);
    if (window->_native->Context == nullptr) {
        error = std::string("cannot get an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window->_native->Handle);
        SDL_Quit();
        return nullptr;
    }
    PinGlDriverForLeakChecks();
    SDL_GL_SetSwapInterval(options.VSync && !options.Offscreen ? 1 : 0);
    // The drawable can be larger than the window on high-DPI screens: an 800x600 window at double
    // scale gives 1600x1200, the size glViewport needs.
    SDL_GL_GetDrawableSize(window->_native->Handle, &window->_width, &window->_height);
    // Text input is on by default on desktop; the chat field switches it on when it takes focus.
    SDL_StopTextInput();
    Debug::Log(std::string("window: ") + std::to_string(window->_width) + "x" + std::to_string(window->_height) +
               ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

// Deleting GL objects needs the context, so owners such as UiGlRenderer must release theirs before
// this runs. SDL_Quit ends all of SDL, not just this window's part.
Window::~Window() {
    if (_native) {
        if (_native->Context != nullptr) {
            SDL_GL_DeleteContext(_native->Context);
        }
        if (_native->Handle != nullptr) {
            SDL_DestroyWindow(_native->Handle);
        }
    }
    SDL_Quit();
}

// A quit event makes this call return false, but the rest of the queue is still handled. The
// answer is not remembered: the next call starts from true again, so the caller must act on it.
bool Window::PollEvents() {
    bool open = true;
    ApplyPlatformState();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    _focused = true;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    _focused = false;
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    _background = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    _background = false;
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // SIZE_CHANGED comes for resizes by the user and by code alike. Events later
                    // in this same loop are already translated with the new size.
                    SDL_GL_GetDrawableSize(_native->Handle, &_width, &_height);
                }
                break;
            case SDL_TEXTINPUT:
                InputSystem::QueueText(event.text.text);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                _background = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                _background = false;
                break;
            case SDL_KEYDOWN:
                // Holding F11 repeats the key-down, and without the repeat test the window would
                // flip back and forth. The key still goes on to Translate.
                if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0 && !_offscreen) {
                    ToggleFullscreen();
                }
                _native->Input.Translate(event, _width, _height);
                break;
            default:
                _native->Input.Translate(event, _width, _height);
                break;
        }
    }
    return open;
}

// Runs at the start of each PollEvents. The wanted state is compared with SDL's own first, so
// SDL's setters are called only on a change.
void Window::ApplyPlatformState() {
    // Text input only while a text field has focus, so no input method pops up during play.
    if (TextInput::IsActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (TextInput::IsActive()) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (!_offscreen) {
        // A locked cursor uses relative mode, where motion goes on past the window edge; it is
        // hidden even when Cursor says visible.
        const bool locked = Cursor::IsLocked();
        if (locked != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
            SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        }
        const int shown = Cursor::IsVisible() && !locked ? SDL_ENABLE : SDL_DISABLE;
        if (SDL_ShowCursor(SDL_QUERY) != shown) {
            SDL_ShowCursor(shown);
        }
    }
    UiScreen::SetSize(static_cast<float>(_width), static_cast<float>(_height));
}

bool Window::IsTouchscreenOnly() const {
    bool directTouch = false;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        directTouch = directTouch || SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    }
    if (!directTouch) {
        return false;
    }
    // SDL does not list mice: ask the kernel for pointer devices that are not touch devices.
    std::ifstream devices("/proc/bus/input/devices");
    std::string line;
    std::string name;
    // In each device's block the name line comes before the handlers line, so name belongs to the
    // device being tested. A "usb optical mouse" with "mouse0" among its handlers answers false; a
    // touchscreen can have a mouse handler too and is passed over by its name. If the file cannot
    // be opened, the loop body never runs and the answer is true.
    while (std::getline(devices, line)) {
        if (line.rfind("N: Name=", 0) == 0) {
            name = line;
            for (char& c : name) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        } else if (line.rfind("H: Handlers=", 0) == 0 && line.find("mouse") != std::string::npos &&
                   name.find("touch") == std::string::npos) {
            return false;  // a mouse or touchpad is there too
        }
    }
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->Handle);
    // Offscreen GL (llvmpipe) queues every frame it is given until something waits for one: without
    // this wait a long offscreen run grows by about half a megabyte a frame.
    if (_offscreen) {
        glFinish();
    }
}

void Window::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so testing for a
    // common bit matches both kinds of fullscreen.
    const bool full = (SDL_GetWindowFlags(_native->Handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_native->Handle, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Debug::LogError(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    SDL_GL_GetDrawableSize(_native->Handle, &_width, &_height);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(_native->Handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Reads the back buffer, whose content is undefined after a swap, so call it after rendering and
// before Present.
std::vector<std::uint8_t> Window::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom-up; callers want the top row first.
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    // Half the rows are enough, as each swap settles two: with height 5, rows 0 and 4, then 1 and
    // 3, trade places and row 2 stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((_height - 1 - y) * row));
    }
    return pixels;
}

bool Window::SaveScreenshot(const std::string& path) const {
    const std::vector<std::uint8_t> pixels = ReadPixels();
    // The last argument is the bytes per row, which ReadPixels packs without padding; stb returns
    // 0 when writing fails.
    if (stbi_write_png(path.c_str(), _width, _height, 4, pixels.data(), _width * 4) == 0) {
        Debug::LogError("cannot write the screenshot " + path);
        return false;
    }
    return true;
}

}  // namespace engine
