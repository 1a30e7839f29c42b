#pragma once
// RotationField: the touch-look area laid over the game view on phones. It tracks the finger that
// pressed it and publishes that finger's movement in each frame, scaled, as Axis(), which
// InputService hands out as its look vector.
//
// Entry points:
// - OnPointerDown / OnPointerUp: a pointer goes down or up over the field's rectangle (the UI's pointer
//   events call them: the field is a pointer-down and pointer-up handler).
// - OnFingerDown: any finger lands anywhere; subscribed to TouchTracking::FingerDown by Initialize().
//   Finger reports come from the input update at the start of the frame, before the UI's pointer
//   events, so the finger that presses the field is the one recorded here and further fingers are
//   ignored while it holds.
// - OnDisabled: the input service was disabled; the field lets go.
// - Update(): once a frame, measures the tracked finger's movement and sets Axis().
// Lifecycle: Awake takes the input service (the one given to the constructor, else the one in
// AllServices) and subscribes OnDisabled to its Disabled event; Start calls Initialize(); OnDestroy
// unsubscribes both. The input service must outlive the field.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {
struct Finger;
}

namespace game {

class IInputService;

class RotationField : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    RotationField() = default;
    explicit RotationField(IInputService* inputService) : _inputService(inputService) {}
    ~RotationField() override;

    // The published look value, shared by every field (the last one to update wins); it keeps its
    // value across scenes until a field writes it again.
    static engine::Vector2 Axis() { return _axis; }

    void Reflect(engine::Fields& fields) override;

    float Sensetivity() const { return _sensetivity; }
    void SetSensetivity(float sensetivity) { _sensetivity = sensetivity; }
    // The control path the on-screen control layout asks for (a Vector2 layout); the field never
    // sends values to it.
    const std::string& ControlPath() const { return m_ControlPath; }
    void SetControlPath(std::string path) { m_ControlPath = std::move(path); }

    // Switches on the mouse-as-touch simulation and finger tracking, and follows finger-down reports.
    void Initialize();
    // Undoes Initialize().
    void Disable();

    void OnFingerDown(const engine::Finger& finger);
    void OnPointerDown();
    void OnPointerUp();
    // The UI's pointer events over the field's rectangle (it needs a RectTransform and a raycast
    // target graphic, usually a transparent Image, under a canvas).
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDisabled();
    void Update() override;

    bool IsPressed() const { return _pressed; }
    std::int32_t TrackedTouchId() const { return _touchId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    static inline engine::Vector2 _axis;

    float _sensetivity = 0.1f;
    std::string m_ControlPath;
    engine::Vector2 _touchDist;
    engine::Vector2 _pointerOld;
    std::int32_t _touchId = 0;
    bool _pressed = false;
    IInputService* _inputService = nullptr;
    bool _followsService = false;
    bool _initialized = false;
};

}  // namespace game
