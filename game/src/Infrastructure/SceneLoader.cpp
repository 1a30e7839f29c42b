/*
 * Starts a routine that requests the scene, waits frame by frame until the operation is done, then
 * calls the callback.
 */
#include "Infrastructure/SceneLoader.h"

#include "Infrastructure/Services/ICoroutineRunner.h"
#include "engine/core/SceneManager.h"

namespace game {

SceneLoader::SceneLoader(ICoroutineRunner* coroutineRunner) : _coroutineRunner(coroutineRunner) {}

void SceneLoader::Load(int buildIndex, std::function<void()> onLoaded) {
    _coroutineRunner->StartCoroutine(LoadScene(buildIndex, std::move(onLoaded)));
}

engine::Routine SceneLoader::LoadScene(int buildIndex, std::function<void()> onLoaded) {
    std::shared_ptr<engine::AsyncOperation> waitNextScene = engine::SceneManager::LoadSceneAsync(buildIndex);
    // Stored before the first wait, so LastLoadFailed() can answer from inside onLoaded.
    _lastLoad = waitNextScene;
    while (!waitNextScene->IsDone()) {
        co_await engine::NextFrame();
    }
    // Calling an empty std::function would throw.
    if (onLoaded) {
        onLoaded();
    }
}

}  // namespace game
