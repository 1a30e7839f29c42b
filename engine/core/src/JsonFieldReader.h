#pragma once
// JsonFieldReader (engine-private): sets a component's or data asset's reflected fields from a JSON
// object, the way scenes, templates, overrides and data-asset files write them.
//
// Values: bool (true/false), int (integral numbers only), float (any number), string, Vector2/3
// ([x, y] / [x, y, z]), Quaternion (Euler degrees [x, y, z]), Color ([r, g, b], [r, g, b, a],
// "#RRGGBB" or "#RRGGBBAA"), enums (their integer), lists (JSON arrays), nested structs (JSON
// objects), asset fields (a resource path, or null), Ref fields ("#objectId",
// "#objectId/ComponentType", or null; resolved through a RefResolver).
//
// The first fault stops the read and is reported as one line:
//   "<prefix><ComponentType>.<field>: <reason>"   e.g. Scenes/Lobby.json: object "door": Door._speed: ...
// Faults: a key no Field() call visited ("type", and for components "enabled", are reserved at the
// top), a value of
// the wrong type, a vector of the wrong length, a reference that does not resolve, an asset that
// does not load. Fields the JSON leaves out keep their values.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

class Component;
class DataAsset;

// Turns the text of a "#..." reference into the object a Ref field should hold.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // `target` is the text after '#'. Returns the object to store (already checked with
    // `type.Accepts`), or null with `reason` set.
    virtual Object* Resolve(std::string_view target, const RefFieldType& type, std::string& reason) = 0;
};

class JsonFieldReader final : public Fields {
public:
    // Reads `json` (an object) into `component`. `prefix` starts every message
    // ("Scenes/Lobby.json: object \"door\": "), `typeName` names the component in it. A null
    // `refs` forbids references.
    static bool Read(Component& component, std::string_view typeName, const nlohmann::json& json,
                     const std::string& prefix, RefResolver* refs, std::string& error);
    static bool Read(DataAsset& asset, std::string_view typeName, const nlohmann::json& json,
                     const std::string& prefix, RefResolver* refs, std::string& error);

    // A readable name for a Ref field's target type ("Transform", "SaveTrigger").
    static std::string TargetTypeName(const RefFieldType& type);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vector2& value) override;
    void Visit(std::string_view name, Vector3& value) override;
    void Visit(std::string_view name, Quaternion& value) override;
    void Visit(std::string_view name, Color& value) override;
    void VisitRef(std::string_view name, RefBase& ref, const RefFieldType& type) override;
    void VisitAsset(std::string_view name, AssetField& asset) override;
    void VisitList(std::string_view name, ListField& list) override;
    void VisitStruct(std::string_view name, void* object, void (*reflect)(void*, Fields&)) override;

private:
    // Which keys at the top are not fields.
    enum class Reserved { None, Type, TypeAndEnabled };

    struct Shared {
        std::string Prefix;
        RefResolver* Refs = nullptr;
        std::string Error;  // the first fault; once set every Visit does nothing
    };

    // Over the keys of a JSON object (a component, a data asset, a nested struct).
    JsonFieldReader(Shared& shared, const nlohmann::json& object, std::string path, Reserved reserved);
    // Over one list element, which the list visits as a nameless field.
    JsonFieldReader(Shared& shared, std::string path, const nlohmann::json& element);

    template <class Target>
    static bool ReadWhole(Target& target, Reserved reserved, std::string_view typeName,
                          const nlohmann::json& json, const std::string& prefix, RefResolver* refs,
                          std::string& error);

    // The value written for `name`, or null when the JSON leaves it out (or a fault was found).
    const nlohmann::json* Find(std::string_view name);
    std::string PathOf(std::string_view name) const;
    void Fail(std::string_view name, const std::string& reason);
    // After the fields were visited: the first key that is no field is a fault.
    void CheckUnknownKeys();

    Shared& _shared;
    const nlohmann::json* _object = nullptr;
    const nlohmann::json* _element = nullptr;
    std::string _path;
    Reserved _reserved = Reserved::None;
    std::vector<std::string> _fieldNames;
};

}  // namespace engine
