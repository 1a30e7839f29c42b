/*
 * Turns a resource path into a live object in two steps: load the template, then have the engine
 * create it. The path overloads go through LoadTemplate, which does the logging, so they return
 * null without a second message. The overload that is given a loaded template skips the first
 * step.
 */
#include "Infrastructure/AssetManagement/AssetProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace game {

std::shared_ptr<engine::ObjectTemplate> AssetProvider::LoadTemplate(const std::string& path) {
    std::string error;
    std::shared_ptr<engine::ObjectTemplate> loaded =
        engine::Resources::Load<engine::ObjectTemplate>(path, &error);
    // The loader's own reason is added after the path when there is one; the null then goes back
    // to the caller.
    if (loaded == nullptr) {
        engine::Debug::LogError("AssetProvider: no object template at \"" + path + "\"" +
                                (error.empty() ? std::string() : ": " + error));
    }
    return loaded;
}

engine::GameObject* AssetProvider::Instantiate(const std::string& path) {
    std::shared_ptr<engine::ObjectTemplate> original = LoadTemplate(path);
    return original == nullptr ? nullptr : engine::Object::Instantiate(*original);
}

engine::GameObject* AssetProvider::Instantiate(const engine::ObjectTemplate& original,
                                               engine::Transform* parent) {
    return engine::Object::Instantiate(original, parent);
}

engine::GameObject* AssetProvider::Instantiate(const std::string& path, engine::Vector3 position) {
    return Instantiate(path, position, engine::Quaternion::Identity());
}

engine::GameObject* AssetProvider::Instantiate(const std::string& path, engine::Vector3 position,
                                               engine::Quaternion rotation) {
    // This local share keeps the template alive until the engine has finished creating from it.
    std::shared_ptr<engine::ObjectTemplate> original = LoadTemplate(path);
    return original == nullptr ? nullptr : engine::Object::Instantiate(*original, position, rotation);
}

}  // namespace game
