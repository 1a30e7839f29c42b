/*
 * Holds the process-wide scene state and replaces the active scene with another from the build
 * list. A load goes through SwitchTo, either at once or from the queue that LoadSceneAsync fills
 * and ProcessPendingLoads drains. SwitchTo raises Unloading, empties the old scene, installs an
 * empty new one and builds into it, raising Loaded only on success. The kept scene takes no part
 * in this exchange, so objects moved there outlast a switch.
 */
#include "engine/core/SceneManager.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "Lifecycle.h"
#include "SceneBuilder.h"
#include "TimeState.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<std::string> BuildScenes;
    std::unique_ptr<Scene> Active;
    std::unique_ptr<Scene> Kept;
    std::vector<std::shared_ptr<AsyncOperation>> Pending;
    Event<Scene&> Loaded;
    Event<Scene&> Unloading;
};

SceneState& State() {
    // Built on the first call, so it is ready however early that call comes.
    static SceneState state;
    return state;
}

std::string NameFromPath(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is kept. Only the last extension is
    // cut: "levels/Town.scene.json" gives "Town.scene".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) {
        name.resize(dot);
    }
    return name;
}

// Builds the scene at `buildIndex` and, when it built, makes it the active one.
bool SwitchTo(int buildIndex, std::string& error) {
    SceneState& state = State();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(state.BuildScenes.size())) {
        error = "there is no scene with build index " + std::to_string(buildIndex) + " (the build has " +
                std::to_string(state.BuildScenes.size()) + ")";
        return false;
    }
    const std::string& path = state.BuildScenes[static_cast<std::size_t>(buildIndex)];
    auto started = std::chrono::steady_clock::now();

    // Read only to learn whether the file is readable while the old scene still stands; BuildScene
    // reads it again. A file that reads but does not parse fails later, when the old scene is
    // gone.
    std::string probe;
    if (!Assets::ReadText(path, probe, error)) {
        return false;  // nothing to load: the active scene stays as it is
    }
    // The old scene goes first, so that the new scene's objects never meet the old ones.
    if (state.Active) {
        state.Unloading.Invoke(*state.Active);
        Lifecycle::DestroySceneObjects(*state.Active);
    }
    auto scene = std::make_unique<Scene>(NameFromPath(path), buildIndex, path);
    // When the old scene's destructor runs, ActiveScene already returns the new one. On a first
    // load `previous` is null, and deleting null does nothing.
    Scene* previous = state.Active.release();
    state.Active = std::move(scene);
    delete previous;

    // After a failure here the new scene stays active without the file's objects, and Loaded is
    // not raised.
    if (!SceneBuilder::BuildScene(path, *state.Active, error)) {
        return false;
    }
    Clock().LevelLoadTime = Clock().Time;
    // The time covers unloading as well as building, and is stored before the event so that
    // handlers can read it.
    state.Active->SetLoadMilliseconds(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    state.Loaded.Invoke(*state.Active);
    return true;
}

}  // namespace

bool SceneManager::LoadBuildSettings() {
    std::string text;
    std::string error;
    if (!Assets::ReadText("BuildSettings.json", text, error)) {
        Debug::LogError(error);
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        Debug::LogError("BuildSettings.json: expected {\"scenes\": [\"<scene file>\", ...]}");
        return false;
    }
    // Gathered apart, so that a bad entry leaves the present build list untouched.
    std::vector<std::string> scenes;
    for (const auto& entry : json["scenes"]) {
        if (!entry.is_string()) {
            Debug::LogError("BuildSettings.json: every entry of \"scenes\" must be a scene file path");
            return false;
        }
        scenes.push_back(entry.get<std::string>());
    }
    SetBuildSettings(std::move(scenes));
    return true;
}

void SceneManager::SetBuildSettings(std::vector<std::string> scenePaths) {
    State().BuildScenes = std::move(scenePaths);
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(State().BuildScenes.size()); }

std::string SceneManager::ScenePathByBuildIndex(int buildIndex) {
    const auto& scenes = State().BuildScenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        return {};
    }
    return scenes[static_cast<std::size_t>(buildIndex)];
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    // The index is not checked here; a bad one becomes the operation's error when the queue is
    // processed.
    operation->_buildIndex = buildIndex;
    State().Pending.push_back(operation);
    return operation;
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
    std::string error;
    if (!SwitchTo(buildIndex, error)) {
        Debug::LogError("scene load failed: " + error);
        return false;
    }
    return true;
}

void SceneManager::ProcessPendingLoads() {
    SceneState& state = State();
    while (!state.Pending.empty()) {
        // Taken off the queue before the switch, so a load requested during it joins the end and
        // is handled by this same loop.
        auto operation = state.Pending.front();
        state.Pending.erase(state.Pending.begin());
        std::string error;
        if (!SwitchTo(operation->_buildIndex, error)) {
            Debug::LogError("scene load failed: " + error);
            operation->_error = error;
        }
        // Set after a failure too, so done alone does not mean loaded.
        operation->_done = true;
    }
}

Scene& SceneManager::ActiveScene() {
    SceneState& state = State();
    if (!state.Active) {
        state.Active = std::make_unique<Scene>("Untitled", -1, "");
    }
    return *state.Active;
}

Scene& SceneManager::KeptScene() {
    SceneState& state = State();
    if (!state.Kept) {
        state.Kept = std::make_unique<Scene>("DontDestroyOnLoad", -1, "");
    }
    return *state.Kept;
}

Event<Scene&>& SceneManager::SceneLoaded() { return State().Loaded; }
Event<Scene&>& SceneManager::SceneUnloading() { return State().Unloading; }

void SceneManager::UnloadAll() {
    SceneState& state = State();
    state.Pending.clear();
    if (state.Active) {
        state.Unloading.Invoke(*state.Active);
        Lifecycle::DestroySceneObjects(*state.Active);
    }
    if (state.Kept) {
        state.Unloading.Invoke(*state.Kept);
        Lifecycle::DestroySceneObjects(*state.Kept);
    }
    // Both scenes are emptied before either is freed, so teardown code in the kept scene can still
    // reach the active one.
    state.Active.reset();
    state.Kept.reset();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    // Both getters create a missing scene, so the result has two entries, the active scene first.
    std::vector<Scene*> scenes{&ActiveScene()};
    scenes.push_back(&KeptScene());
    return scenes;
}

}  // namespace engine
