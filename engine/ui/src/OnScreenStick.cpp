/*
 * Turns dragging on a UI element into gamepad stick values of length at most 1, and moves a knob
 * to match. Press and drag go through MoveTo, while release and disabling send zero; Send records
 * the value and queues the event.
 */
#include "engine/ui/OnScreenStick.h"

#include <algorithm>

#include "GamepadControlPath.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(OnScreenStick);

void OnScreenStick::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("controlPath", _controlPath);
    fields.Field("movementRange", _movementRange);
    fields.Field("knob", _knob);
}

void OnScreenStick::OnPointerDown(const PointerEventData& data) {
    _held = true;
    MoveTo(data.Position);
}

void OnScreenStick::OnDrag(const PointerEventData& data) {
    // After OnDisable has let go, further drags are ignored until a new press.
    if (_held) {
        MoveTo(data.Position);
    }
}

void OnScreenStick::OnPointerUp(const PointerEventData&) {
    _held = false;
    if (RectTransform* knob = _knob.Get()) {
        knob->SetAnchoredPosition({});
    }
    Send({});
}

void OnScreenStick::OnDisable() {
    // Without this zero the gamepad stick would stay pushed after the control is gone.
    if (_held || _value.x != 0.0f || _value.y != 0.0f) {
        _held = false;
        Send({});
    }
}

void OnScreenStick::MoveTo(Vector2 screenPosition) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const UiPlacement placement = rect->Placement();
    const Vector2 centre = placement.ScreenRect().Center();
    const float range = std::max(1.0f, _movementRange);
    const float scale = placement.Scale.x != 0.0f ? placement.Scale.x : 1.0f;
    // The range is in canvas units and the pointer in pixels, hence the scale. With range 50 and
    // scale 2, a pointer 60 pixels right of centre gives 0.6 and puts the knob at 30 units; beyond
    // 100 pixels the length is held at 1.
    Vector2 offset = (screenPosition - centre) * (1.0f / (range * scale));
    if (offset.Magnitude() > 1.0f) {
        offset = offset.Normalized();
    }
    if (RectTransform* knob = _knob.Get()) {
        knob->SetAnchoredPosition(offset * range);
    }
    Send(offset);
}

void OnScreenStick::Send(Vector2 value) {
    _value = value;
    const std::string control = GamepadControlOf(_controlPath, GetGameObject(), _reportedPath);
    if (!control.empty()) {
        InputSystem::Queue(InputEvent::Vector(InputDeviceKind::Gamepad, control, value));
    }
}

}  // namespace engine
