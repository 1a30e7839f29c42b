/*
 * Boots the engine from the source tree's assets without loading a scene, steps it on request and
 * shuts it down afterwards.
 */
#include "support/EngineFixture.h"

#include "engine/core/Assets.h"

namespace peakrun::testing {

void EngineFixture::SetUp() {
    engine::RuntimeOptions options;
    options.AssetsRoot = SourceAssetsDir();
    options.BuildScenes = {"Scenes/Empty.json"};
    options.LoadFirstScene = false;
    // A failed assertion in SetUp makes the framework skip the test body, so no test steps an
    // engine that did not start.
    ASSERT_TRUE(engine::Runtime::Boot(options));
}

void EngineFixture::TearDown() { engine::Runtime::Shutdown(); }

void EngineFixture::Step(int count, float frameTime) {
    for (int i = 0; i < count; ++i) {
        engine::Runtime::Step(frameTime);
    }
}

std::string SourceAssetsDir() { return std::string(PEAKRUN_SOURCE_DIR) + "/assets"; }

std::string FixturesDir(const std::string& relative) {
    return std::string(PEAKRUN_SOURCE_DIR) + "/tests/" + relative;
}

}  // namespace peakrun::testing
