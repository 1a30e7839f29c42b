#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Every camera alive, in creation order, so that the main camera is found without a scan of every
// object in the scenes (the audio listener asks each frame).
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*>* cameras = new std::vector<Camera*>();
    return *cameras;
}

bool IsMainCandidate(const Camera& camera) {
    return !camera.IsDestroying() && camera.IsActiveAndEnabled() && !camera.GetGameObject().IsDestroying() &&
           camera.GetGameObject().CompareTag(Camera::MainCameraTag);
}

bool IsInLoadedScene(const GameObject& object) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (object.GetScene() == scene) {
            return true;
        }
    }
    return false;
}

}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(AllCameras(), this);
}

Camera* Camera::Main() {
    // Nearly always one camera qualifies, and then it is the one the scan below would find; with
    // several, the first in scene order wins, which only the scan knows.
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* camera : AllCameras()) {
        if (IsMainCandidate(*camera)) {
            only = camera;
            if (++candidates > 1) {
                break;
            }
        }
    }
    if (candidates == 0) {
        return nullptr;
    }
    if (candidates == 1 && IsInLoadedScene(only->GetGameObject())) {
        return only;
    }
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
