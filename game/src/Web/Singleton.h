#pragma once
// Singleton<T>: the base of scene components of which the game expects exactly one for the whole run
// (the save-store loader, the cutscene manager, the purchase component). T is the deriving component:
//
//     class PlayerProgressLoader : public Singleton<PlayerProgressLoader> { ... };
//
// Instance() finds that component and remembers it. Nothing is ever created: the component must be
// placed in a scene (and mark itself to survive scene loads where it must outlive its scene).
//
// Lookup, under a lock (all callers are on the main thread; the lock only keeps two lookups apart):
// 1. the remembered component, while it lives (one that is being destroyed counts as gone);
// 2. otherwise the first active T in the loaded scenes other than the kept one;
// 3. otherwise every root object of the kept scene (the objects that survive scene loads), in the
//    engine's order, active or not: the last root that carries a T wins.
// The result may be null. The pointer is valid for the current frame; keep a Ref<T> for longer.
//
// A deriving component that overrides OnDestroy calls Singleton<T>::OnDestroy() as well.

#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(_lock);
        if (T* remembered = Alive(_instance.Get())) {
            return remembered;
        }
        _instance = FindInLoadedScenes();
        if (T* found = _instance.Get()) {
            return found;
        }
        for (engine::GameObject* root : engine::SceneManager::KeptScene().RootGameObjects()) {
            if (T* kept = Alive(root->GetComponent<T>()); kept != nullptr && !root->IsDestroying()) {
                _instance = kept;
            }
        }
        return _instance.Get();
    }

protected:
    void OnDestroy() override { isApplicationQuitting = true; }

private:
    static T* Alive(T* component) {
        return component != nullptr && !component->IsDestroying() ? component : nullptr;
    }

    static T* FindInLoadedScenes() {
        engine::Scene* kept = &engine::SceneManager::KeptScene();
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            if (scene == kept) {
                continue;
            }
            for (engine::GameObject* object : scene->AllGameObjects()) {
                if (object->IsDestroying() || !object->ActiveInHierarchy()) {
                    continue;
                }
                if (T* found = Alive(object->GetComponent<T>())) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    // Set when a component of the type is destroyed; nothing reads it.
    static inline bool isApplicationQuitting = false;
};

}  // namespace game
