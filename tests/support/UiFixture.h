#pragma once
// UiFixture: an engine with input and the UI system installed, a 1920x1080 screen, and short ways to
// build canvases and boxes and to touch, click and press keys through the real input stream.

#include "engine/core/GameObject.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace peakrun::testing {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::InputSystem::Reset();
        engine::TextInput::Reset();
        engine::UiScreen::Reset();
        engine::Localization::Reset();
        engine::Runtime::AddSystem(&_input);
        engine::UiSystem::Install();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::InputSystem::Reset();
        engine::UiScreen::Reset();
        engine::Localization::Reset();
    }

    engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A box of `size` reference pixels whose centre sits at `center` (from the parent's bottom-left),
    // with an Image so it catches the pointer.
    template <class T = engine::Image>
    engine::GameObject* MakeBox(engine::Component& parent, const char* name, engine::Vector2 center,
                                engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetParent(&parent.GetTransform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(center);
        rect->SetSizeDelta(size);
        // One graphic per object: a Text (or an Image) is what it draws; other controls get an Image.
        if constexpr (!std::is_base_of_v<engine::Graphic, T>) {
            object->AddComponent<engine::Image>();
        }
        if constexpr (!std::is_same_v<T, engine::Image>) {
            object->AddComponent<T>();
        } else {
            object->AddComponent<engine::Image>();
        }
        return object;
    }

    void Touch(std::int64_t finger, const char* phase, engine::Vector2 at) {
        engine::InputSystem::Queue(engine::InputEvent::Touch(finger, phase, at));
        Step();
    }
    void Tap(engine::Vector2 at, std::int64_t finger = 1) {
        Touch(finger, "down", at);
        Touch(finger, "up", at);
        Step();
    }
    void MouseMove(engine::Vector2 at) {
        engine::InputSystem::Queue(engine::InputEvent::Vector(engine::InputDeviceKind::Mouse, "position", at));
        Step();
    }
    void MouseButton(bool down) {
        engine::InputSystem::Queue(engine::InputEvent::Button(engine::InputDeviceKind::Mouse, "leftButton", down));
        Step();
    }
    void Key(const char* key) {
        engine::InputSystem::Queue(engine::InputEvent::Key(key, true));
        Step();
        engine::InputSystem::Queue(engine::InputEvent::Key(key, false));
        Step();
    }
    void PadButton(const char* button) {
        engine::InputSystem::Queue(engine::InputEvent::Button(engine::InputDeviceKind::Gamepad, button, true));
        Step();
        engine::InputSystem::Queue(engine::InputEvent::Button(engine::InputDeviceKind::Gamepad, button, false));
        Step();
    }

private:
    engine::InputEngineSystem _input;
};

}  // namespace peakrun::testing
