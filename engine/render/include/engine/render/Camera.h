#pragma once
// Camera: a view into the scene from its object's pose (looking along +Z, Y up). The main camera is
// the first enabled camera tagged "MainCamera" on an active object; others serve cutscenes.
//
// Fields: "fieldOfView" (vertical, degrees, 1..179, default 60), "nearClip" and "farClip" (metres,
// 0 < near < far; defaults 0.3 and 1000). Bad values are logged at Awake and replaced by the
// defaults. Disabling the component switches the view off. Nothing is drawn yet.

#include "engine/core/Behaviour.h"

namespace engine {

class Camera final : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The main camera, or null when no enabled, active camera carries the tag. Valid for this frame.
    // Cheap: it looks through the cameras alone.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float metres) { _nearClip = metres; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float metres) { _farClip = metres; }

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;

private:
    float _fieldOfView = 60.0f;
    float _nearClip = 0.3f;
    float _farClip = 1000.0f;
};

}  // namespace engine
