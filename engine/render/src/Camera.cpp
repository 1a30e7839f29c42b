#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::Reflect(Fields& fields) {
    fields.Field("fieldOfView", _fieldOfView);
    fields.Field("nearClip", _nearClip);
    fields.Field("farClip", _farClip);
}

void Camera::Awake() {
    const std::string owner = "Camera on '" + GetGameObject().Name() + "'";
    if (!std::isfinite(_fieldOfView) || _fieldOfView < 1.0f || _fieldOfView > 179.0f) {
        Debug::LogError(owner + ": fieldOfView " + std::to_string(_fieldOfView) +
                        " is outside 1..179 degrees; using 60");
        _fieldOfView = 60.0f;
    }
    if (!std::isfinite(_nearClip) || !std::isfinite(_farClip) || _nearClip <= 0.0f || _farClip <= _nearClip) {
        Debug::LogError(owner + ": nearClip " + std::to_string(_nearClip) + " and farClip " +
                        std::to_string(_farClip) + " need 0 < near < far; using 0.3 and 1000");
        _nearClip = 0.3f;
        _farClip = 1000.0f;
    }
}

PEAKRUN_REGISTER_COMPONENT(Camera);

}  // namespace engine
