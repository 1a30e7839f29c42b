/*
 * Boots the engine on the fixture's content folder before each test, shuts it down afterwards, and
 * looks objects up by a linear scan of the active scene.
 */
#include "support/SceneFixture.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace peakrun::testing {

SceneFixture::SceneFixture(std::string fixtures, std::string scene)
    : _fixtures(std::move(fixtures)), _scene(std::move(scene)) {}

void SceneFixture::SetUp() {
    engine::RuntimeOptions options;
    options.AssetsRoot = FixturesDir(_fixtures);
    options.BuildScenes = {_scene};
    // A fatal failure here skips the test body, but GoogleTest still calls TearDown.
    ASSERT_TRUE(engine::Runtime::Boot(options));
}

void SceneFixture::TearDown() { engine::Runtime::Shutdown(); }

engine::GameObject* SceneFixture::FindObject(std::string_view name) {
    for (engine::GameObject* object : engine::SceneManager::ActiveScene().AllGameObjects()) {
        if (object->Name() == name) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace peakrun::testing
