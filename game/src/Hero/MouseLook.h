#pragma once
// MouseLook: turns its own object from the look input, a simpler look than the camera rig's.
//
// Every frame after all movement (LateUpdate), unless the time scale is 0, with look = Look():
//   MouseY:     pitch = clamp(pitch - look.y x _rotationSpeed, minimumVert, maximumVert); the local
//               Euler angles become (pitch, current local yaw, 0)
//   MouseX:     turns the object about its own up axis by look.x x _rotationSpeed degrees
//   MouseXAndY: the pitch as for MouseY; the local Euler angles become
//               (pitch, current local yaw + look.x x _rotationSpeed, 0)
// _mobileSensetivity is authored but not read. The input service comes from AllServices at Awake
// (not owned); Construct replaces it.

#include "Hero/RotationAxes.h"
#include "engine/core/Behaviour.h"

namespace game {

class IInputService;

class MouseLook : public engine::Behaviour {
public:
    void Construct(IInputService* inputService) { _inputService = inputService; }

    float RotationX() const { return _rotationX; }
    RotationAxes Axes() const { return _axes; }
    void SetAxes(RotationAxes axes) { _axes = axes; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _rotationSpeed = 2.0f;
    float minimumVert = -45.0f;
    float maximumVert = 45.0f;
    RotationAxes _axes = RotationAxes::MouseXAndY;
    float _mobileSensetivity = 10.0f;
    float _rotationX = 0.0f;
    IInputService* _inputService = nullptr;
};

}  // namespace game
