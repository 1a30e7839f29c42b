// Content loading: scenes, object templates and data assets read from JSON into live objects, with
// every field type, both reference forms, template placements with overrides, Instantiate, shared
// data assets, and bad content failing with one precise error and leaving nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldDump.h"
#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the component types below, which append "awake <object name>" or "enable <object
// name>" as they are called. Two components on one object leave two equal entries. SetUp clears
// it, because it outlives a single test.
std::vector<std::string> g_lifecycle;

enum class Mood { Calm = 0, Cross = 1, Furious = 2 };

// A plain struct, not a component, that is read through its own Reflect. ContentProbe holds it
// both as a single field and as a list element, which gives error paths such as _steps[1].Speed.
struct Tuning {
    float Speed = 0.0f;
    int Count = 0;
    void Reflect(Fields& f) {
        f.Field("Speed", Speed);
        f.Field("Count", Count);
    }
};

// The object that references point at. Its value lets a probe's Awake show whether the target had
// already been filled in, and it logs OnEnable as well as Awake so that a disabled component can
// be told from an enabled one.
class ContentTarget : public Behaviour {
public:
    int Value = 0;
    void Reflect(Fields& f) override { f.Field("_value", Value); }

protected:
    void Awake() override { g_lifecycle.push_back("awake " + GetGameObject().Name()); }
    void OnEnable() override { g_lifecycle.push_back("enable " + GetGameObject().Name()); }
};
// Registration ties the class to the type name that content files use. Without it a scene naming
// ContentTarget would fail with an unknown component type.
PEAKRUN_REGISTER_COMPONENT(ContentTarget);

// Derives from Component rather than Behaviour, so it has no enabled switch. It serves as the
// wrong kind of component in reference tests and as the one that content may not disable.
class ContentPlain : public Component {};
PEAKRUN_REGISTER_COMPONENT(ContentPlain);

// Next lets one asset refer to another, which is how both sharing and a loop back to itself are
// tested. Owner is an object reference, which an asset file is not allowed to set; it is here to
// provoke that error and otherwise stays null.
class ContentSettings : public DataAsset {
public:
    int Level = 0;
    std::string Title;
    std::shared_ptr<ContentSettings> Next;
    Ref<GameObject> Owner;
    void Reflect(Fields& f) override {
        f.Field("Level", Level);
        f.Field("Title", Title);
        f.Field("Next", Next);
        f.Field("Owner", Owner);
    }
};
PEAKRUN_REGISTER_DATA_ASSET(ContentSettings);

// Holds the field kinds that content can set, so that one loaded scene exercises them together.
// The same Reflect serves loading and the field dump, so a field added here needs a line there to
// take part in either.
class ContentProbe : public Behaviour {
public:
    bool Flag = false;
    int Count = 0;
    float Speed = 0.0f;
    std::string Label;
    Vector2 Offset;
    Vector3 Point;
    Quaternion Turn;
    Color Tint;
    // The same type as Tint, but filled from an array of numbers in the file, so that both
    // spellings of a colour are covered.
    Color TintArray;
    Mood Temper = Mood::Calm;
    std::vector<int> Numbers;
    Tuning Tune;
    std::vector<Tuning> Steps;
    Ref<GameObject> Other;
    Ref<Transform> Anchor;
    Ref<ContentTarget> Aim;
    // The same field type as Aim, used for the reference form that must look past another
    // component on the object to find the ContentTarget.
    Ref<ContentTarget> AimByType;
    std::vector<Ref<ContentTarget>> Targets;
    std::shared_ptr<ContentSettings> Settings;

    // What Awake saw: a batch wakes only once every field and reference in it is set.
    int AimValueAtAwake = -1;
    std::string OtherNameAtAwake;

    // These keys are the names in the files and in error messages. A key in a file that is not
    // listed here is refused, as _speeed is in one of the bad scenes.
    void Reflect(Fields& f) override {
        f.Field("_flag", Flag);
        f.Field("_count", Count);
        f.Field("_speed", Speed);
        f.Field("_label", Label);
        f.Field("_offset", Offset);
        f.Field("_point", Point);
        f.Field("_turn", Turn);
        f.Field("_tint", Tint);
        f.Field("_tintArray", TintArray);
        f.Field("_mood", Temper);
        f.Field("_numbers", Numbers);
        f.Field("_tune", Tune);
        f.Field("_steps", Steps);
        f.Field("_other", Other);
        f.Field("_anchor", Anchor);
        f.Field("_aim", Aim);
        f.Field("_aimByType", AimByType);
        f.Field("_targets", Targets);
        f.Field("_settings", Settings);
    }

protected:
    void Awake() override {
        // A null reference is recorded as -1, and a target whose fields are not yet set would give
        // its default of 0. The tests expect 7, 20, 40 or 2, so waking too early shows in either
        // case.
        AimValueAtAwake = Aim ? Aim->Value : -1;
        OtherNameAtAwake = Other ? Other->Name() : "";
        g_lifecycle.push_back("awake " + GetGameObject().Name());
    }
};
PEAKRUN_REGISTER_COMPONENT(ContentProbe);

// For values that pass through rotation or colour arithmetic. Those stored just as they were
// written are compared exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A scene's position in this list is the build index that Load passes on. A new fixture scene has
// to be added here before a test can load it; its place in the list does not matter to Load.
const std::vector<std::string> kScenes = {
    "Scenes/AllFields.json",
    "Scenes/Placement.json",
    "Scenes/Nested.json",
    "Scenes/BadUnknownType.json",
    "Scenes/BadUnknownField.json",
    "Scenes/BadWrongType.json",
    "Scenes/BadVectorArity.json",
    "Scenes/BadMissingRef.json",
    "Scenes/BadRefLacksComponent.json",
    "Scenes/BadRefWrongComponent.json",
    "Scenes/BadMalformed.json",
    "Scenes/BadMissingTemplate.json",
    "Scenes/BadOverrideField.json",
    "Scenes/BadOverrideObject.json",
    "Scenes/BadTemplateLoop.json",
    "Scenes/BadMissingAsset.json",
    "Scenes/BadNestedField.json",
    "Scenes/BadObjectKey.json",
    "Scenes/BadParent.json",
    "Scenes/BadDisablePlain.json",
};

// Boots the engine on the fixture folder with no scene loaded, so each test begins with an empty
// active scene and picks its own content.
class ContentLoadingTest : public ::testing::Test {
protected:
    // The log is cleared before the boot, so entries from an earlier test cannot be mistaken for
    // this one's. If the boot fails, the assert keeps the test body from running.
    void SetUp() override {
        g_lifecycle.clear();
        RuntimeOptions options;
        options.AssetsRoot = peakrun::testing::FixturesDir("engine/core/fixtures");
        options.BuildScenes = kScenes;
        options.LoadFirstScene = false;
        ASSERT_TRUE(Runtime::Boot(options));
    }
    void TearDown() override { Runtime::Shutdown(); }

    // Turns a path into its build index. A path missing from the list records a failure as well as
    // returning false, because false alone would look like the refusal that the bad-content tests
    // expect.
    static bool Load(const std::string& path) {
        for (std::size_t i = 0; i < kScenes.size(); ++i) {
            if (kScenes[i] == path) {
                return SceneManager::LoadSceneImmediate(static_cast<int>(i));
            }
        }
        ADD_FAILURE() << path << " is not in the test build list";
        return false;
    }

    // Every object of that name in the active scene, in creation order.
    static std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        for (GameObject* object : SceneManager::ActiveScene().AllGameObjects()) {
            if (object->Name() == name) {
                found.push_back(object);
            }
        }
        return found;
    }
    // For names that must be unique. Several matches record a failure and give the first one. With
    // no match there is nothing to refer to, so it throws, which ends the test as a failure
    // instead of dereferencing an empty list.
    static GameObject& One(const std::string& name) {
        std::vector<GameObject*> found = Named(name);
        EXPECT_EQ(found.size(), 1u) << name;
        if (found.empty()) {
            throw std::runtime_error("no object named " + name);
        }
        return *found.front();
    }

    LogCapture Log{false};
};

TEST_F(ContentLoadingTest, SceneSetsEveryFieldTypeAndResolvesBothReferenceForms) {
    // The failure message shows the last log line. The check for an empty log is needed because
    // back() on an empty container is undefined.
    ASSERT_TRUE(Load("Scenes/AllFields.json")) << (Log.Lines().empty() ? "" : Log.Lines().back().Text);
    EXPECT_EQ(Log.ErrorCount(), 0u);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "AllFields");

    GameObject& probeObject = One("Probe");
    auto* probe = probeObject.GetComponent<ContentProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->Flag);
    EXPECT_EQ(probe->Count, -4);
    EXPECT_FLOAT_EQ(probe->Speed, 2.5f);
    EXPECT_EQ(probe->Label, "hello");
    EXPECT_FLOAT_EQ(probe->Offset.x, 0.5f);
    EXPECT_FLOAT_EQ(probe->Offset.y, -1.0f);
    EXPECT_EQ(probe->Point, Vector3(1, 2, 3));
    ExpectNear(probe->Turn * Vector3::Forward(), Vector3::Right());  // a yaw of 90 turns +Z into +X
    EXPECT_NEAR(probe->Tint.r, 1.0f, kTolerance);
    // 128 / 255 is about 0.50196, so a channel read as a plain 0.5 would fall outside the
    // tolerance.
    EXPECT_NEAR(probe->Tint.g, 128.0f / 255.0f, kTolerance);
    EXPECT_NEAR(probe->Tint.b, 0.0f, kTolerance);
    EXPECT_NEAR(probe->Tint.a, 1.0f, kTolerance);
    EXPECT_EQ(probe->TintArray, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(probe->Temper, Mood::Furious);
    EXPECT_EQ(probe->Numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_FLOAT_EQ(probe->Tune.Speed, 4.0f);
    EXPECT_EQ(probe->Tune.Count, 5);
    ASSERT_EQ(probe->Steps.size(), 2u);
    EXPECT_FLOAT_EQ(probe->Steps[0].Speed, 1.0f);
    EXPECT_EQ(probe->Steps[1].Count, 9);

    GameObject& target = One("Target");
    GameObject& child = One("Child");
    EXPECT_EQ(probe->Other.Get(), &target);
    // A Transform reference names an object in the same way and resolves to that object's own
    // transform.
    EXPECT_EQ(probe->Anchor.Get(), &child.GetTransform());
    EXPECT_EQ(probe->Aim.Get(), target.GetComponent<ContentTarget>());
    EXPECT_EQ(probe->AimByType.Get(), child.GetComponent<ContentTarget>());  // past the ContentPlain
    ASSERT_EQ(probe->Targets.size(), 3u);
    EXPECT_EQ(probe->Targets[0].Get(), target.GetComponent<ContentTarget>());
    // A null entry keeps its place in the list, so the third reference is still at index 2.
    EXPECT_EQ(probe->Targets[1], nullptr);
    EXPECT_EQ(probe->Targets[2].Get(), child.GetComponent<ContentTarget>());
    ASSERT_NE(probe->Settings, nullptr);
    EXPECT_EQ(probe->Settings->Title, "Easy");
    // This compares pointers, not contents: the scene's field and a direct load must give the same
    // shared object.
    EXPECT_EQ(probe->Settings, Resources::Load<ContentSettings>("Settings/Easy"));

    // Object-level values.
    EXPECT_EQ(probeObject.Layer(), 4);  // "Water"
    EXPECT_EQ(probeObject.Tag(), "Player");
    EXPECT_EQ(probeObject.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    ExpectNear(probeObject.GetTransform().Forward(), Vector3::Right());
    EXPECT_EQ(probeObject.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child.GetTransform().Parent(), &target.GetTransform());
    EXPECT_EQ(target.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(child.GetComponent<ContentTarget>()->Value, 3);

    GameObject& sleeper = One("Sleeper");
    EXPECT_FALSE(sleeper.ActiveSelf());
    EXPECT_EQ(sleeper.Layer(), 5);
    // Fields are set on inactive objects too, even though this one does not wake.
    EXPECT_EQ(sleeper.GetComponent<ContentTarget>()->Value, 1);
    auto* switchedOff = One("SwitchedOff").GetComponent<ContentTarget>();
    EXPECT_FALSE(switchedOff->Enabled());

    // An inactive object does not wake; a disabled Behaviour wakes but is not enabled.
    auto has = [](const std::string& call) {
        return std::find(g_lifecycle.begin(), g_lifecycle.end(), call) != g_lifecycle.end();
    };
    EXPECT_FALSE(has("awake Sleeper"));
    EXPECT_TRUE(has("awake SwitchedOff"));
    EXPECT_FALSE(has("enable SwitchedOff"));
    EXPECT_TRUE(has("enable Target"));
}

TEST_F(ContentLoadingTest, AwakeRunsOnlyAfterEveryFieldAndReferenceOfTheSceneIsSet) {
    ASSERT_TRUE(Load("Scenes/AllFields.json"));
    // The probe is the first object in the file and its target comes later: its Awake still sees
    // the target's own field value through the reference.
    auto* probe = One("Probe").GetComponent<ContentProbe>();
    // The target's own value in the file is 7. Had the probe woken while the scene was still being
    // built, it would have seen 0 or -1.
    EXPECT_EQ(probe->AimValueAtAwake, 7);
    EXPECT_EQ(probe->OtherNameAtAwake, "Target");
    // Parents wake before their children, in file order.
    const std::vector<std::string> awakes = [] {
        std::vector<std::string> only;
        for (const std::string& call : g_lifecycle) {
            if (call.starts_with("awake ")) {
                only.push_back(call);
            }
        }
        return only;
    }();
    EXPECT_EQ(awakes,
              (std::vector<std::string>{"awake Probe", "awake Target", "awake Child", "awake SwitchedOff"}));
}

// One scene that must be refused, with the pieces of text its error has to contain. Matching
// pieces rather than the whole line leaves the remaining wording free to change.
struct BadScene {
    const char* File;
    std::vector<const char*> Fragments;  // each must appear in the one error line
};

// GoogleTest finds this by name when it prints a parameter, so a failing case shows its file
// instead of raw bytes.
void PrintTo(const BadScene& bad, std::ostream* out) {
    *out << bad.File;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BadContentTest : public ContentLoadingTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadContentTest, FailsWithOneErrorNamingFileObjectAndFieldAndCreatesNothing) {
    const BadScene& bad = GetParam();
    // Taken after the boot, so objects the engine itself keeps are in both counts. The comparison
    // at the end then shows that half-built objects were destroyed, not merely left out of the
    // scene.
    const std::size_t liveBefore = Object::LiveCount();

    EXPECT_FALSE(Load(bad.File));

    // Must hold before the next line takes the last log entry, which is expected to be that one
    // error.
    ASSERT_EQ(Log.ErrorCount(), 1u);
    const std::string& line = Log.Lines().back().Text;
    for (const char* fragment : bad.Fragments) {
        EXPECT_NE(line.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << line;
    }
    // The message has to stay on one line even when it carries text from the JSON parser.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 0u);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
    EXPECT_TRUE(g_lifecycle.empty()) << "a failed load must not wake anything";
}

// The first fragment usually holds the path to the fault: file, object id, then component and
// field. A fault in an override names the placed object and then the path inside its template, as
// in hinge/ContentTarget._valeu. A template that includes itself is reported against the
// template's file, together with the scene that placed it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadContentTest,
    ::testing::Values(
        BadScene{
            "Scenes/BadUnknownType.json",
            {"Scenes/BadUnknownType.json: object \"crate\": ", "unknown component type \"NoSuchThing\""}},
        BadScene{"Scenes/BadUnknownField.json",
                 {"Scenes/BadUnknownField.json: object \"runner\": ContentProbe._speeed: unknown field"}},
        BadScene{"Scenes/BadWrongType.json",
                 {"Scenes/BadWrongType.json: object \"runner\": ContentProbe._count: ", "expected an integer",
                  "2.5"}},
        BadScene{"Scenes/BadVectorArity.json",
                 {"Scenes/BadVectorArity.json: object \"runner\": ContentProbe._point: ", "[x, y, z]"}},
        BadScene{"Scenes/BadMissingRef.json",
                 {"Scenes/BadMissingRef.json: object \"runner\": ContentProbe._aim: ", "\"nobody\""}},
        BadScene{"Scenes/BadRefLacksComponent.json",
                 {"Scenes/BadRefLacksComponent.json: object \"runner\": ContentProbe._aim: ",
                  "\"bare\" has no ContentTarget"}},
        BadScene{"Scenes/BadRefWrongComponent.json",
                 {"Scenes/BadRefWrongComponent.json: object \"runner\": ContentProbe._aim: ",
                  "is a ContentPlain, not a ContentTarget"}},
        BadScene{"Scenes/BadMalformed.json", {"Scenes/BadMalformed.json: line 3, column 3: "}},
        BadScene{"Scenes/BadMissingTemplate.json",
                 {"Scenes/BadMissingTemplate.json: object \"gate\": template \"NoSuchTemplate\": ",
                  "Resources/NoSuchTemplate.json"}},
        BadScene{
            "Scenes/BadOverrideField.json",
            {"Scenes/BadOverrideField.json: object \"gate\": hinge/ContentTarget._valeu: unknown field"}},
        BadScene{"Scenes/BadOverrideObject.json",
                 {"Scenes/BadOverrideObject.json: object \"gate\": overrides \"latch/ContentTarget\": ",
                  "no object \"latch\""}},
        BadScene{"Scenes/BadTemplateLoop.json",
                 {"Resources/Loop.json: object \"again\": template \"Loop\" includes itself",
                  "placed as \"loop\" in Scenes/BadTemplateLoop.json"}},
        BadScene{"Scenes/BadMissingAsset.json",
                 {"Scenes/BadMissingAsset.json: object \"runner\": ContentProbe._settings: ",
                  "Resources/Settings/Impossible.json"}},
        BadScene{"Scenes/BadNestedField.json",
                 {"Scenes/BadNestedField.json: object \"runner\": ContentProbe._steps[1].Speed: ",
                  "expected a number"}},
        BadScene{"Scenes/BadObjectKey.json",
                 {"Scenes/BadObjectKey.json: object \"crate\": unknown key \"positon\""}},
        BadScene{"Scenes/BadParent.json",
                 {"Scenes/BadParent.json: object \"crate\": parent: no object \"shelf\""}},
        BadScene{"Scenes/BadDisablePlain.json",
                 {"Scenes/BadDisablePlain.json: object \"crate\": ContentPlain.enabled: "}}),
    [](const ::testing::TestParamInfo<BadScene>& param) {
        // Test names may not contain slashes or dots, so "Scenes/BadParent.json" becomes
        // "BadParent". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        std::string name = param.param.File;
        name = name.substr(name.find('/') + 1);
        return name.substr(0, name.find('.'));
    });

TEST_F(ContentLoadingTest, PlacedTemplatesTakeOverridesAndResolveReferencesInsideTheirOwnCopy) {
    ASSERT_TRUE(Load("Scenes/Placement.json")) << (Log.Lines().empty() ? "" : Log.Lines().back().Text);
    GameObject& sceneHinge = One("SceneHinge");
    GameObject& left = One("Gate");  // the template root's own name
    GameObject& right = One("RightGate");
    std::vector<GameObject*> hinges = Named("Hinge");
    // The scene's own hinge is named SceneHinge, so this finds just the two that came from the
    // template.
    ASSERT_EQ(hinges.size(), 2u);
    // The copies share a name, so they are told apart by parent and not by the order in which they
    // were created. The assert below confirms that the other one belongs to the right gate.
    GameObject& leftHinge =
        hinges[0]->GetTransform().Parent() == &left.GetTransform() ? *hinges[0] : *hinges[1];
    GameObject& rightHinge = &leftHinge == hinges[0] ? *hinges[1] : *hinges[0];
    ASSERT_EQ(rightHinge.GetTransform().Parent(), &right.GetTransform());

    // The placement's position replaces the root's; the root keeps its other values and children.
    ExpectNear(left.GetTransform().Position(), Vector3(-5, 0, 0));
    // The hinge keeps its local offset of (0, 2, 0) and moves along with its root, which was
    // placed at x = -5.
    ExpectNear(leftHinge.GetTransform().Position(), Vector3(-5, 2, 0));
    // "right" is parented under the scene's "hinge" and offset from it.
    EXPECT_EQ(right.GetTransform().Parent(), &sceneHinge.GetTransform());
    ExpectNear(right.GetTransform().LocalPosition(), Vector3(5, 0, 0));

    // Overrides win over the template's values, on the root and on a child; the other copy keeps them.
    EXPECT_EQ(left.GetComponent<ContentTarget>()->Value, 10);
    EXPECT_EQ(leftHinge.GetComponent<ContentTarget>()->Value, 20);
    // 1 and 2 are the template's own values. They show that the left gate's overrides of 10 and 20
    // changed that copy and not the shared template.
    EXPECT_EQ(right.GetComponent<ContentTarget>()->Value, 1);
    EXPECT_EQ(rightHinge.GetComponent<ContentTarget>()->Value, 2);
    EXPECT_EQ(sceneHinge.GetComponent<ContentTarget>()->Value, 99);

    // "#hinge" inside the template means the copy's own hinge, never the scene's "hinge"...
    auto* rightProbe = rightHinge.GetComponent<ContentProbe>();
    EXPECT_EQ(rightProbe->Aim.Get(), rightHinge.GetComponent<ContentTarget>());
    // A reference to the template's root also stays inside the copy, although this root was
    // renamed by its placement.
    EXPECT_EQ(rightProbe->Other.Get(), &right);
    EXPECT_EQ(rightProbe->Anchor.Get(), &right.GetTransform());
    auto* leftProbe = leftHinge.GetComponent<ContentProbe>();
    EXPECT_EQ(leftProbe->Aim.Get(), leftHinge.GetComponent<ContentTarget>());
    // ...while an override is written in the scene, so its "#hinge" is the scene's.
    EXPECT_EQ(leftProbe->Other.Get(), &sceneHinge);

    // The scene reaches into a copy with "<placement id>/<template id>".
    auto* watcher = One("watcher").GetComponent<ContentProbe>();
    EXPECT_EQ(watcher->Aim.Get(), leftHinge.GetComponent<ContentTarget>());
    EXPECT_EQ(watcher->Other.Get(), &right);
    EXPECT_EQ(watcher->AimValueAtAwake, 20);  // overrides are in place before anything wakes
}

// Overrides are applied from the inside out. Fence changes its Gate's hinge to 30, then the scene
// that places Fence changes it again to 40, and the last one written stands. The gate, which the
// scene leaves alone, keeps Fence's 31.
TEST_F(ContentLoadingTest, TemplateInsideATemplateTakesTheOutermostOverrideLast) {
    ASSERT_TRUE(Load("Scenes/Nested.json")) << (Log.Lines().empty() ? "" : Log.Lines().back().Text);
    GameObject& fence = One("Fence");
    GameObject& gate = One("Gate");
    GameObject& hinge = One("Hinge");
    EXPECT_EQ(gate.GetTransform().Parent(), &fence.GetTransform());
    ExpectNear(hinge.GetTransform().Position(), Vector3(1, 2, 0));  // the placement's [1, 0, 0] + [0, 2, 0]

    EXPECT_EQ(gate.GetComponent<ContentTarget>()->Value, 31);   // Fence's override of its Gate
    EXPECT_EQ(hinge.GetComponent<ContentTarget>()->Value, 40);  // the scene's beats Fence's 30
    auto* postProbe = fence.GetComponent<ContentProbe>();
    // A template can reach into one nested within it: the reference on Fence resolves to the hinge
    // of its own Gate.
    EXPECT_EQ(postProbe->Aim.Get(), hinge.GetComponent<ContentTarget>());
    // Seeing 40 and not 30 means that the overrides of both levels were in place before anything
    // woke.
    EXPECT_EQ(postProbe->AimValueAtAwake, 40);
    EXPECT_EQ(hinge.GetComponent<ContentProbe>()->Other.Get(), &gate);
}

TEST_F(ContentLoadingTest, InstantiatePlacesTheCopyAtAWorldPoseUnderAParentAndWakesIt) {
    std::shared_ptr<ObjectTemplate> gate = Resources::Load<ObjectTemplate>("Gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->RootName(), "Gate");
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetPosition({10, 0, 0});
    // The holder is moved and turned so that world and local values differ. Under a parent at the
    // origin the two forms of Instantiate below could not be told apart.
    holder->GetTransform().SetEulerAngles({0, 90, 0});

    // The pose given here is in world space, so the parent must not be added to it: the copy
    // stands at (10, 0, 5) and faces +Z even though its parent is turned by 90 degrees.
    GameObject* first =
        Object::Instantiate(*gate, {10, 0, 5}, Quaternion::Identity(), &holder->GetTransform());
    GameObject* second = Object::Instantiate(*gate, &holder->GetTransform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Log.ErrorCount(), 0u);

    EXPECT_EQ(first->GetTransform().Parent(), &holder->GetTransform());
    ExpectNear(first->GetTransform().Position(), Vector3(10, 0, 5));
    ExpectNear(first->GetTransform().Forward(), Vector3::Forward());
    // Without a pose the root keeps the template's local values, now relative to the parent.
    ExpectNear(second->GetTransform().LocalPosition(), Vector3(0, 0, 7));
    // The holder's yaw of 90 turns the local +Z into +X, so (0, 0, 7) becomes (7, 0, 0), and
    // adding the holder's (10, 0, 0) gives 17.
    ExpectNear(second->GetTransform().Position(), Vector3(17, 0, 0));

    // Each copy's references point into that copy, and it woke before Instantiate returned.
    for (GameObject* copy : {first, second}) {
        GameObject& hinge = copy->GetTransform().GetChild(0)->GetGameObject();
        auto* probe = hinge.GetComponent<ContentProbe>();
        EXPECT_EQ(probe->Other.Get(), copy);
        // 2 is the hinge's value in the template, already in place when the probe woke.
        EXPECT_EQ(probe->AimValueAtAwake, 2);
        EXPECT_EQ(probe->OtherNameAtAwake, "Gate");
    }
    EXPECT_EQ(std::count(g_lifecycle.begin(), g_lifecycle.end(), "awake Hinge"), 4);  // two components each
}

TEST_F(ContentLoadingTest, InstantiateOfATemplateThatIncludesItselfLogsAndCreatesNothing) {
    std::shared_ptr<ObjectTemplate> loop = Resources::Load<ObjectTemplate>("Loop");
    ASSERT_NE(loop, nullptr);  // loading parses only; the loop shows when it is copied
    // Counted after the template is loaded, so the comparison below measures just what the failed
    // copy left behind.
    const std::size_t liveBefore = Object::LiveCount();

    EXPECT_EQ(Object::Instantiate(*loop), nullptr);

    ASSERT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(
        Log.ContainsError("Resources/Loop.json: object \"again\": template \"Loop\" includes itself"));
    EXPECT_EQ(Object::LiveCount(), liveBefore);
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 0u);
}

// Component type names are checked when the template is read, unlike a template that includes
// itself, which comes to light when it is copied.
TEST_F(ContentLoadingTest, TemplateWithAnUnknownComponentTypeFailsAtLoad) {
    std::string error;
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Broken/BadTemplateType", &error), nullptr);
    EXPECT_NE(error.find("Resources/Broken/BadTemplateType.json: object \"root\": unknown component type "
                         "\"NoSuchThing\""),
              std::string::npos)
        << error;
    EXPECT_EQ(Log.ErrorCount(), 0u);  // the caller took the error
}

TEST_F(ContentLoadingTest, DataAssetLoadsOnceAndEveryLoadSharesIt) {
    std::shared_ptr<ContentSettings> easy = Resources::Load<ContentSettings>("Settings/Easy");
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(easy->Level, 1);
    EXPECT_EQ(easy->Title, "Easy");
    EXPECT_EQ(easy->ResourcePath(), "Settings/Easy");
    EXPECT_EQ(easy->Name(), "Easy");
    EXPECT_EQ(Resources::Load<ContentSettings>("Settings/Easy"), easy);

    std::shared_ptr<ContentSettings> hard = Resources::Load<ContentSettings>("Settings/Hard");
    ASSERT_NE(hard, nullptr);
    // The pointers are equal, so a reference from one asset to another goes through the same cache
    // as a direct load.
    EXPECT_EQ(hard->Next, easy);  // an asset field gets the same shared object

    // LoadAll reads the folder's .json files in name order (notes.txt is not one).
    std::vector<std::shared_ptr<ContentSettings>> all = Resources::LoadAll<ContentSettings>("Settings");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], easy);
    EXPECT_EQ(all[1], hard);
    EXPECT_EQ(Resources::ListFolder("Settings"),
              (std::vector<std::string>{"Settings/Easy", "Settings/Hard"}));

    // After UnloadAll a load reads the file again.
    Resources::UnloadAll();
    // The old pointer is still held here, so its object stays alive and its address cannot be
    // reused. Different pointers therefore prove that a new object was made.
    std::shared_ptr<ContentSettings> reloaded = Resources::Load<ContentSettings>("Settings/Easy");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, easy);
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

// Path is the name passed to Resources::Load: relative to the Resources folder and without the
// .json ending, which the expected messages add.
struct BadAsset {
    const char* Path;
    std::vector<const char*> Fragments;
};

void PrintTo(const BadAsset& bad, std::ostream* out) {
    *out << bad.Path;
}

class BadDataAssetTest : public ContentLoadingTest, public ::testing::WithParamInterface<BadAsset> {};

// Checks the two ways an error is delivered. With a string to receive it, the message goes to the
// caller and the log stays empty; without one, it goes to the log.
TEST_P(BadDataAssetTest, GivesNullWithOneErrorLoggedOncePerPath) {
    const BadAsset& bad = GetParam();
    std::string error;
    EXPECT_EQ(Resources::Load<ContentSettings>(bad.Path, &error), nullptr);
    for (const char* fragment : bad.Fragments) {
        EXPECT_NE(error.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << error;
    }
    EXPECT_EQ(Log.ErrorCount(), 0u);  // the caller took the error

    // The first call without a string logs the error, and the second, for the same path, adds
    // nothing. The earlier call that took the error itself must not use up that one log entry.
    EXPECT_EQ(Resources::Load<ContentSettings>(bad.Path), nullptr);
    EXPECT_EQ(Resources::Load<ContentSettings>(bad.Path), nullptr);
    ASSERT_EQ(Log.ErrorCount(), 1u);
    EXPECT_EQ(Log.Lines().back().Text, error);
}

// The paths contain slashes and dots, which test names may not, so the cases are named by
// position, from Case0 on. The last path climbs out of Resources to a scene that does exist, so it
// has to be refused for where it points and not for being missing.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDataAssetTest,
    ::testing::Values(
        BadAsset{"Broken/WithRef", {"Resources/Broken/WithRef.json: ContentSettings.Owner: ", "not allowed"}},
        BadAsset{"Broken/UnknownType",
                 {"Resources/Broken/UnknownType.json: unknown data asset type \"NoSuchSettings\""}},
        BadAsset{"Broken/UnknownField",
                 {"Resources/Broken/UnknownField.json: ContentSettings.Levle: unknown field"}},
        BadAsset{"Broken/SelfLoop", {"Resources/Broken/SelfLoop.json", "refers back to itself"}},
        BadAsset{"Broken/Missing", {"Resources/Broken/Missing.json"}},
        BadAsset{"../Scenes/AllFields", {"inside the assets folder"}}),
    [](const ::testing::TestParamInfo<BadAsset>& param) { return "Case" + std::to_string(param.index); });

TEST_F(ContentLoadingTest, FieldDumpWritesTheContentFormatWithReferencesByName) {
    ASSERT_TRUE(Load("Scenes/AllFields.json"));
    auto* probe = One("Probe").GetComponent<ContentProbe>();
    // Parsing the dump compares values, so spacing and key order do not matter.
    const nlohmann::json dump = nlohmann::json::parse(DumpFieldsJson(*probe));

    EXPECT_EQ(dump["_count"], -4);
    EXPECT_EQ(dump["_speed"], 2.5);
    EXPECT_EQ(dump["_label"], "hello");
    EXPECT_EQ(dump["_point"], nlohmann::json::parse("[1, 2, 3]"));
    EXPECT_EQ(dump["_tintArray"], nlohmann::json::parse("[0.1, 0.2, 0.3, 1]"));  // floats print as written
    EXPECT_EQ(dump["_mood"], 2);
    EXPECT_EQ(dump["_tune"], nlohmann::json::parse(R"({"Speed": 4, "Count": 5})"));
    // The dump names the referenced object by its name, and a component reference such as those in
    // _targets is written as its object too.
    EXPECT_EQ(dump["_other"], "#Target");
    EXPECT_EQ(dump["_anchor"], "#Child");
    EXPECT_EQ(dump["_targets"], nlohmann::json::parse(R"(["#Target", null, "#Child"])"));
    // An asset is written as its resource path, not as its contents.
    EXPECT_EQ(dump["_settings"], "Settings/Easy");
    // The rotation is written as angles in degrees with the yaw in second place. It has been
    // through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(dump["_turn"][1].get<float>(), 90.0f, kTolerance);

    const nlohmann::json settings = nlohmann::json::parse(DumpFieldsJson(*probe->Settings));
    // Comparing the whole object also catches extra or missing keys: unset references must be
    // written as null rather than left out.
    EXPECT_EQ(settings,
              nlohmann::json::parse(R"({"Level": 1, "Title": "Easy", "Next": null, "Owner": null})"));
}

TEST_F(ContentLoadingTest, DefaultAssetsRootComesFromTheEnvironmentElseBesideTheExecutable) {
    // The last argument makes setenv replace a value already present in the environment. The
    // variable belongs to the whole process, so it is removed again below, both to reach the
    // fallback and to keep it from later tests.
    ASSERT_EQ(setenv("PEAKRUN_ASSETS", "/opt/peakrun/assets", 1), 0);
    EXPECT_EQ(Assets::FindDefaultRoot(nullptr), "/opt/peakrun/assets");
    ASSERT_EQ(unsetenv("PEAKRUN_ASSETS"), 0);
    // The test binary lives a few folders below the repository, whose assets folder is found.
    EXPECT_EQ(std::filesystem::weakly_canonical(Assets::FindDefaultRoot(nullptr)),
              std::filesystem::weakly_canonical(peakrun::testing::SourceAssetsDir()));
}

TEST_F(ContentLoadingTest, TypeRegistryKeepsTheFirstOfTwoRegistrationsUnderOneName) {
    // Registered by hand below, under a name that ContentTarget's registration has already taken.
    struct Impostor : Component {};
    EXPECT_FALSE(TypeRegistry::RegisterComponent(
        "ContentTarget", typeid(Impostor),
        []() -> std::unique_ptr<Component> { return std::make_unique<Impostor>(); }));
    EXPECT_EQ(Log.ErrorCount(), 1u);
    std::unique_ptr<Component> made = TypeRegistry::CreateComponent("ContentTarget");
    // Creating by name must still give the first type. The refused call may not replace the
    // factory, nor give Impostor a name of its own.
    EXPECT_NE(dynamic_cast<ContentTarget*>(made.get()), nullptr);
    EXPECT_EQ(TypeRegistry::NameOf(typeid(ContentTarget)), "ContentTarget");
    EXPECT_EQ(TypeRegistry::NameOf(typeid(Impostor)), "");
}

}  // namespace
