#include "Services/Input/RotationField.h"

#include "Infrastructure/Services/AllServices.h"
#include "Services/Input/IInputService.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/TouchTracking.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(RotationField);

namespace {
// The field's travel is scaled once more on top of the designer's sensitivity, so 0.1 gives 0.04 per
// pixel.
constexpr float kTravelScale = 0.4f;
}  // namespace

// Leaving the service and the finger reports is OnDestroy's work. A field still alive when the
// process ends is destroyed after the services it listened to, so its destructor touches neither.
RotationField::~RotationField() = default;

void RotationField::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_sensetivity", _sensetivity);
    fields.Field("m_ControlPath", m_ControlPath);
}

void RotationField::Awake() {
    if (_inputService == nullptr) {
        _inputService = AllServices::Container().Single<IInputService>();
    }
    if (_inputService != nullptr && !_followsService) {
        _inputService->Disabled().Add(this, &RotationField::OnDisabled);
        _followsService = true;
    }
}

void RotationField::Start() {
    Initialize();
}

void RotationField::OnDestroy() {
    Unsubscribe();
}

void RotationField::Initialize() {
    if (_initialized) {
        return;
    }
    engine::TouchTracking::EnableMouseSimulation();
    engine::TouchTracking::Enable();
    engine::TouchTracking::FingerDown().Add(this, &RotationField::OnFingerDown);
    _initialized = true;
}

void RotationField::Disable() {
    if (!_initialized) {
        return;
    }
    engine::TouchTracking::FingerDown().Remove(this, &RotationField::OnFingerDown);
    engine::TouchTracking::Disable();
    engine::TouchTracking::DisableMouseSimulation();
    _initialized = false;
}

void RotationField::Unsubscribe() {
    if (_followsService) {
        _inputService->Disabled().Remove(this, &RotationField::OnDisabled);
        _followsService = false;
    }
    // Touch support stays on once a field has switched it on (only Disable() turns it off), but a
    // field that is gone must not hear finger reports any more.
    if (_initialized) {
        engine::TouchTracking::FingerDown().Remove(this, &RotationField::OnFingerDown);
        _initialized = false;
    }
}

void RotationField::OnFingerDown(const engine::Finger& finger) {
    if (_pressed) {
        return;
    }
    _touchId = finger.CurrentTouch.TouchId;
    _pointerOld = finger.ScreenPosition();
}

void RotationField::OnPointerDown() {
    _pressed = true;
}

void RotationField::OnPointerDown(const engine::PointerEventData&) {
    OnPointerDown();
}

void RotationField::OnPointerUp(const engine::PointerEventData&) {
    OnPointerUp();
}

void RotationField::OnPointerUp() {
    _pressed = false;
}

void RotationField::OnDisabled() {
    _pressed = false;
}

void RotationField::Update() {
    if (!_pressed) {
        _touchDist = {};
    } else if (_touchId >= 0) {
        for (const engine::Touch& touch : engine::TouchTracking::ActiveTouches()) {
            if (touch.TouchId == _touchId) {
                _touchDist = touch.ScreenPosition - _pointerOld;
                _pointerOld = touch.ScreenPosition;
                break;
            }
        }
    }
    _axis = _touchDist * _sensetivity * kTravelScale;
}

}  // namespace game
