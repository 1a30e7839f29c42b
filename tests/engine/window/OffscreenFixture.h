#pragma once
// OffscreenFixture: a clean engine with a small offscreen window and the world renderer, for tests
// whose behaviour is the picture. Skips when the machine has no offscreen GL.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "support/EngineFixture.h"

namespace peakrun::testing {

class OffscreenFixture : public EngineFixture {
protected:
    void OpenWindow(int width, int height) {
        // The software rasteriser would take every core; two threads leave room for the tests
        // running beside these ones.
        setenv("LP_NUM_THREADS", "2", 0);
        std::string error;
        _window = engine::Window::Open(engine::WindowOptions{width, height, "test", true, false}, error);
        if (!_window) {
            GTEST_SKIP() << "no offscreen GL on this machine: " << error;
        }
    }
    void SetUp() override {
        EngineFixture::SetUp();
        OpenWindow(160, 120);
    }
    void TearDown() override {
        if (_renderer) {
            engine::Runtime::RemoveSystem(_renderer.get());
        }
        EngineFixture::TearDown();  // the runtime lets go of the renderer first
        _renderer.reset();
        _window.reset();
    }
    void StartRenderer() {
        _renderer = std::make_unique<engine::GlRenderer>(*_window);
        engine::Runtime::AddSystem(_renderer.get());
    }
    // The pixel at (x, y), top-left origin, as RGB.
    std::array<int, 3> Pixel(const std::vector<std::uint8_t>& rgba, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_window->Width()) +
                               static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static int Brightness(const std::array<int, 3>& rgb) { return rgb[0] + rgb[1] + rgb[2]; }

    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::GlRenderer> _renderer;
};

}  // namespace peakrun::testing
