#pragma once
// IAssetProvider: creates objects from stored templates. Every creation goes into the active scene and
// wakes the new objects (Awake, OnEnable) before it returns. A path with no template behind it is a
// setup fault: it is logged (the path named) and null comes back.

#include <string>

#include "Infrastructure/Services/IService.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace game {

class IAssetProvider : public IService {
public:
    // Loads the template under `path` and creates it where the template itself is placed.
    virtual engine::GameObject* Instantiate(const std::string& path) = 0;
    // Creates a loaded template where it is placed, under `parent` when given.
    virtual engine::GameObject* Instantiate(const engine::ObjectTemplate& original,
                                            engine::Transform* parent = nullptr) = 0;
    // Loads and creates at `position` with no rotation.
    virtual engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position) = 0;
    virtual engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position,
                                            engine::Quaternion rotation) = 0;

    // Creates a loaded template whose root carries a T under `parent` and returns that T (null when the
    // root has none).
    template <class T>
    T* Instantiate(const engine::ObjectTemplate& original, engine::Transform* parent) {
        engine::GameObject* created = Instantiate(original, parent);
        return created == nullptr ? nullptr : created->GetComponent<T>();
    }
};

}  // namespace game
