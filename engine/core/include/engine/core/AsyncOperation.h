#pragma once
// AsyncOperation: the progress of a scene load started with SceneManager::LoadSceneAsync.

#include <string>

namespace engine {

class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    // The load ended without a scene (missing or malformed file); Error() says why.
    bool HasFailed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    int BuildIndex() const { return _buildIndex; }

private:
    friend class SceneManager;
    int _buildIndex = -1;
    bool _done = false;
    std::string _error;
};

}  // namespace engine
