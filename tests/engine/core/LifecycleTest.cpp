// The component lifecycle and the deferred destroy, as a game sees them across frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Checks the order in which component hooks run, from creation through whole frames to
// destruction, and that destroyed objects live on until the frame ends. Recorder components append
// each hook call to this shared list, the fixture empties it before each test, and the tests step
// the engine and compare the list with the expected calls. Tests about a later phase first step
// once and clear the list, so that the creation calls don't clutter the result. Refs held across
// the steps show when an object is really gone.
std::vector<std::string> g_calls;

// Records every lifecycle call as "<object>.<Method>".
class Recorder : public Behaviour {
public:
    // Runs after the Update call has been noted. The lambdas given here capture test locals by
    // reference, so those locals must outlive every Step that can reach them.
    std::function<void(Recorder&)> OnUpdateDo;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (OnUpdateDo) {
            OnUpdateDo(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The name is read at the time of the call, so even OnDestroy relies on the owning object
    // still being readable.
    void Note(const char* what) { g_calls.push_back(GetGameObject().Name() + "." + what); }
};

class LifecycleTest : public peakrun::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is global and still holds the previous test's calls. Clearing after the base
        // set-up also drops whatever that might have recorded.
        g_calls.clear();
    }
    // Only the calls of one kind, to keep the expectations short.
    static std::vector<std::string> Without(std::initializer_list<std::string> noisy) {
        std::vector<std::string> kept;
        for (const auto& call : g_calls) {
            bool drop = false;
            for (const auto& n : noisy) {
                // The dot makes the match cover the whole method name: "Update" drops "a.Update"
                // but keeps "a.FixedUpdate" and "a.LateUpdate".
                drop = drop || call.ends_with("." + n);
            }
            if (!drop) {
                kept.push_back(call);
            }
        }
        return kept;
    }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    // A frame of 0.02 s is long enough for one FixedUpdate, which runs between Start and Update.
    // Tests that step by 0.01 s avoid it in their first frame.
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyIsDeferredToFrameEnd) {
    GameObject* spawner = GameObject::Create("spawner");
    Ref<GameObject> child;
    int frames = 0;
    spawner->AddComponent<Recorder>()->OnUpdateDo = [&](Recorder& self) {
        // Limits the spawn and the destroy to the first Update; the assertions inside belong to
        // that frame alone.
        if (frames++ == 0) {
            GameObject* b = GameObject::Create("b");
            b->AddComponent<Recorder>();
            child = b;
            Object::Destroy(&self.GetGameObject());
            EXPECT_TRUE(self.GetGameObject().IsDestroying());
            EXPECT_TRUE(child);  // not yet gone
        }
    };
    Step(1, 0.01f);  // no fixed step in this frame
    // b wakes in the middle of the spawner's Update but gets no Start, Update or LateUpdate in
    // this frame; all three come in the next one. The spawner still gets its LateUpdate before
    // OnDisable and OnDestroy.
    EXPECT_EQ(Without({"FixedUpdate"}),
              (Calls{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update", "b.Awake",
                     "b.OnEnable", "spawner.LateUpdate", "spawner.OnDisable",
                     "spawner.OnDestroy"}));
    g_calls.clear();
    Step(1, 0.01f);
    EXPECT_EQ(Without({"FixedUpdate"}), (Calls{"b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotAwakeAgain) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    child->AddComponent<Recorder>();
    // Lets the child start before the list is cleared, so a second Awake or Start after
    // reactivation would stand out.
    Step();
    g_calls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Switching the parent off leaves the child's own flag set, which is why the child comes back
    // by itself when the parent does.
    EXPECT_TRUE(child->ActiveSelf());
    Step();
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Without({"FixedUpdate", "LateUpdate"}), (Calls{"child.OnDisable", "child.OnEnable", "child.Update"}));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectWakesOnFirstActivation) {
    GameObject* sleeper = GameObject::Create("sleeper");
    // Must come before AddComponent: on an active object the component would wake as soon as it is
    // added.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(g_calls.empty());
    sleeper->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"sleeper.Awake", "sleeper.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherStartsNorUpdatesUntilEnabled) {
    GameObject* object = GameObject::Create("o");
    auto* recorder = object->AddComponent<Recorder>();
    // The component was added enabled, so Awake and OnEnable have already run. That is why the
    // expected list has OnEnable, OnDisable and OnEnable again before the one Start.
    recorder->SetEnabled(false);
    Step(2);
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(Without({"FixedUpdate", "LateUpdate"}),
              (Calls{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable", "o.Start", "o.Update"}));
}

// Overrides Update alone; the other hooks are the base's, which the update list learns to pass over.
class UpdateCounter : public Behaviour {
public:
    int Updates = 0;

protected:
    void Update() override { ++Updates; }
};

// Overrides no hook at all, so it gives the update list a component to pass over in front of each
// working one.
class Idle : public Behaviour {};

// The list passes over the hooks a component leaves alone, and that must stick to the component as
// others leave the list, and come back when it rejoins: every counter counts every frame it is on.
TEST_F(LifecycleTest, HooksLeftAloneAreSkippedWithoutLosingTheOnesThatAreOverridden) {
    std::vector<GameObject*> objects;
    std::vector<UpdateCounter*> counters;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        objects.back()->AddComponent<Idle>();
        // These raw pointers don't follow a destroy: counters[1] goes with objects[1], so the
        // checks at the end leave index 1 out.
        counters.push_back(objects.back()->AddComponent<UpdateCounter>());
        objects.back()->AddComponent<Recorder>();
    }
    Step(3);
    Object::Destroy(objects[1]);
    // Takes one component out and leaves its neighbours on the same object, so counter 3 must go
    // on counting.
    Object::Destroy(objects[3]->GetComponent<Idle>());
    Step();
    counters[4]->SetEnabled(false);
    Step(2);
    counters[4]->SetEnabled(true);
    Step(3);
    // The steps add up to 3 + 1 + 2 + 3 = 9 frames. Counter 4 sat out the 2 in the middle and ends
    // at 7.
    for (int i : {0, 2, 3, 5}) {
        EXPECT_EQ(counters[static_cast<std::size_t>(i)]->Updates, 9) << i;
    }
    EXPECT_EQ(counters[4]->Updates, 7);
    // o5 was created last, so objects and components ahead of it have left the list; its Recorder
    // must still have missed no frame.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "o5.LateUpdate"), 9);
}

TEST_F(LifecycleTest, DestroyDuringUpdateOfAnotherObjectStillLetsItFinishTheFrame) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> target = b;
    // The lambda runs in the second frame too. By then b is gone, the Ref reads null and Destroy
    // is handed a null pointer, which must add no calls.
    a->AddComponent<Recorder>()->OnUpdateDo = [&](Recorder&) { Object::Destroy(target.Get()); };
    b->AddComponent<Recorder>();
    Step(1, 0.01f);
    // b still updates in the frame it was destroyed in (the destroy waits for the frame end).
    EXPECT_EQ(Without({"Awake", "OnEnable", "Start", "LateUpdate"}),
              (Calls{"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy"}));
    g_calls.clear();
    Step(1, 0.01f);
    EXPECT_EQ(Without({"FixedUpdate", "LateUpdate"}), (Calls{"a.Update"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenFirstAndAComponentAlone) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    GameObject* other = GameObject::Create("other");
    auto* lone = other->AddComponent<Recorder>();
    Step();
    g_calls.clear();

    Object::Destroy(parent);
    Object::Destroy(lone);
    Step(1, 0.01f);
    // The order follows the two Destroy calls, and within the first one the child goes completely
    // before its parent.
    EXPECT_EQ(Without({"FixedUpdate", "Update", "LateUpdate"}),
              (Calls{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy",
                     "other.OnDisable", "other.OnDestroy"}));
    // Only other is left: the parent took its child along, while destroying lone removed a
    // component and not its object.
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 1u);
    EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, StaleRefReadsNullAfterDestroyAndAfterItsSlotIsReused) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> ref = first;
    // Components are tracked by handles of their own, so this one must go stale along with the
    // object.
    Ref<Transform> transformRef = &first->GetTransform();
    EXPECT_EQ(ref.Get(), first);
    Object::Destroy(first);
    EXPECT_TRUE(ref);  // deferred
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(transformRef);

    // New objects take the freed slots; the old handle must not see them.
    std::vector<GameObject*> fresh;
    // Creates several objects because the test doesn't assume which of them gets the freed slot.
    for (int i = 0; i < 4; ++i) {
        fresh.push_back(GameObject::Create("fresh"));
    }
    bool reused = false;
    for (GameObject* f : fresh) {
        // Compares the slot index alone. An equal index with a Ref that still reads null shows
        // that the handle tells the old occupant from the new.
        reused = reused || f->GetHandle().Index == ref.GetHandle().Index;
    }
    EXPECT_TRUE(reused);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transformRef);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* object = GameObject::Create("o");
    Ref<GameObject> ref = object;
    // The checks fall 0.1 s before and 0.02 s after the delay, far enough away that summed float
    // rounding can't tip either one.
    Object::Destroy(object, 0.5f);
    Step(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    Step(6, 0.02f);   // 0.52 s
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, KeptObjectsSurviveInTheKeptSceneAndFindObjectOfTypeSeesThem) {
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("keptChild");
    child->GetTransform().SetParent(&kept->GetTransform());
    Object::DontDestroyOnLoad(child);  // moves the whole hierarchy
    EXPECT_EQ(kept->GetScene(), &SceneManager::KeptScene());
    EXPECT_EQ(child->GetScene(), &SceneManager::KeptScene());
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 0u);
    // The active scene is empty by now, so finding the component proves that the search covers the
    // kept scene.
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), kept->GetComponent<Recorder>());
}

}  // namespace
