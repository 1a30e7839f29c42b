#pragma once
// SceneLoader: loads a scene by build index on a stepped routine and says when it is there.
//
// Load(buildIndex, onLoaded) asks the engine for the scene (it replaces the active scene at the end of
// this frame), then checks once a frame, from the next frame on, whether the load has finished, and
// calls onLoaded when it has, also when it failed (LastLoadFailed() tells). The runner is not owned and
// must outlive the loader's routines (the start-up component runs them; it lives for the whole run).

#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"

namespace game {

class ICoroutineRunner;

class SceneLoader {
public:
    explicit SceneLoader(ICoroutineRunner* coroutineRunner);

    // `onLoaded` may be empty.
    void Load(int buildIndex, std::function<void()> onLoaded = {});

    // The last load ended without its scene (missing or malformed file; the engine logged why).
    bool LastLoadFailed() const { return _lastLoad != nullptr && _lastLoad->HasFailed(); }

private:
    engine::Routine LoadScene(int buildIndex, std::function<void()> onLoaded);

    ICoroutineRunner* _coroutineRunner;
    std::shared_ptr<engine::AsyncOperation> _lastLoad;
};

}  // namespace game
