/*
 * Walks a target's reflected fields and fills each from the JSON key of the same name. Reflect
 * calls back into the Visit overloads, which look up their value through Find, check its type and
 * store it. Lists and nested structs are read by further readers that share one Shared, so a fault
 * at any depth stops the rest. Unknown keys can be detected only after the fields were visited,
 * since visiting is what records the known names.
 */
#include "JsonFieldReader.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>

#include "ContentParser.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/HexColor.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Describe(const json& value) {
    return ContentParser::Describe(value);
}

// Nothing is written to `out` until the length and every element have been checked. N comes from
// the caller's array, so the expected length can't drift from the storage.
template <std::size_t N>
bool ReadNumbers(const json& value, std::array<float, N>& out, const char* shape, std::string& reason) {
    if (!value.is_array() || value.size() != N ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
        reason = std::string("expected ") + shape + ", got " + Describe(value);
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

// Object mode: Find looks names up among the keys of `object`, which must outlive the reader
// because only its address is kept.
JsonFieldReader::JsonFieldReader(Shared& shared, const nlohmann::json& object, std::string path,
                                 Reserved reserved)
    : _shared(shared), _object(&object), _path(std::move(path)), _reserved(reserved) {}

// Element mode: _object stays null and Find returns this one value whatever name is asked for.
JsonFieldReader::JsonFieldReader(Shared& shared, std::string path, const nlohmann::json& element)
    : _shared(shared), _element(&element), _path(std::move(path)) {}

// A failed read is not rolled back: fields visited before the fault keep their new values.
template <class Target>
bool JsonFieldReader::ReadWhole(Target& target, Reserved reserved, std::string_view typeName,
                                const nlohmann::json& json, const std::string& prefix, RefResolver* refs,
                                std::string& error) {
    Shared shared{prefix, refs, {}};
    if (!json.is_object()) {
        error = prefix + std::string(typeName) + ": expected an object of fields, got " + Describe(json);
        return false;
    }
    // The type name is the root of the path, so a fault in _speed reads "<prefix>Door._speed:
    // ...".
    JsonFieldReader reader(shared, json, std::string(typeName), reserved);
    target.Reflect(reader);
    // Must follow Reflect, which fills _fieldNames; run earlier, it would report every unreserved
    // key as unknown.
    reader.CheckUnknownKeys();
    if (!shared.Error.empty()) {
        error = std::move(shared.Error);
        return false;
    }
    return true;
}

bool JsonFieldReader::Read(Component& component, std::string_view typeName, const nlohmann::json& json,
                           const std::string& prefix, RefResolver* refs, std::string& error) {
    return ReadWhole(component, Reserved::TypeAndEnabled, typeName, json, prefix, refs, error);
}

bool JsonFieldReader::Read(DataAsset& asset, std::string_view typeName, const nlohmann::json& json,
                           const std::string& prefix, RefResolver* refs, std::string& error) {
    return ReadWhole(asset, Reserved::Type, typeName, json, prefix, refs, error);
}

std::string JsonFieldReader::TargetTypeName(const RefFieldType& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.TypeName, nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is used, so a message can still be formed.
    std::string name = status == 0 && demangled ? demangled.get() : type.TypeName;
    // Messages speak of "Transform", not "engine::Transform".
    if (name.find('<') == std::string::npos) {
        // Template names are left whole, because the last "::" may lie inside the argument:
        // "Ref<game::Door>" would be cut to "Door>".
        if (auto colons = name.rfind("::"); colons != std::string::npos) {
            name.erase(0, colons + 2);
        }
    }
    return name;
}

const nlohmann::json* JsonFieldReader::Find(std::string_view name) {
    // Returning null after a fault makes the remaining visits do nothing, just as if their keys
    // were left out.
    if (!_shared.Error.empty()) {
        return nullptr;
    }
    if (_element != nullptr) {
        return _element;
    }
    // Recorded even when the key is absent, so the unknown-field message can list every field of
    // the type.
    _fieldNames.emplace_back(name);
    auto it = _object->find(name);
    return it != _object->end() ? &*it : nullptr;
}

std::string JsonFieldReader::PathOf(std::string_view name) const {
    // An element's path already carries its index, such as "Door._points[2]", and its name adds
    // nothing.
    if (_element != nullptr || name.empty()) {
        return _path;
    }
    return _path + "." + std::string(name);
}

void JsonFieldReader::Fail(std::string_view name, const std::string& reason) {
    // Later faults are dropped, so the message names the first one found.
    if (_shared.Error.empty()) {
        _shared.Error = _shared.Prefix + PathOf(name) + ": " + reason;
    }
}

void JsonFieldReader::CheckUnknownKeys() {
    // Skipped after a fault, when later fields were not recorded and would look unknown. Element
    // readers have no keys to check.
    if (!_shared.Error.empty() || _object == nullptr) {
        return;
    }
    for (const auto& [key, value] : _object->items()) {
        // "type" is reserved for components and data assets, "enabled" for components only; in a
        // nested struct both count as ordinary keys.
        const bool reserved = (_reserved != Reserved::None && key == "type") ||
                              (_reserved == Reserved::TypeAndEnabled && key == "enabled");
        if (reserved || std::find(_fieldNames.begin(), _fieldNames.end(), key) != _fieldNames.end()) {
            continue;
        }
        std::string known;
        for (const std::string& name : _fieldNames) {
            known += (known.empty() ? "" : ", ") + name;
        }
        // For a type whose only field is _speed, the key "_sped" gives "Door._sped: unknown field
        // (fields: _speed)".
        Fail(key, "unknown field (" +
                      (known.empty() ? std::string("this type has no fields") : "fields: " + known) + ")");
        // One unknown key is enough, as Fail would ignore the others.
        return;
    }
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    if (const json* v = Find(name)) {
        if (!v->is_boolean()) {
            return Fail(name, "expected true or false, got " + Describe(*v));
        }
        value = v->get<bool>();
    }
}

void JsonFieldReader::Visit(std::string_view name, int& value) {
    if (const json* v = Find(name)) {
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those too, so this test comes first. Read as long long, 18446744073709551615 would
        // become -1 and pass the range check.
        if (v->is_number_unsigned()) {
            const auto number = v->get<unsigned long long>();
            if (number > static_cast<unsigned long long>(INT_MAX)) {
                return Fail(name, "the integer " + v->dump() + " is out of range");
            }
            value = static_cast<int>(number);
        } else if (v->is_number_integer()) {
            const auto number = v->get<long long>();
            if (number < INT_MIN || number > INT_MAX) {
                return Fail(name, "the integer " + v->dump() + " is out of range");
            }
            value = static_cast<int>(number);
        } else {
            // Numbers written with a fraction or exponent land here, so 2.0 is refused as well as
            // 2.5.
            Fail(name, "expected an integer, got " + Describe(*v));
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    if (const json* v = Find(name)) {
        // Integers are accepted too: 3 is read as 3.0f.
        if (!v->is_number()) {
            return Fail(name, "expected a number, got " + Describe(*v));
        }
        value = v->get<float>();
    }
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    if (const json* v = Find(name)) {
        if (!v->is_string()) {
            return Fail(name, "expected a string, got " + Describe(*v));
        }
        value = v->get<std::string>();
    }
}

void JsonFieldReader::Visit(std::string_view name, Vector2& value) {
    if (const json* v = Find(name)) {
        std::array<float, 2> parts{};
        std::string reason;
        // Read into a local array first, so a malformed vector leaves `value` as it was.
        if (!ReadNumbers(*v, parts, "[x, y]", reason)) {
            return Fail(name, reason);
        }
        value = {parts[0], parts[1]};
    }
}

void JsonFieldReader::Visit(std::string_view name, Vector3& value) {
    if (const json* v = Find(name)) {
        std::array<float, 3> parts{};
        std::string reason;
        if (!ReadNumbers(*v, parts, "[x, y, z]", reason)) {
            return Fail(name, reason);
        }
        value = {parts[0], parts[1], parts[2]};
    }
}

void JsonFieldReader::Visit(std::string_view name, Quaternion& value) {
    if (const json* v = Find(name)) {
        std::array<float, 3> degrees{};
        std::string reason;
        if (!ReadNumbers(*v, degrees, "Euler degrees [x, y, z]", reason)) {
            return Fail(name, reason);
        }
        // The JSON holds three angles in degrees, not the four quaternion components.
        value = Quaternion::Euler(degrees[0], degrees[1], degrees[2]);
    }
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    if (const json* v = Find(name)) {
        if (v->is_string()) {
            const std::string_view text = v->get_ref<const std::string&>();
            // The parser gets the digits without the '#'.
            if (!text.starts_with('#') || !TryParseHexColor(text.substr(1), value)) {
                Fail(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Describe(*v));
            }
            // Returns for good and bad strings alike, so a bad one isn't also tried as an array.
            return;
        }
        std::array<float, 4> rgba{};
        std::array<float, 3> rgb{};
        std::string reason;
        // The size is tested first, so ReadNumbers can fail here only on an element that isn't a
        // number. Its shape text and reason go unused; the last branch reports the fault.
        if (v->is_array() && v->size() == 4 && ReadNumbers(*v, rgba, "", reason)) {
            value = {rgba[0], rgba[1], rgba[2], rgba[3]};
        } else if (v->is_array() && v->size() == 3 && ReadNumbers(*v, rgb, "", reason)) {
            // Three numbers mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
            value = {rgb[0], rgb[1], rgb[2], 1.0f};
        } else {
            Fail(name, "expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\", got " + Describe(*v));
        }
    }
}

void JsonFieldReader::VisitRef(std::string_view name, RefBase& ref, const RefFieldType& type) {
    const json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    // An explicit null clears the reference, while a missing key keeps it. This comes before the
    // resolver check, so null is accepted even where references are forbidden.
    if (v->is_null()) {
        ref.Reset();
        return;
    }
    // A lone "#" has no target text, hence the minimum of two characters.
    if (!v->is_string() || !v->get_ref<const std::string&>().starts_with('#') ||
        v->get_ref<const std::string&>().size() < 2) {
        return Fail(name,
                    "expected a reference \"#objectId\" or \"#objectId/ComponentType\" (or null), got " +
                        Describe(*v));
    }
    if (_shared.Refs == nullptr) {
        return Fail(name, "references to objects are not allowed here (only in scenes and templates)");
    }
    std::string reason;
    // get_ref gives the string inside the JSON value, so the view stays valid; a view of the copy
    // made by get would dangle.
    const std::string_view target = std::string_view(v->get_ref<const std::string&>()).substr(1);
    Object* object = _shared.Refs->Resolve(target, type, reason);
    if (object == nullptr) {
        return Fail(name, reason);
    }
    // No second type check is needed, as Resolve must return only objects that `type` accepts.
    ref.SetObjectUnchecked(object);
}

void JsonFieldReader::VisitAsset(std::string_view name, AssetField& asset) {
    const json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    // Null unloads the field's choice through Clear; an empty string is a fault, not another way
    // to write null.
    if (v->is_null()) {
        asset.Clear();
        return;
    }
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
        return Fail(name, "expected a resource path (or null), got " + Describe(*v));
    }
    std::string reason;
    if (!asset.LoadPath(v->get<std::string>(), reason)) {
        Fail(name, reason);
    }
}

void JsonFieldReader::VisitList(std::string_view name, ListField& list) {
    const json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    if (!v->is_array()) {
        return Fail(name, "expected a list, got " + Describe(*v));
    }
    // The list takes the JSON array's length, so the array replaces the old contents rather than
    // adding to them; [] empties the list.
    list.Resize(v->size());
    const std::string path = PathOf(name);
    for (std::size_t i = 0; i < v->size() && _shared.Error.empty(); ++i) {
        // Each element gets its own reader on the same Shared. For "_points" in a Door, the second
        // one has the path "Door._points[1]", and a fault there ends the loop.
        JsonFieldReader element(_shared, path + "[" + std::to_string(i) + "]", (*v)[i]);
        list.VisitElement(element, i);
    }
}

// The struct's type is erased: `object` is passed back untouched to `reflect`, which has to know
// what it points to.
void JsonFieldReader::VisitStruct(std::string_view name, void* object, void (*reflect)(void*, Fields&)) {
    const json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    if (!v->is_object()) {
        return Fail(name, "expected an object of fields, got " + Describe(*v));
    }
    // A reader of its own keeps the struct's field names apart from the outer ones, so a key is
    // accepted only at the level where it belongs.
    JsonFieldReader inner(_shared, *v, PathOf(name), Reserved::None);
    reflect(object, inner);
    // Checked here because the outer reader sees only its own keys, not those inside this object.
    inner.CheckUnknownKeys();
}

}  // namespace engine
