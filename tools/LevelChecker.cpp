/*
 * Boots the engine on an assets folder, loads one level scene as the game would, and gathers
 * everything wrong with it as a list of faults. LevelChecker::Check finds the scene's build index,
 * uses that to pick the level description, then loads the scene and steps it once. Errors logged
 * on the way become faults, and SceneCheck then compares the live objects with each other and with
 * the description. Faults do not stop the run, so one pass reports as many as it can. The engine
 * and the preferences are process-wide, so each exit after they are opened closes both.
 */
#include "LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "Logic/CharacterControllerEnterTrigger.h"
#include "Logic/CharacterControllerStay.h"
#include "Logic/Cutscene.h"
#include "Logic/FinishBotPosition.h"
#include "Logic/FinishTrigger.h"
#include "Logic/FlyingPlatform.h"
#include "Logic/LevelTransferTrigger.h"
#include "Logic/NPCTriggerEnter.h"
#include "Logic/RotatingPlatform.h"
#include "Logic/SaveTrigger.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

// The largest gap allowed between a save point in the scene and its described position: 0.04 apart
// passes, 0.06 is a fault.
constexpr float kPositionTolerance = 0.05f;
// How far from the navigation mesh the hero start and the bots' finish may lie (the mesh sits a
// little above the ground and keeps clear of edges).
constexpr float kOnMeshDistance = 1.5f;

// The build index of `scene` in the assets' build list, or -1.
int BuildIndexOf(const fs::path& scene, const fs::path& assetsRoot) {
    std::error_code ec;
    // Both sides are made canonical so that different spellings of one file, such as a relative
    // path or one with "..", compare equal.
    const fs::path wanted = fs::weakly_canonical(scene, ec);
    for (int i = 0; i < engine::SceneManager::SceneCountInBuildSettings(); ++i) {
        const fs::path listed = fs::weakly_canonical(assetsRoot / engine::SceneManager::ScenePathByBuildIndex(i), ec);
        if (!ec && listed == wanted) {
            return i;
        }
    }
    return -1;
}

bool IsWalkableLayer(int layer) {
    return layer == engine::LayerMask::NameToLayer("Ground") || layer == engine::LayerMask::NameToLayer("Platform") ||
           layer == engine::LayerMask::NameToLayer("Default");
}

// Whether a solid box of a walkable layer has its top within 0.6 m below `point` (and at most 0.3 m
// above it) under the point.
bool StandsOnGround(Vector3 point, const std::vector<engine::BoxCollider*>& boxes) {
    for (engine::BoxCollider* box : boxes) {
        if (box->IsTrigger() || !IsWalkableLayer(box->GetGameObject().Layer())) {
            continue;
        }
        const engine::Transform& t = box->GetTransform();
        // The footprint is tested in the box's own space, measured from its centre, so a turned or
        // scaled box needs no special case. With a size of (4, 1, 4), half is (2, 0.5, 2), and a
        // local x of 1.5 is over the box while 2.5 is not.
        const Vector3 local = t.InverseTransformPoint(point) - box->Center();
        const Vector3 half = box->Size() * 0.5f;
        if (std::fabs(local.x) > half.x || std::fabs(local.z) > half.z) {
            continue;
        }
        // The spot on the top face under the point, taken back to world space because the limits
        // below are world heights.
        const Vector3 top = t.TransformPoint(box->Center() + Vector3(local.x, half.y, local.z));
        const float drop = point.y - top.y;
        // For a top at y = 2, a point at 2.5 (drop 0.5) or 1.8 (drop -0.2) stands on it; 2.7
        // floats too high and 1.6 is buried too deep. A box that fails does not end the search, as
        // another may lie beneath the same point.
        if (drop > -0.3f && drop < 0.6f) {
            return true;
        }
    }
    return false;
}

bool HasTriggerVolume(const engine::GameObject& object) {
    for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (collider->IsTrigger()) {
            return true;
        }
    }
    return false;
}

bool HasSolidCollider(const engine::GameObject& object) {
    for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (!collider->IsTrigger()) {
            return true;
        }
    }
    return false;
}

std::string Text(Vector3 v) {
    char text[64];
    // %g keeps six significant digits, so three numbers with their punctuation fit in the buffer.
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Runs the checks on the active scene. An instance is meant for a single Run, because the box list
// is appended to and not cleared. The fault list belongs to the caller and must outlive the
// object. The description may be null; checks that need it are then skipped and the rest still
// run.
class SceneCheck {
public:
    SceneCheck(std::shared_ptr<game::LevelStaticData> description, std::vector<LevelFault>& faults)
        : _description(std::move(description)), _faults(faults) {}

    void Run() {
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        _objects = scene.AllGameObjects();
        for (engine::GameObject* object : _objects) {
            for (engine::BoxCollider* box : object->GetComponents<engine::BoxCollider>()) {
                // Collected before any check, since the ground tests for the start and the save
                // points search all boxes.
                _boxes.push_back(box);
            }
        }
        CheckStart();
        CheckSavePoints();
        CheckPieces();
        CheckIds();
        // Last, because it may add an object to the scene. The object list was taken earlier, so
        // the other checks do not see that helper.
        CheckNavigation();
    }

private:
    void Fault(const std::string& object, const std::string& message) { _faults.push_back({object, message}); }

    void CheckStart() {
        if (!_description) {
            return;
        }
        const Vector3 start = _description->InitialHeroPosition.Position;
        if (!StandsOnGround(start, _boxes)) {
            Fault("", "the hero start " + Text(start) + " is not on ground");
        }
    }

    void CheckSavePoints() {
        std::map<int, game::SaveTrigger*> byIndex;
        for (engine::GameObject* object : _objects) {
            for (game::SaveTrigger* save : object->GetComponents<game::SaveTrigger>()) {
                const std::string name = object->Name();
                // emplace keeps the first save point with an index. A second one is reported and
                // still gets the ground and start checks below, but it is absent from the map that
                // the later loops walk.
                if (!byIndex.emplace(save->Index(), save).second) {
                    Fault(name, "save point index " + std::to_string(save->Index()) + " is used twice");
                }
                if (!StandsOnGround(object->GetTransform().Position(), _boxes)) {
                    Fault(name, "the save point at " + Text(object->GetTransform().Position()) + " is not on ground");
                }
                // Fails in both directions: index 0 without the start flag, and any other index
                // with it.
                if ((save->Index() == 0) != save->IsStartSaveTrigger()) {
                    Fault(name, save->Index() == 0 ? "save point 0 must be the level's start save point"
                                                   : "only save point 0 is a start save point");
                }
            }
        }
        int expected = 0;
        for (const auto& [index, save] : byIndex) {
            // The map is sorted by index, so gaps show up in order. For 0, 1, 4, 5 the mismatch at
            // 4 reports a skip from 1 to 4, and expected then moves on from 4, so 5 adds no second
            // fault.
            if (index != expected) {
                Fault(save->GetGameObject().Name(), "save point indexes skip from " + std::to_string(expected - 1) +
                                                         " to " + std::to_string(index));
                expected = index;
            }
            ++expected;
        }
        if (!_description) {
            return;
        }
        const auto& described = _description->SavePoints;
        // Three numbers must agree: distinct indexes in the scene, the description's stated count,
        // and the length of its list. A duplicate index therefore lowers the scene's number as
        // well.
        if (static_cast<int>(byIndex.size()) != _description->SavePointsCount ||
            byIndex.size() != described.size()) {
            Fault("", "the scene has " + std::to_string(byIndex.size()) + " save points, the description counts " +
                          std::to_string(_description->SavePointsCount) + " and lists " +
                          std::to_string(described.size()));
        }
        const Vector3 start = _description->InitialHeroPosition.Position;
        // Below any real distance, so a first save point exactly on the hero start passes.
        float lastDistance = -1.0f;
        for (const auto& [index, save] : byIndex) {
            const Vector3 at = save->GetTransform().Position();
            const std::string name = save->GetGameObject().Name();
            // The index comes from scene data and may be negative or past the end of the list, so
            // it is checked before it is used as a subscript.
            if (index >= 0 && static_cast<std::size_t>(index) < described.size() &&
                (described[static_cast<std::size_t>(index)].Position - at).Magnitude() > kPositionTolerance) {
                Fault(name, "save point " + std::to_string(index) + " stands at " + Text(at) +
                                " but the description puts it at " +
                                Text(described[static_cast<std::size_t>(index)].Position));
            }
            const float distance = (at - start).Magnitude();
            // Course order is judged by straight-line distance from the hero start, which must
            // strictly grow with the index. Distances 0, 30, 20, 25 give one fault, at 20, because
            // the next point is compared with 20 and not with 30.
            if (distance <= lastDistance) {
                Fault(name, "save point " + std::to_string(index) + " comes before the one ahead of it in the course");
            }
            lastDistance = distance;
        }
    }

    void CheckPieces() {
        bool finishLine = false;
        bool botFinish = false;
        for (engine::GameObject* object : _objects) {
            const std::string name = object->Name();
            const bool needsTrigger = object->GetComponent<game::SaveTrigger>() != nullptr ||
                                      object->GetComponent<game::LevelTransferTrigger>() != nullptr ||
                                      object->GetComponent<game::CharacterControllerEnterTrigger>() != nullptr ||
                                      object->GetComponent<game::CharacterControllerStay>() != nullptr ||
                                      object->GetComponent<game::NPCTriggerEnter>() != nullptr;
            if (needsTrigger && !HasTriggerVolume(*object)) {
                Fault(name, "a trigger piece without a trigger volume (a collider with isTrigger)");
            }
            const bool moves = object->GetComponent<game::FlyingPlatform>() != nullptr ||
                               object->GetComponent<game::RotatingPlatform>() != nullptr;
            // Both are looked for on the platform's own object, and a trigger does not count as
            // the solid collider.
            if (moves && (object->GetComponent<engine::Rigidbody>() == nullptr || !HasSolidCollider(*object))) {
                Fault(name, "a moving platform needs a Rigidbody and a solid collider on its object");
            }
            // Gathered over all objects, since one marker anywhere in the scene is enough; the
            // verdict waits until the loop is over.
            finishLine = finishLine || object->GetComponent<game::FinishTrigger>() != nullptr;
            botFinish = botFinish || object->GetComponent<game::FinishBotPosition>() != nullptr;
        }
        if (!finishLine) {
            Fault("", "the level has no finish line (FinishTrigger)");
        }
        if (!botFinish) {
            Fault("", "the level has no bots' finish marker (FinishBotPosition)");
        }
    }

    void CheckIds() {
        // Maps each id to the object that first claimed it. Save points and cutscenes share the
        // map, so an id used by one of each is also a clash.
        std::map<std::string, std::string> owners;
        auto claim = [&](const std::string& id, const engine::GameObject& object, const char* what) {
            if (id.empty()) {
                Fault(object.Name(), std::string(what) + " has no _id");
                return;
            }
            auto [it, fresh] = owners.emplace(id, object.Name());
            if (!fresh) {
                Fault(object.Name(), std::string(what) + " _id \"" + id + "\" is also used by \"" + it->second + "\"");
            }
        };
        for (engine::GameObject* object : _objects) {
            for (game::SaveTrigger* save : object->GetComponents<game::SaveTrigger>()) {
                claim(save->Id(), *object, "the save point");
            }
            for (game::Cutscene* cutscene : object->GetComponents<game::Cutscene>()) {
                // A cutscene that plays on start may go without an id, but one that it does have
                // must still be unique.
                if (!cutscene->PlaysOnStart() || !cutscene->Id().empty()) {
                    claim(cutscene->Id(), *object, "the cutscene");
                }
            }
        }
    }

    // Bots run from around the hero start to the description's bot finish on the level's navigation
    // mesh, links included. A level without a NavMeshSurface is built one here with the defaults, so
    // a course whose finish cannot be walked to is found before bots are ever turned on for it.
    void CheckNavigation() {
        if (!_description) {
            return;
        }
        if (!engine::NavMesh::IsBuilt()) {
            engine::GameObject* surface = engine::GameObject::Create("LevelCheckerNavMeshSurface");
            surface->AddComponent<engine::NavMeshSurface>();
        }
        // Asked again because the surface added above may have found nothing to build from.
        // Without a mesh the queries below would tell nothing, so the check ends here.
        if (!engine::NavMesh::IsBuilt()) {
            Fault("", "the level has no walkable ground for a navigation mesh");
            return;
        }
        const Vector3 start = _description->InitialHeroPosition.Position;
        const Vector3 finish = _description->FinishBotPosition;
        Vector3 onMesh;
        // Only the yes or no matters here. The sampled point is not used afterwards, and the path
        // below is asked for between the original positions.
        if (!engine::NavMesh::SamplePosition(start, kOnMeshDistance, onMesh)) {
            Fault("", "the hero start " + Text(start) + " is not on the navigation mesh (bots set off around it)");
            return;
        }
        if (!engine::NavMesh::SamplePosition(finish, kOnMeshDistance, onMesh)) {
            Fault("", "the bots' finish " + Text(finish) + " is not on the navigation mesh");
            return;
        }
        std::vector<Vector3> corners;
        // On failure the corners may still hold a partial path, whose last corner shows where the
        // way breaks off.
        if (!engine::NavMesh::CalculatePath(start, finish, corners)) {
            std::string reached;
            if (!corners.empty()) {
                // To a tenth of a metre: where to look, not a float's last digits.
                const auto tenth = [](float v) { return std::round(v * 10.0f) / 10.0f + 0.0f; };
                const Vector3 last = corners.back();
                reached = "; the mesh leads no farther than " + Text(Vector3(tenth(last.x), tenth(last.y), tenth(last.z)));
            }
            Fault("", "the bots' finish " + Text(finish) + " cannot be reached from the hero start " + Text(start) +
                          " on the navigation mesh" + reached);
        }
    }

    std::shared_ptr<game::LevelStaticData> _description;
    std::vector<LevelFault>& _faults;
    std::vector<engine::GameObject*> _objects;
    std::vector<engine::BoxCollider*> _boxes;
};

}  // namespace

// Returns false, with error set, only when the check could not be made: no scene file or unusable
// assets. True means the check ran, not that the level is good; the caller must look at faults,
// which is emptied first.
bool LevelChecker::Check(const std::string& scene, const std::string& assetsRoot, std::vector<LevelFault>& faults,
                         std::string& error) {
    faults.clear();
    std::error_code ec;
    if (!fs::is_regular_file(scene, ec)) {
        error = "no scene file " + scene;
        return false;
    }
    engine::PlayerPrefs::OpenInMemory();  // scene components may read preferences when they wake
    engine::RuntimeOptions options;
    options.AssetsRoot = assetsRoot;
    // The scene under check is loaded further down by its own index, once the log capture is in
    // place.
    options.LoadFirstScene = false;
    if (!engine::Runtime::Boot(options)) {
        engine::Runtime::Shutdown();
        engine::PlayerPrefs::Close();
        error = "the assets in " + assetsRoot + " cannot be used (see the lines above)";
        return false;
    }
    const int buildIndex = BuildIndexOf(scene, assetsRoot);
    std::shared_ptr<game::LevelStaticData> description;
    if (buildIndex < 0) {
        faults.push_back({"", "the scene is not in the build list (BuildSettings.json)"});
    } else {
        for (const auto& level : engine::Resources::LoadAll<game::LevelStaticData>("Static Data/Levels")) {
            // Level numbers run one behind build indexes, so the scene at build index 3 needs the
            // description with LevelNumber 2. The loop does not stop at a match, so if several
            // share a number the last one loaded is used.
            if (level->LevelNumber == buildIndex - 1) {
                description = level;
            }
        }
        if (!description) {
            faults.push_back({"", "no level description has LevelNumber " + std::to_string(buildIndex - 1)});
        }
    }
    // Opened before the load so that errors from both loading and the first step are caught. What
    // Boot logged earlier is not included.
    engine::LogCapture log(true);
    bool loaded = false;
    if (buildIndex >= 0) {
        loaded = engine::SceneManager::LoadSceneImmediate(buildIndex);
        if (loaded) {
            engine::Runtime::Step(1.0f / 60.0f);  // components wake and start; their setup faults are logged
        }
    }
    if (buildIndex >= 0 && !loaded) {
        faults.push_back({"", "the scene does not load (see the lines above)"});
    }
    // Read even when the load failed, so its logged errors stand beside the general fault. It
    // comes before SceneCheck, so nothing logged by the checks themselves is counted.
    for (const engine::LogLine& line : log.Lines()) {
        if (line.IsError) {
            faults.push_back({"", "logged while loading: " + line.Text});
        }
    }
    if (loaded) {
        // Must finish before Shutdown, because it works on the live scene's objects through plain
        // pointers.
        SceneCheck(description, faults).Run();
    }
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
    return true;
}

}  // namespace tools
