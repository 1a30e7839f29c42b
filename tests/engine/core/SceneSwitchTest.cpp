// Scene switches: deferred to the frame end, old objects destroyed, kept objects untouched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

class SceneProbe : public Behaviour {
protected:
    void Awake() override { g_events.push_back("awake " + GetGameObject().Name()); }
    void OnDestroy() override { g_events.push_back("destroy " + GetGameObject().Name()); }
};
PEAKRUN_REGISTER_COMPONENT(SceneProbe);

class Loader : public Behaviour {
public:
    std::uint64_t DoneFrame = 0;
    int SeenBuildIndex = -99;
    Routine LoadAndWait(int buildIndex) {
        auto operation = SceneManager::LoadSceneAsync(buildIndex);
        while (!operation->IsDone()) {
            co_await NextFrame();
        }
        DoneFrame = Time::FrameCount();
        SeenBuildIndex = SceneManager::ActiveScene().BuildIndex();
    }
};

class SceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        RuntimeOptions options;
        options.AssetsRoot = std::string(PEAKRUN_SOURCE_DIR) + "/tests/engine/core";
        options.BuildScenes = {"scenes/First.json", "scenes/Second.json", "scenes/Broken.json", "scenes/Missing.json"};
        ASSERT_TRUE(Runtime::Boot(options));
    }
    void TearDown() override { Runtime::Shutdown(); }
    LogCapture Log{false};
};

TEST_F(SceneSwitchTest, SwitchHappensAtTheFrameEndDestroysTheOldSceneAndKeepsKeptObjects) {
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    GameObject* keeper = GameObject::Create("keeper");
    auto* loader = keeper->AddComponent<Loader>();
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> firstProbe = &Object::FindObjectOfType<SceneProbe>()->GetGameObject();
    g_events.clear();

    Runtime::Step(1.0f / 60);  // frame 1
    loader->StartCoroutine(loader->LoadAndWait(1));
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 0);  // not yet
    Runtime::Step(1.0f / 60);  // frame 2: the switch at its end
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy FirstChild", "destroy FirstProbe", "awake SecondProbe"}));
    EXPECT_FALSE(firstProbe);
    EXPECT_EQ(loader->DoneFrame, 0u);  // the waiting routine learns of it in a later frame
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(loader->DoneFrame, 3u);
    EXPECT_EQ(loader->SeenBuildIndex, 1);
    EXPECT_EQ(keeper->GetScene(), &SceneManager::KeptScene());
}

TEST_F(SceneSwitchTest, MissingSceneFailsTheLoadAndLeavesTheActiveSceneAlone) {
    auto missing = SceneManager::LoadSceneAsync(3);
    auto outOfRange = SceneManager::LoadSceneAsync(9);
    Runtime::Step(1.0f / 60);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->HasFailed());
    EXPECT_NE(missing->Error().find("scenes/Missing.json"), std::string::npos);
    EXPECT_TRUE(outOfRange->HasFailed());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    EXPECT_EQ(Log.ErrorCount(), 2u);
}

TEST_F(SceneSwitchTest, MalformedSceneFailsWithTheFileObjectAndTypeNamed) {
    auto broken = SceneManager::LoadSceneAsync(2);
    Runtime::Step(1.0f / 60);
    EXPECT_TRUE(broken->HasFailed());
    EXPECT_NE(broken->Error().find("scenes/Broken.json"), std::string::npos) << broken->Error();
    EXPECT_NE(broken->Error().find("bad"), std::string::npos) << broken->Error();
    EXPECT_NE(broken->Error().find("NoSuchComponent"), std::string::npos) << broken->Error();
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 0u);
}

}  // namespace
