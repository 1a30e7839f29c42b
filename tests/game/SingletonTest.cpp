// Singleton<T>: where Instance() finds its component, and that it finds a new one after the old one
// is gone.

#include <gtest/gtest.h>

#include "Web/PlayerProgressLoader.h"
#include "Web/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

// A type of its own gives the template a separate instantiation, so what it remembers is not
// shared with the game's singletons.
class SingletonProbe : public Singleton<SingletonProbe> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeOptions options;
        options.AssetsRoot = peakrun::testing::SourceAssetsDir();
        // The same empty scene is listed twice, so loading index 1 is a real scene change that
        // brings in no components of its own.
        options.BuildScenes = {"Scenes/Empty.json", "Scenes/Empty.json"};
        options.LoadFirstScene = false;
        ASSERT_TRUE(engine::Runtime::Boot(options));
    }
    void TearDown() override { engine::Runtime::Shutdown(); }

    // Puts the probe on a new root object. With kept set, the object is marked before the
    // component is added and so survives scene loads.
    static SingletonProbe* Place(const char* name, bool kept) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (kept) {
            engine::Object::DontDestroyOnLoad(object);
        }
        return object->AddComponent<SingletonProbe>();
    }
    static void LoadScene(int buildIndex) {
        auto operation = engine::SceneManager::LoadSceneAsync(buildIndex);
        // A load gets at most three frames. The assertion below returns from this helper only; the
        // calling test records the failure and carries on.
        for (int i = 0; i < 3 && !operation->IsDone(); ++i) {
            engine::Runtime::Step(1.0f / 60.0f);
        }
        ASSERT_TRUE(operation->IsDone());
    }

    engine::LogCapture Log{false};
};

}  // namespace

TEST_F(SingletonTest, NoComponentAnywhereGivesNull) {
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);
}

TEST_F(SingletonTest, ComponentInTheActiveSceneIsFoundAndKeptWhileItSurvivesLoads) {
    SingletonProbe* probe = Place("probe", false);
    EXPECT_EQ(SingletonProbe::Instance(), probe);
    // The second call must give the same answer when the component is already remembered.
    EXPECT_EQ(SingletonProbe::Instance(), probe);

    // The component is passed here, not its object, and that has to carry the probe through the
    // load just the same.
    engine::Object::DontDestroyOnLoad(probe);
    LoadScene(1);
    EXPECT_EQ(SingletonProbe::Instance(), probe);
}

TEST_F(SingletonTest, ComponentAmongKeptObjectsIsFoundActiveOrNot) {
    SingletonProbe* kept = Place("kept", true);
    kept->GetGameObject().SetActive(false);
    EXPECT_EQ(SingletonProbe::Instance(), kept);
}

TEST_F(SingletonTest, AComponentInALoadedSceneComesBeforeKeptOnes) {
    Place("kept", true);
    SingletonProbe* inScene = Place("in scene", false);
    EXPECT_EQ(SingletonProbe::Instance(), inScene);
}

TEST_F(SingletonTest, OfTwoKeptComponentsTheLastRootWins) {
    // Creation order is the point of this test: swapping these two lines would change the expected
    // winner.
    Place("first kept", true);
    SingletonProbe* second = Place("second kept", true);
    EXPECT_EQ(SingletonProbe::Instance(), second);
}

TEST_F(SingletonTest, ANewComponentIsFoundAfterTheRememberedOneIsDestroyed) {
    SingletonProbe* old = Place("level manager", false);
    ASSERT_EQ(SingletonProbe::Instance(), old);

    // No frame runs before the next lookup, so the remembered pointer has to be rejected while
    // destruction is still pending.
    engine::Object::Destroy(old);
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);  // being destroyed already counts as gone
    // The load steps frames and replaces the scene, so the lookup after it runs with the old
    // component really gone.
    LoadScene(1);
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);

    SingletonProbe* replacement = Place("next level manager", false);
    EXPECT_EQ(SingletonProbe::Instance(), replacement);
}

TEST_F(SingletonTest, TheLoaderIsFoundThroughItsOwnInstance) {
    engine::GameObject* object = engine::GameObject::Create("PlayerProgressLoader");
    auto* loader = object->AddComponent<PlayerProgressLoader>();
    EXPECT_EQ(PlayerProgressLoader::Instance(), loader);
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);  // each type has its own lookup
}
