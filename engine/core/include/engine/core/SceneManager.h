#pragma once
// SceneManager: the scenes of the build, the active scene and the kept scene.
//
// LoadSceneAsync(buildIndex) replaces the active scene at the end of the current frame: the old
// scene's objects get OnDisable and OnDestroy, the new scene's objects Awake and OnEnable, and the
// operation reports done from the next frame on. Objects in the kept scene survive. A load that fails
// is logged (file, object and field named) and reported by the operation: a missing scene file leaves
// the active scene as it was; a malformed one leaves an empty active scene under the requested index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    // Reads the build list from "<assets>/BuildSettings.json"; returns false (logged) when unreadable.
    static bool LoadBuildSettings();
    // The build list in code, for tests: scene file paths relative to the assets root.
    static void SetBuildSettings(std::vector<std::string> scenePaths);
    static int SceneCountInBuildSettings();
    static std::string ScenePathByBuildIndex(int buildIndex);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads at once, inside this call (used for the first scene at start-up). False when it failed.
    static bool LoadSceneImmediate(int buildIndex);

    static Scene& ActiveScene();
    static Scene& KeptScene();
    // Raised after a scene has replaced the active one (its objects are awake).
    static Event<Scene&>& SceneLoaded();
    // Raised before a scene's objects are destroyed (replaced or unloaded).
    static Event<Scene&>& SceneUnloading();

    // Destroys every scene and object (end of a run, and between tests).
    static void UnloadAll();
    // Every loaded scene, the active one first and the kept one last.
    static std::vector<Scene*> LoadedScenes();

    // Internal: carries out the queued loads (called by the frame loop at the end of the frame).
    static void ProcessPendingLoads();
};

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* object : scene->AllGameObjects()) {
            if (object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy())) {
                continue;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                return object;
            } else if (T* found = object->GetComponent<T>(); found != nullptr && !found->IsDestroying()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> all;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* object : scene->AllGameObjects()) {
            if (object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy())) {
                continue;
            }
            for (T* found : object->GetComponents<T>()) {
                if (!found->IsDestroying()) {
                    all.push_back(found);
                }
            }
        }
    }
    return all;
}

}  // namespace engine
