/*
 * Keeps a scene's objects in one flat owning list, hands out raw pointers to them, and moves a
 * whole hierarchy from one scene's list to another's. Parent links live in the transforms, not in
 * the list, so roots are found by testing for a null parent. DontDestroyOnLoad builds on the move:
 * it climbs from the object it is given to the top of its hierarchy and hands that to the kept
 * scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, std::string path)
    : _name(std::move(name)), _buildIndex(buildIndex), _path(std::move(path)) {}

// Objects are deleted by Lifecycle::DestroySceneObjects before a scene goes; whatever is left here
// (a run torn down without a frame end) is deleted children first, so no parent outlives a pointer.
Scene::~Scene() {
    while (!_objects.empty()) {
        _objects.pop_back();
    }
}

std::vector<GameObject*> Scene::RootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->GetTransform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

std::vector<GameObject*> Scene::AllGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(_objects.size());
    for (const auto& object : _objects) {
        all.push_back(object.get());
    }
    return all;
}

void Scene::MoveHierarchy(GameObject& root, Scene& target) {
    Scene& source = *root._scene;
    if (&source == &target) {
        return;
    }
    std::unordered_set<const GameObject*> moving;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        moving.insert(object);
        for (Transform* child : object->GetTransform().Children()) {
            stack.push_back(&child->GetGameObject());
        }
    }
    // The partition keeps order on both sides: if B and D move out of A, B, C, D, the list becomes
    // A, C, B, D and `split` points at B. The loop below must set _scene before it moves the
    // pointer, which is null afterwards.
    auto split = std::stable_partition(source._objects.begin(), source._objects.end(),
                                       [&](const auto& o) { return moving.count(o.get()) == 0; });
    for (auto it = split; it != source._objects.end(); ++it) {
        (*it)->_scene = &target;
        target._objects.push_back(std::move(*it));
    }
    source._objects.erase(split, source._objects.end());
}

void Object::DontDestroyOnLoad(Object* object) {
    // A component stands for the object it sits on. Null gives null from both casts, so it moves
    // nothing.
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            gameObject = &component->GetGameObject();
        }
    }
    if (gameObject == nullptr) {
        return;
    }
    GameObject& root = gameObject->GetTransform().Root().GetGameObject();
    Scene::MoveHierarchy(root, SceneManager::KeptScene());
}

}  // namespace engine
