// The renderer draws what the scene holds: checked on an offscreen window's pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "support/EngineFixture.h"

using namespace engine;

// Mesa's software GL keeps allocations of its own until the process ends, in code without symbols
// to suppress by name: the leak check stays off in this test binary alone (AddressSanitizer's own
// checks still run).
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

class OffscreenRenderTest : public peakrun::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        _window = Window::Open(WindowOptions{160, 120, "test", true, false}, error);
        if (!_window) {
            GTEST_SKIP() << "no offscreen GL on this machine: " << error;
        }
    }
    void TearDown() override {
        EngineFixture::TearDown();  // the runtime lets go of the renderer first
        _renderer.reset();
        _window.reset();
    }
    // The pixel at (x, y), top-left origin, as RGB.
    std::array<int, 3> Pixel(const std::vector<std::uint8_t>& rgba, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_window->Width()) +
                               static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    std::unique_ptr<Window> _window;
    std::unique_ptr<GlRenderer> _renderer;
};

TEST_F(OffscreenRenderTest, BoxInFrontOfTheMainCameraIsDrawnInItsMaterialColourUnderTheSky) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform().SetPosition({0, 0, -5});

    GameObject* box = GameObject::Create("Box");
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->SetMaterial(std::make_shared<Material>(Color{1.0f, 0.0f, 0.0f, 1.0f}));
    box->GetTransform().SetPosition({1.5f, 0, 0});  // to the right: +X is right on screen

    _renderer = std::make_unique<GlRenderer>(*_window);
    Runtime::AddSystem(_renderer.get());
    Step(1);
    const auto pixels = _window->ReadPixels();
    EXPECT_EQ(_renderer->LastDrawCount(), 1);

    const auto right = Pixel(pixels, 80 + 30, 60);  // the box, right of the centre
    EXPECT_GT(right[0], 80);
    EXPECT_LT(right[1], 40);
    EXPECT_LT(right[2], 40);
    const auto left = Pixel(pixels, 80 - 30, 60);  // sky on the other side
    EXPECT_GT(left[2], left[0]);
    const auto top = Pixel(pixels, 80, 2);
    const auto bottom = Pixel(pixels, 80, 117);
    EXPECT_LT(top[0], bottom[0]);  // the zenith is deeper blue than the horizon
}

}  // namespace
