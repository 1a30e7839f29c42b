#pragma once
// OnScreenStick: a touch stick drawn on the screen that feeds a gamepad stick, so the game's actions
// read it exactly as they read a real controller.
//
// "controlPath" names the control fed (default "<Gamepad>/leftStick"; anything not a gamepad control
// is logged once and feeds nothing). Values go into the input stream like a device's (recordings keep
// them, a playing recording replaces them) and take effect at the next frame's input update.
// Pressing and dragging inside its rectangle moves the stick by the offset from the rectangle's
// centre, "movementRange" canvas units (default 100) being full deflection; "knob" (a child
// RectTransform) follows the finger; letting go, or the stick being disabled, returns it to rest.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class RectTransform;

class OnScreenStick final : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Vector2 Value() const { return _value; }
    const std::string& ControlPath() const { return _controlPath; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Reflect(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    void MoveTo(Vector2 screenPosition);
    void Send(Vector2 value);

    std::string _controlPath = "<Gamepad>/leftStick";
    float _movementRange = 100.0f;
    Ref<RectTransform> _knob;
    Vector2 _value;
    bool _held = false;
    bool _reportedPath = false;
};

}  // namespace engine
