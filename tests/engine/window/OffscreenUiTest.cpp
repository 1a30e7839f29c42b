// The UI drawn by the GL renderer into an offscreen window, and SDL's own events reaching the input
// devices and actions: checked on pixels and on device state.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/UiGlRenderer.h"
#include "engine/window/Window.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Runs the whole chain in one process: input, UI layout, the scene renderer and the UI renderer
// over it, all on one small window with a ready canvas. Tests drive it through Frame and judge it
// by pixels or device state.
class OffscreenUiTest : public peakrun::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InputSystem::Reset();
        std::string error;
        _window = Window::Open(WindowOptions{192, 108, "test", true, false}, error);
        if (!_window) {
            // Skipping here leaves the renderers and the canvas null. TearDown still runs, and
            // resetting empty pointers does nothing.
            GTEST_SKIP() << "no offscreen GL on this machine: " << error;
        }
        _scene = std::make_unique<GlRenderer>(*_window);  // clears and draws the sky under the UI
        _ui = std::make_unique<UiGlRenderer>(*_window);
        Runtime::AddSystem(&_input);
        UiSystem::Install();
        // The scene renderer goes in ahead of the UI renderer because it clears the window; in the
        // other order the sky would cover the UI.
        Runtime::AddSystem(_scene.get());
        Runtime::AddSystem(_ui.get());
        _canvas = GameObject::Create("Canvas");
        _canvas->AddComponent<RectTransform>();
        _canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The base class comes first so that the runtime drops its systems before they are
        // destroyed. The renderers then go before the window they were built on.
        EngineFixture::TearDown();
        _ui.reset();
        _scene.reset();
        _window.reset();
        InputSystem::Reset();
        UiScreen::Reset();
    }
    // One turn of the main loop: SDL's queue is emptied first, so that the step which follows
    // already sees those events.
    void Frame() {
        _window->PollEvents();
        Step(1);
    }
    // Counts pixels of a strong red (the curtain's and the text's colour here; the sky is blue).
    int RedPixels(int threshold = 128) const {
        const auto pixels = _window->ReadPixels();
        int count = 0;
        // Four bytes make a pixel: red, green, blue and alpha. The bound on i + 3 keeps the reads
        // inside the buffer, and an empty one counts as 0.
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            count += pixels[i] > threshold && pixels[i + 1] < 60 && pixels[i + 2] < 60;
        }
        return count;
    }
    // Builds a red panel covering exactly the area between its anchors, as the size delta of zero
    // adds nothing to it. The pivot's height is the line the panel shrinks towards when its y
    // scale drops.
    GameObject* Half(const char* name, Vector2 anchorMin, Vector2 anchorMax, float pivotY) {
        GameObject* half = GameObject::Create(name);
        half->GetTransform().SetParent(&_canvas->GetTransform(), false);
        auto* rect = half->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot({0.5f, pivotY});
        rect->SetSizeDelta({0, 0});
        half->AddComponent<Image>()->SetColor(Color::Red());
        return half;
    }

    std::unique_ptr<Window> _window;
    std::unique_ptr<GlRenderer> _scene;
    std::unique_ptr<UiGlRenderer> _ui;
    // Held by value and registered by address, so it has to outlive its registration with the
    // runtime.
    InputEngineSystem _input;
    // A plain pointer to an object made through GameObject::Create; the fixture doesn't delete it.
    GameObject* _canvas = nullptr;
};

TEST_F(OffscreenUiTest, ClosedCurtainCoversEveryPixelAndTheOpenOneNone) {
    // Pivots at the outer edges, 1 for the top half and 0 for the bottom, make each half fold away
    // towards its own edge of the window.
    GameObject* top = Half("Top", {0, 0.5f}, {1, 1}, 1.0f);
    GameObject* bottom = Half("Bottom", {0, 0}, {1, 0.5f}, 0.0f);
    const int all = _window->Width() * _window->Height();
    Frame();
    // All 192 x 108 = 20736 pixels must be red, so even a one-pixel seam where the halves meet
    // would fail.
    EXPECT_EQ(RedPixels(), all);
    // Two panels of the same plain colour are expected to share one batch.
    EXPECT_LE(_ui->LastDrawCalls(), 1);
    for (GameObject* half : {top, bottom}) {
        // Only the height is scaled to zero. The objects stay active, so this checks that a
        // flattened panel leaves no stray line.
        half->GetTransform().SetLocalScale({1, 0, 1});
    }
    Frame();
    EXPECT_EQ(RedPixels(), 0);
}

// A material whose every palette slot is `color`, so the figure's own pixels are easy to tell.
std::shared_ptr<Material> OneColour(Color color) {
    auto material = std::make_shared<Material>(color);
    MaterialPalette palette;
    // Every palette slot gets the colour, because a slot left at its default would show pixels
    // that the colour counts below miss.
    palette.Body = palette.Limbs = palette.Face = palette.Pattern = color;
    material->SetPalette(palette);
    return material;
}

TEST_F(OffscreenUiTest, ModelPreviewsDrawTheirFigureInTheirOwnMaterialOverTheirBackgroundAndStopWhenSwitchedOff) {
    // Makes a preview filling the area between its anchors and returns the component, through
    // which a test can reach both the model and the object.
    auto preview = [&](const char* name, Vector2 anchorMin, Vector2 anchorMax, Color skin) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetParent(&_canvas->GetTransform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta({0, 0});
        auto* shown = object->AddComponent<ModelPreview>();
        shown->SetMaterial(OneColour(skin));
        return shown;
    };
    ModelPreview* left = preview("Left", {0, 0}, {0.5f, 1}, Color::Red());
    // A colour far from the left one, so that a figure drawn with its neighbour's material would
    // be noticed.
    ModelPreview* right = preview("Right", {0.5f, 0}, {1, 1}, Color{0.1f, 0.9f, 0.1f, 1});
    ASSERT_NE(left->Model(), nullptr) << "the runner is the default model";
    Frame();
    Frame();
    EXPECT_EQ(_scene->LastPreviewCount(), 2);
    // Pixels of the figure's colours, in the left and the right half of the window.
    auto count = [&](bool red, bool leftHalf) {
        // Reads the window again on every call, so the result belongs to the latest frame.
        const auto pixels = _window->ReadPixels();
        const int w = _window->Width();
        int found = 0;
        for (int y = 0; y < _window->Height(); ++y) {
            // Columns 0 to 95 make the left half and 96 to 191 the right one, with no column
            // counted twice.
            for (int x = leftHalf ? 0 : w / 2; x < (leftHalf ? w / 2 : w); ++x) {
                // Byte offset of the pixel in row order: x = 2 in row 1 is (1 * 192 + 2) * 4 =
                // 776.
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
                // The side limits are a little wider for green, since that skin carries 0.1 of red
                // and blue of its own.
                found += red ? (r > 110 && g < 80 && b < 80) : (g > 110 && r < 90 && b < 90);
            }
        }
        return found;
    };
    EXPECT_GT(count(true, true), 150);
    // Neither figure may spill into the other's half, nor take the other's colour.
    EXPECT_EQ(count(true, false), 0);
    EXPECT_GT(count(false, false), 150);
    EXPECT_EQ(count(false, true), 0);
    // Around the figure: the clear background lets the sky under the UI through.
    const auto pixels = _window->ReadPixels();
    // The first four bytes are the top-left pixel: blue at index 2 outweighs red at index 0.
    EXPECT_GT(pixels[2], pixels[0]) << "the top-left corner is sky, not figure";

    right->GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(_scene->LastPreviewCount(), 1);
    EXPECT_EQ(count(false, false), 0);
    // The remaining preview must go on drawing when its neighbour is switched off.
    EXPECT_GT(count(true, true), 150);
}

TEST_F(OffscreenUiTest, CyrillicAndTurkishTextDrawsRealGlyphsNotBoxes) {
    // Draws one label by itself and returns how many pixels it lit. The count is taken before the
    // label is destroyed, and a further step then clears it away, so that labels don't add up from
    // call to call.
    auto draw = [&](const std::string& text) {
        GameObject* label = GameObject::Create("Label");
        label->GetTransform().SetParent(&_canvas->GetTransform(), false);
        label->AddComponent<RectTransform>()->StretchToParent();
        auto* t = label->AddComponent<Text>();
        t->SetFontSize(700);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetText(text);
        t->SetColor(Color::Red());
        Frame();
        // A lower limit than the default, so that softer red at glyph edges counts too.
        const int lit = RedPixels(100);
        Object::Destroy(label);
        Step(1);
        return lit;
    };
    // Each of these shapes differently; a missing glyph would draw the same box for all of them.
    const int counts[] = {draw("Ж"), draw("İ"), draw("ı"), draw("ş"), draw("ğ")};
    for (int lit : counts) {
        EXPECT_GT(lit, 50);
    }
    // Equal boxes would light equal numbers of pixels. The pairs compared are different letters,
    // among them İ and ı, which differ in case and dot.
    EXPECT_NE(counts[0], counts[2]);
    EXPECT_NE(counts[1], counts[2]);
    EXPECT_NE(counts[3], counts[4]);
}

TEST_F(OffscreenUiTest, SdlKeyboardEventsAndAVirtualControllerReachTheActions) {
    // One action with two bindings, the space key and the pad's north button, so the same action
    // can be followed through both devices.
    const std::string map = R"({"name": "T", "maps": [{"name": "Player", "id": "m", "actions": [
        {"name": "Jump", "type": "Button", "id": "j", "expectedControlType": "Button", "processors": "",
         "interactions": "", "initialStateCheck": false}],
        "bindings": [
        {"name": "", "id": "b1", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "",
         "action": "Jump", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "b2", "path": "<Gamepad>/buttonNorth", "interactions": "", "processors": "", "groups": "",
         "action": "Jump", "isComposite": false, "isPartOfComposite": false}]}], "controlSchemes": []})";
    std::string error;
    auto asset = InputActionAsset::FromJson(map, "test map", &error);
    ASSERT_TRUE(asset) << error;
    // The action is read only after its asset is enabled.
    asset->Enable();
    InputAction* jump = asset->FindAction("Jump");
    ASSERT_NE(jump, nullptr);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    key.key.keysym.sym = SDLK_SPACE;
    // The event goes into SDL's own queue, so it travels the same way as a real key press: polled
    // from the window, then handed to the keyboard device.
    SDL_PushEvent(&key);
    Frame();
    EXPECT_TRUE(Keyboard::Current().IsPressed("space"));
    EXPECT_GT(jump->ReadValue<float>(), 0.5f);
    // The same event is sent again with only its type changed, so the release names the same key.
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    Frame();
    EXPECT_FALSE(jump->ReadValue<float>() > 0.5f);

    // The arguments after the type are 6 axes, 15 buttons and no hats. The result is a device
    // index, or negative on failure.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Frame();  // the controller arrives and is opened
    // A handle of the test's own, needed to set the virtual buttons. SDL counts the opens of a
    // device, so closing this one later doesn't take it from the engine.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    Frame();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
    // Has SDL pick up the new button state and queue the matching event for the next poll.
    SDL_JoystickUpdate();
    Frame();
    Frame();
    EXPECT_TRUE(Gamepad::Current().IsPressed("buttonNorth"));
    EXPECT_GT(jump->ReadValue<float>(), 0.5f);

    // Pulling the controller lets go of what it held.
    SDL_JoystickClose(stick);
    // Detaching while the button is still down is the point: no release was ever sent, so the
    // engine must let go of it when the device disappears.
    SDL_JoystickDetachVirtual(device);
    Frame();
    Frame();
    EXPECT_FALSE(Gamepad::Current().IsPressed("buttonNorth"));
}

}  // namespace
