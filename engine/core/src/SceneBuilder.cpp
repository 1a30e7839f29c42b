/*
 * Builds live objects from parsed definitions by way of a Batch, which lives for one build and
 * records what it has made. CreateObjects walks the definitions and is entered again through
 * CreateEntry and PlaceTemplate for nested templates, giving each copy its own Unit with an id
 * prefix. ReadFields then works through the component and override lists gathered on the way, and
 * UnitRefs looks names up in the shared _byId map. The two calls must come in that order, with
 * waking last. A false return from either leaves half-made objects in the scene until Discard is
 * called.
 */
#include "SceneBuilder.h"
#include "Quoted.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "ContentParser.h"
#include "JsonFieldReader.h"
#include "Lifecycle.h"
#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

std::string ObjectPrefix(const std::string& file, const std::string& id) {
    return file + ": object " + Quoted(id) + ": ";
}

// "childId/ComponentType" -> {"childId", "ComponentType"}; a bare "ComponentType" has no child part.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view key) {
    // Both views point into the text of `key`, so they last only as long as it does. Splitting at
    // the last slash lets ids of nested copies contain slashes: "gate/hinge/Transform" gives
    // "gate/hinge" and "Transform".
    const std::size_t slash = key.rfind('/');
    if (slash == std::string_view::npos) {
        return {{}, key};
    }
    return {key.substr(0, slash), key.substr(slash + 1)};
}

// Returns the first match, so when an object carries two components of one type, only the earlier
// one can be named by a reference or an override key. Null means there is no such component, and
// the callers turn that into an error message.
Component* FindComponentByTypeName(GameObject& object, std::string_view typeName) {
    if (typeName == "Transform") {
        return &object.GetTransform();
    }
    for (const auto& component : object.Components()) {
        if (component->TypeName() == typeName) {
            return component.get();
        }
    }
    return nullptr;
}

// Accepts Transform without asking the registry, in step with the special case in
// FindComponentByTypeName.
bool IsComponentTypeName(std::string_view typeName) {
    return typeName == "Transform" || TypeRegistry::HasComponent(typeName);
}

}  // namespace

// One build: the objects made so far, their ids, and what is left to read.
class SceneBuilder::Batch {
public:
    explicit Batch(Scene& scene) : _scene(scene) {}

    // The objects of one file: the scene's, or one placed copy of a template.
    struct Unit {
        std::string File;                        // for messages, relative to the assets root
        std::string Prefix;                      // "" for the file being built; "<placement id>/" for a copy
        const Unit* Outer = nullptr;             // where references look next
        std::vector<std::string> TemplateChain;  // the templates being copied around this one
        // 0 for the file being built and one more for each level of copying; ReadFields sorts the
        // overrides by it.
        int Depth = 0;
        std::string PlacedAs;                                // the placement's id in Outer's file, for a copy
        // Serves parent links only; references and overrides go through the batch's _byId.
        std::unordered_map<std::string, GameObject*> Local;  // by the ids as written in File
    };

    // The returned reference stays good for the life of the batch, because a deque does not move
    // its elements when it grows at the end. `outer` must be a unit of the same batch, or null for
    // the outermost file.
    Unit& AddUnit(std::string file, std::string prefix, const Unit* outer, std::vector<std::string> chain,
                  std::string placedAs = {}) {
        Unit& unit = _units.emplace_back();
        unit.File = std::move(file);
        unit.Prefix = std::move(prefix);
        unit.Outer = outer;
        unit.TemplateChain = std::move(chain);
        unit.Depth = outer != nullptr ? outer->Depth + 1 : 0;
        unit.PlacedAs = std::move(placedAs);
        return unit;
    }

    // For a fault inside a template's copy: which placement made the copy, so that the line names the
    // scene file too.
    static std::string PlacedBy(const Unit& unit) {
        if (unit.Outer == nullptr) {
            return {};
        }
        return " (in the copy placed as " + Quoted(unit.PlacedAs) + " in " + unit.Outer->File + ")";
    }

    // Pass 1 for `defs`; when `placement` is given, `defs` is a template copied by that entry and the
    // entry's own values go onto the template's root. Returns the objects, parallel to `defs`.
    bool CreateObjects(const std::vector<ObjectDef>& defs, Unit& unit, std::size_t rootIndex,
                       const ObjectDef* placement, std::vector<GameObject*>& objects, std::string& error) {
        // After a false return this list is only partly filled, but what was created is already in
        // _created, so the caller can still discard it. `rootIndex` matters only when there is a
        // placement.
        objects.assign(defs.size(), nullptr);
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const ObjectDef& def = defs[i];
            GameObject* object = CreateEntry(def, unit, error);
            if (object == nullptr) {
                return false;
            }
            // If this root is itself a nested placement, that entry's values are already on the
            // object, so the outer entry comes last and wins.
            if (placement != nullptr && i == rootIndex) {
                ApplyPlacement(*object, *placement);
            }
            objects[i] = object;
            unit.Local[def.Id] = object;
            // A copied root ends up under two full ids. For a placement "gate" whose template
            // calls its root "body", the inner call stores "gate/body" and the outer call then
            // stores "gate" for the same object.
            _byId[unit.Prefix + def.Id] = object;
        }
        // The parser has checked that every parent exists and that no chain loops.
        for (std::size_t i = 0; i < defs.size(); ++i) {
            // Linking needs a second loop because a child may be listed before its parent. For a
            // placement, objects[i] is the root of the copy, so the entry's parent is set on that
            // root.
            if (!defs[i].ParentId.empty()) {
                objects[i]->GetTransform().SetParent(&unit.Local.at(defs[i].ParentId)->GetTransform(), false);
            }
        }
        return true;
    }

    // Pass 2: fields first, then overrides from the innermost copy outwards, so that a scene's override
    // wins over a template's override of a template inside it.
    bool ReadFields(std::string& error) {
        for (const BuiltComponent& built : _components) {
            // Names are looked up from the file that wrote the component, so a template's own ids
            // work wherever it is placed.
            UnitRefs refs(*this, *built.Owner);
            if (!JsonFieldReader::Read(*built.Target, built.Def->Type, built.Def->Fields,
                                       ObjectPrefix(built.Owner->File, *built.ObjectId), &refs, error)) {
                error += PlacedBy(*built.Owner);
                return false;
            }
        }
        // If the scene (depth 0) places Gate and Gate places Hinge, the copies have depths 1 and
        // 2. Gate's overrides on Hinge run first and the scene's overrides on Gate second, so a
        // field set by both keeps the scene's value. The stable sort keeps the queued order among
        // copies of equal depth.
        std::stable_sort(_overrides.begin(), _overrides.end(),
                         [](const PendingOverrides& a, const PendingOverrides& b) {
                             return a.Instance->Depth > b.Instance->Depth;
                         });
        for (const PendingOverrides& pending : _overrides) {
            if (!ApplyOverrides(pending, error)) {
                return false;
            }
        }
        return true;
    }

    // The new objects without a parent in the batch, in creation order.
    std::vector<GameObject*> Roots() const {
        // Gives the right answer only after CreateObjects has linked the parents.
        std::vector<GameObject*> roots;
        for (GameObject* object : _created) {
            if (object->GetTransform().Parent() == nullptr) {
                roots.push_back(object);
            }
        }
        return roots;
    }

    // Ends the use of the batch: _byId and _components still hold pointers to the deleted objects,
    // so neither pass may run again.
    void Discard() {
        SceneBuilder::DiscardObjects(_scene, _created);
        _created.clear();
    }

private:
    // The pointers lead into the parsed definitions and into _units, so the definitions must stay
    // alive and unmoved until ReadFields has run.
    struct BuiltComponent {
        Component* Target;
        const ComponentDef* Def;
        const Unit* Owner;
        const std::string* ObjectId;
    };
    // Outer is the unit that wrote the overrides, used for its ids and in messages; Instance is
    // the copy they change, used for its prefix and depth.
    struct PendingOverrides {
        const ObjectDef* Entry;  // the placement, in Outer's file
        const Unit* Outer;
        const Unit* Instance;
        GameObject* Root;
    };

    // References written in `unit`'s file: its own ids first, then the files around it.
    class UnitRefs final : public RefResolver {
    public:
        UnitRefs(Batch& batch, const Unit& unit) : _batch(batch), _unit(unit) {}

        // Tries the whole target as an object id first and only then splits off a component type.
        // "gate/hinge" is found as an object at once; "gate/hinge/Transform" is not, so it becomes
        // object "gate/hinge" and type "Transform". An object id therefore wins where both
        // readings are possible. On failure the result is null and `reason` is set.
        Object* Resolve(std::string_view target, const RefFieldType& type, std::string& reason) override {
            const std::string wanted = JsonFieldReader::TargetTypeName(type);
            if (GameObject* object = Find(target)) {
                if (Object* picked = type.PickOn(*object)) {
                    return picked;
                }
                reason = "object " + Quoted(target) + " has no " + wanted;
                return nullptr;
            }
            auto [id, typeName] = SplitLast(target);
            GameObject* object = id.empty() ? nullptr : Find(id);
            if (object == nullptr) {
                reason = "no object with id " + Quoted(target);
                return nullptr;
            }
            Component* component = FindComponentByTypeName(*object, typeName);
            if (component == nullptr) {
                reason = "object " + Quoted(id) + " has no " + std::string(typeName) + " component";
                return nullptr;
            }
            // The component was picked by its written name alone, so it still has to be tested
            // against the type the field wants.
            if (!type.Accepts(component)) {
                reason =
                    "\"#" + std::string(target) + "\" is a " + std::string(typeName) + ", not a " + wanted;
                return nullptr;
            }
            return component;
        }

    private:
        // Walks from the inner file outwards, so an inner id hides an equal outer one. From a copy
        // with prefix "gate/", the id "hinge" is tried as "gate/hinge" and then as plain "hinge".
        GameObject* Find(std::string_view id) const {
            for (const Unit* unit = &_unit; unit != nullptr; unit = unit->Outer) {
                auto it = _batch._byId.find(unit->Prefix + std::string(id));
                if (it != _batch._byId.end()) {
                    return it->second;
                }
            }
            return nullptr;
        }

        Batch& _batch;
        const Unit& _unit;
    };

    GameObject* CreateEntry(const ObjectDef& def, Unit& unit, std::string& error) {
        if (def.IsPlacement) {
            return PlaceTemplate(def, unit, error);
        }
        GameObject* object = GameObject::Create(def.Name, &_scene);
        // Recorded before any step that can fail, so that Discard also removes an object whose
        // components could not all be attached.
        _created.push_back(object);
        object->SetActiveSilently(def.Active);
        object->SetLayer(def.Layer);
        object->SetTag(def.Tag);
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(def.Position);
        transform.SetLocalEulerAngles(def.Rotation);
        transform.SetLocalScale(def.Scale);
        for (const ComponentDef& componentDef : def.Components) {
            std::unique_ptr<Component> component = TypeRegistry::CreateComponent(componentDef.Type);
            if (component == nullptr) {
                error = ObjectPrefix(unit.File, def.Id) + "unknown component type " +
                        Quoted(componentDef.Type) + PlacedBy(unit);
                return nullptr;
            }
            // The move into Attach leaves `component` empty, so the raw pointer is taken first for
            // the steps after it.
            Component* raw = component.get();
            object->Attach(std::move(component), /*runLifecycle=*/false);
            if (!SetEnabled(*raw, componentDef.Enabled, componentDef.Type, unit.File, def.Id, error)) {
                error += PlacedBy(unit);
                return nullptr;
            }
            // Fields are not read yet, because the objects they refer to may come later in the
            // file.
            _components.push_back({raw, &componentDef, &unit, &def.Id});
        }
        return object;
    }

    GameObject* PlaceTemplate(const ObjectDef& def, Unit& unit, std::string& error) {
        const std::string& path = def.Template.ResourcePath;
        const std::string prefix = ObjectPrefix(unit.File, def.Id);
        // The chain holds the templates being copied around this entry, not all those used so far.
        // If A places B and B places A, the second A is found in {A, B} and refused, where it
        // would otherwise recurse without end. Two copies of A side by side are accepted, since
        // each entry extends its own copy of the chain.
        if (std::find(unit.TemplateChain.begin(), unit.TemplateChain.end(), path) !=
            unit.TemplateChain.end()) {
            error = prefix + "template " + Quoted(path) + " includes itself" + PlacedBy(unit);
            return nullptr;
        }
        std::string reason;
        std::shared_ptr<ObjectTemplate> original = Resources::LoadTemplate(path, &reason);
        if (original == nullptr) {
            error = prefix + "template " + Quoted(path) + ": " + reason + PlacedBy(unit);
            return nullptr;
        }
        const ObjectTemplateData& data = original->Data();
        std::vector<std::string> chain = unit.TemplateChain;
        chain.push_back(path);
        Unit& instance = AddUnit(data.File, unit.Prefix + def.Id + "/", &unit, std::move(chain), def.Id);
        _templateOwners.push_back(original);
        std::vector<GameObject*> objects;
        if (!CreateObjects(data.Objects, instance, data.RootIndex, &def, objects, error)) {
            return nullptr;
        }
        GameObject* root = objects[data.RootIndex];
        // Overrides are only queued here, since later entries may still create the objects they
        // refer to.
        if (!def.Template.Overrides.empty()) {
            _overrides.push_back({&def, &unit, &instance, root});
        }
        return root;
    }

    // Goes by the written keys, because a field of `entry` has some value even when its key is
    // absent. A placement that gives only a position keeps the template's name, active flag,
    // layer, tag, rotation and scale.
    static void ApplyPlacement(GameObject& root, const ObjectDef& entry) {
        const ObjectDef::WrittenKeys& written = entry.Written;
        if (written.Name) {
            root.SetName(entry.Name);
        }
        if (written.Active) {
            root.SetActiveSilently(entry.Active);
        }
        if (written.Layer) {
            root.SetLayer(entry.Layer);
        }
        if (written.Tag) {
            root.SetTag(entry.Tag);
        }
        Transform& transform = root.GetTransform();
        if (written.Position) {
            transform.SetLocalPosition(entry.Position);
        }
        if (written.Rotation) {
            transform.SetLocalEulerAngles(entry.Rotation);
        }
        if (written.Scale) {
            transform.SetLocalScale(entry.Scale);
        }
    }

    // Nothing has woken yet, so switching a Behaviour off here runs no OnDisable.
    static bool SetEnabled(Component& component, bool enabled, std::string_view typeName,
                           const std::string& file, const std::string& id, std::string& error) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
            behaviour->SetEnabled(enabled);
            return true;
        }
        // Enabling a component that is not a Behaviour is accepted and changes nothing; only
        // switching it off is an error.
        if (!enabled) {
            error = ObjectPrefix(file, id) + std::string(typeName) + ".enabled: a " + std::string(typeName) +
                    " cannot be switched off (it is not a Behaviour)";
            return false;
        }
        return true;
    }

    bool ApplyOverrides(const PendingOverrides& pending, std::string& error) {
        // The message already names the file that wrote the override. When that file is itself a
        // copied template, PlacedBy adds where the copy was placed; for the outermost file it adds
        // nothing.
        if (!ApplyOverridesOf(pending, error)) {
            error += PlacedBy(*pending.Outer);
            return false;
        }
        return true;
    }

    bool ApplyOverridesOf(const PendingOverrides& pending, std::string& error) {
        const ObjectDef& entry = *pending.Entry;
        const std::string prefix = ObjectPrefix(pending.Outer->File, entry.Id);
        const std::string& templatePath = entry.Template.ResourcePath;
        // Stops at the first bad key and leaves the earlier ones applied, which is enough because
        // a failed build discards the whole batch.
        for (const auto& [key, fields] : entry.Template.Overrides.items()) {
            auto [childId, typeName] = SplitLast(key);
            GameObject* object = pending.Root;
            // No child part means the template's root. For a scene's placement "gate", the key
            // "Transform" changes the root, and "hinge/Transform" changes the object stored as
            // "gate/hinge".
            if (!childId.empty()) {
                auto it = _byId.find(pending.Instance->Prefix + std::string(childId));
                if (it == _byId.end()) {
                    error = prefix + "overrides " + Quoted(key) + ": template " + Quoted(templatePath) +
                            " has no object " + Quoted(childId);
                    return false;
                }
                object = it->second;
            }
            // Tested before the lookup, so that a misspelt type is reported as unknown and not as
            // missing from the object.
            if (!IsComponentTypeName(typeName)) {
                error = prefix + "overrides " + Quoted(key) + ": unknown component type " + Quoted(typeName);
                return false;
            }
            Component* component = FindComponentByTypeName(*object, typeName);
            if (component == nullptr) {
                error = prefix + "overrides " + Quoted(key) + ": " +
                        (childId.empty() ? "the root" : "object " + Quoted(childId)) + " of template " +
                        Quoted(templatePath) + " has no " + std::string(typeName) + " component";
                return false;
            }
            if (auto enabled = fields.find("enabled"); enabled != fields.end()) {
                if (!enabled->is_boolean()) {
                    error = prefix + key + ".enabled: expected true or false, got " +
                            ContentParser::Describe(*enabled);
                    return false;
                }
                if (!SetEnabled(*component, enabled->get<bool>(), key, pending.Outer->File, entry.Id,
                                error)) {
                    return false;
                }
            }
            if (fields.contains("type")) {
                error = prefix + key + ".type: an override cannot change a component's type";
                return false;
            }
            // An override is written in the outer file, so its references start there. To name the
            // copy's own "hinge" it must say "gate/hinge"; plain "hinge" is looked up among the
            // outer file's ids.
            UnitRefs refs(*this, *pending.Outer);
            if (!JsonFieldReader::Read(*component, key, fields, prefix, &refs, error)) {
                return false;
            }
        }
        return true;
    }

    Scene& _scene;
    std::deque<Unit> _units;  // a deque: units point at their outer unit
    // In creation order. The scene's list owns the objects; these pointers only record which ones
    // belong to this build.
    std::vector<GameObject*> _created;
    std::unordered_map<std::string, GameObject*> _byId;  // full ids ("gate/hinge") for the batch
    std::vector<BuiltComponent> _components;
    std::vector<PendingOverrides> _overrides;
    // The templates copied in this build: their definitions must outlive the reads.
    std::vector<std::shared_ptr<ObjectTemplate>> _templateOwners;
};

bool SceneBuilder::BuildScene(const std::string& relativePath, Scene& scene, std::string& error) {
    std::string text;
    if (!Assets::ReadText(relativePath, text, error)) {
        return false;
    }
    SceneDef def;
    if (!ContentParser::ParseScene(text, relativePath, def, error)) {
        return false;
    }
    Batch batch(scene);
    Batch::Unit& unit = batch.AddUnit(relativePath, "", nullptr, {});
    std::vector<GameObject*> objects;
    // The index 0 has no effect without a placement. The || skips ReadFields when creation failed,
    // so fields are not read into a half-made batch.
    if (!batch.CreateObjects(def.Objects, unit, 0, nullptr, objects, error) || !batch.ReadFields(error)) {
        batch.Discard();
        return false;
    }
    // Set only after both passes succeed; a file without a name leaves the scene's present name
    // alone.
    if (!def.Name.empty()) {
        SetSceneName(scene, def.Name);
    }
    for (GameObject* root : batch.Roots()) {
        Lifecycle::Wake(*root);
    }
    return true;
}

GameObject* SceneBuilder::InstantiateTemplate(const ObjectTemplate& original, Scene& scene, Transform* parent,
                                              std::string& error, const WorldPose* pose) {
    const ObjectTemplateData& data = original.Data();
    if (data.Objects.empty()) {
        error = data.File + ": the template has no objects";
        return nullptr;
    }
    Batch batch(scene);
    // The chain starts with this template's own path, so a template that places itself is caught
    // at the first nested entry.
    Batch::Unit& unit = batch.AddUnit(data.File, "", nullptr, {data.ResourcePath});
    std::vector<GameObject*> objects;
    if (!batch.CreateObjects(data.Objects, unit, data.RootIndex, nullptr, objects, error) ||
        !batch.ReadFields(error)) {
        batch.Discard();
        return nullptr;
    }
    GameObject* root = objects[data.RootIndex];
    Transform& transform = root->GetTransform();
    // Parenting comes before the pose because the pose is in world space. Under an unrotated,
    // unscaled parent at x = 10, a pose of x = 12 becomes local x = 2. In the other order the root
    // would keep 12 as its local value and land at x = 22.
    if (parent != nullptr) {
        transform.SetParent(parent, false);
    }
    if (pose != nullptr) {
        transform.SetPosition(pose->Position);
        transform.SetRotation(pose->Rotation);
    }
    Lifecycle::Wake(*root);
    return root;
}

// Looks only at the names written in `objects` and does not open the templates placed there. The
// first unknown name ends the check.
bool SceneBuilder::CheckComponentTypes(const std::vector<ObjectDef>& objects, const std::string& file,
                                       std::string& error) {
    for (const ObjectDef& def : objects) {
        for (const ComponentDef& component : def.Components) {
            if (!TypeRegistry::HasComponent(component.Type)) {
                error = ObjectPrefix(file, def.Id) + "unknown component type " + Quoted(component.Type);
                return false;
            }
        }
        if (!def.IsPlacement) {
            continue;
        }
        for (const auto& [key, fields] : def.Template.Overrides.items()) {
            // Only the type part of the key can be checked here; whether the child id exists is
            // found out when the override is applied.
            std::string_view typeName = SplitLast(key).second;
            if (!IsComponentTypeName(typeName)) {
                error = ObjectPrefix(file, def.Id) + "overrides " + Quoted(key) +
                        ": unknown component type " + Quoted(typeName);
                return false;
            }
        }
    }
    return true;
}

// Moves the doomed objects out of the scene's list first, which leaves nulls, and then erases the
// nulls, so the list is whole again before a destructor runs. With A, B, C and B doomed, it goes
// through A, null, C to A, C.
void SceneBuilder::DiscardObjects(Scene& scene, const std::vector<GameObject*>& objects) {
    const std::unordered_set<const GameObject*> doomed(objects.begin(), objects.end());
    std::vector<std::unique_ptr<GameObject>> removed;
    auto& owned = scene._objects;
    for (auto& object : owned) {
        if (doomed.count(object.get()) != 0) {
            removed.push_back(std::move(object));
        }
    }
    std::erase(owned, nullptr);
    // Deleting runs no lifecycle and follows no parent or child links, so the order does not matter;
    // nothing outside the batch points at these objects yet.
    removed.clear();
}

void SceneBuilder::SetSceneName(Scene& scene, const std::string& name) {
    scene._name = name;
}

}  // namespace engine
