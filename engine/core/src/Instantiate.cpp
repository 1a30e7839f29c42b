/*
 * Implements the two Instantiate overloads through one helper, Copy, which picks the target scene,
 * has SceneBuilder build the objects and logs a failure. Callers get null when the build fails.
 */
#include "SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// A null pose means that the caller gave no world position or rotation.
GameObject* Copy(const ObjectTemplate& original, Transform* parent, const SceneBuilder::WorldPose* pose) {
    // A copy goes where its parent lives, which may be the kept scene.
    Scene* scene = parent != nullptr ? parent->GetGameObject().GetScene() : &SceneManager::ActiveScene();
    std::string error;
    GameObject* root = SceneBuilder::InstantiateTemplate(original, *scene, parent, error, pose);
    if (root == nullptr) {
        Debug::LogError("Instantiate of \"" + original.ResourcePath() + "\" failed: " + error);
    }
    return root;
}

}  // namespace

GameObject* Object::Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // The pose lives on this stack frame, so its address is good only for the duration of the Copy
    // call.
    const SceneBuilder::WorldPose pose{position, rotation};
    return Copy(original, parent, &pose);
}

GameObject* Object::Instantiate(const ObjectTemplate& original, Transform* parent) {
    return Copy(original, parent, nullptr);
}

}  // namespace engine
