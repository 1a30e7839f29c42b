#pragma once
// Content definitions (engine-private): scenes and object templates as plain structs, parsed from
// JSON by ContentParser before anything is created, then turned into objects by SceneBuilder.
// Every member holds the value an entry gets when its file leaves the key out.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

namespace engine {

struct ComponentDef {
    std::string Type;  // a registered component type name
    bool Enabled = true;
    // The entry as written, "type" and "enabled" included; JsonFieldReader skips those two.
    nlohmann::json Fields = nlohmann::json::object();
};

// An entry that copies an object template in place of writing its objects out.
struct TemplatePlacementDef {
    std::string ResourcePath;  // relative to Resources/, no ".json"
    // "ComponentType" (on the template's root) or "childId/ComponentType" -> {field: value}, applied
    // after the template's own values. Validated when the instance is built.
    nlohmann::json Overrides = nlohmann::json::object();
};

struct ObjectDef {
    std::string Id;    // unique in its file; no '/' or '#'
    std::string Name;  // the id when left out
    bool Active = true;
    int Layer = 0;
    std::string Tag = "Untagged";
    std::string ParentId;  // "" for a root
    Vector3 Position;      // local, metres
    Vector3 Rotation;      // local Euler angles, degrees
    Vector3 Scale = Vector3::One();
    std::vector<ComponentDef> Components;
    bool IsPlacement = false;  // true when Template is set
    TemplatePlacementDef Template;

    // Which optional keys the entry wrote: a template placement keeps the template root's own
    // values for the others.
    struct WrittenKeys {
        bool Name = false;
        bool Active = false;
        bool Layer = false;
        bool Tag = false;
        bool Position = false;
        bool Rotation = false;
        bool Scale = false;
    } Written;
};

struct SceneDef {
    std::string Name;  // "" when the file gives none
    std::vector<ObjectDef> Objects;
};

// A parsed object template (declared in ObjectTemplate.h): immutable once loaded.
struct ObjectTemplateData {
    std::string ResourcePath;  // "Props/Crate"
    std::string File;          // relative to the assets root: "Resources/Props/Crate.json"
    std::string RootName;
    std::size_t RootIndex = 0;  // the first entry without a parent
    std::vector<ObjectDef> Objects;
};

}  // namespace engine
