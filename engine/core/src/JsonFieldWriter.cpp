/*
 * Turns the reflected fields of a component or data asset into a JSON tree. Write makes an empty
 * object and passes a writer bound to it to Reflect; the Visit overloads convert each field and
 * Put stores it. Lists and structs recurse through a nested writer that fills a local value, which
 * the outer writer then stores under the field's name. A writer holds only a reference to its
 * target, so the target must outlive it.
 */
#include "JsonFieldWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldDump.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using nlohmann::json;

// A float widened straight to double dumps as 0.10000000149011612; going through the float's own
// shortest text gives the 0.1 that the file had.
json FloatValue(float value) {
    // JSON has no NaN or infinity, so both become null.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    // to_chars adds no terminator but strtod needs one, so the last byte is held back for it.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof(text) - 1, value);
    if (ec != std::errc{}) {
        return static_cast<double>(value);
    }
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

json JsonFieldWriter::Write(Component& component) {
    // Starts as an object, not the default null, so something with no fields gives {}.
    json out = json::object();
    JsonFieldWriter writer(out, false);
    component.Reflect(writer);
    return out;
}

json JsonFieldWriter::Write(DataAsset& asset) {
    json out = json::object();
    JsonFieldWriter writer(out, false);
    asset.Reflect(writer);
    return out;
}

// In element mode the name is ignored and the value replaces the whole target. In object mode a
// repeated name overwrites the earlier value.
void JsonFieldWriter::Put(std::string_view name, json value) {
    if (_isElement) {
        _out = std::move(value);
    } else {
        _out[std::string(name)] = std::move(value);
    }
}

void JsonFieldWriter::Visit(std::string_view name, bool& value) {
    Put(name, value);
}
void JsonFieldWriter::Visit(std::string_view name, int& value) {
    Put(name, value);
}
void JsonFieldWriter::Visit(std::string_view name, float& value) {
    Put(name, FloatValue(value));
}
void JsonFieldWriter::Visit(std::string_view name, std::string& value) {
    Put(name, value);
}

void JsonFieldWriter::Visit(std::string_view name, Vector2& value) {
    Put(name, json::array({FloatValue(value.x), FloatValue(value.y)}));
}

void JsonFieldWriter::Visit(std::string_view name, Vector3& value) {
    Put(name, json::array({FloatValue(value.x), FloatValue(value.y), FloatValue(value.z)}));
}

void JsonFieldWriter::Visit(std::string_view name, Quaternion& value) {
    // EulerAngles wraps to [0, 360), so a pitch of -90 is written as 270.
    const Vector3 degrees = value.EulerAngles();
    Put(name, json::array({FloatValue(degrees.x), FloatValue(degrees.y), FloatValue(degrees.z)}));
}

void JsonFieldWriter::Visit(std::string_view name, Color& value) {
    Put(name,
        json::array({FloatValue(value.r), FloatValue(value.g), FloatValue(value.b), FloatValue(value.a)}));
}

void JsonFieldWriter::VisitRef(std::string_view name, RefBase& ref, const RefFieldType& /*type*/) {
    Object* target = ref.GetObject();
    if (target == nullptr) {
        return Put(name, nullptr);
    }
    // A component is written under its owner's name: "#Door" can mean the object Door or a
    // component on it.
    const GameObject* object = dynamic_cast<GameObject*>(target);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            object = &component->GetGameObject();
        }
    }
    Put(name, "#" + (object != nullptr ? object->Name() : target->Name()));
}

void JsonFieldWriter::VisitAsset(std::string_view name, AssetField& asset) {
    std::string path = asset.Path();
    if (path.empty()) {
        return Put(name, nullptr);
    }
    Put(name, std::move(path));
}

void JsonFieldWriter::VisitList(std::string_view name, ListField& list) {
    json items = json::array();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // Stays null if the element visits nothing, so the array keeps the list's length and
        // indices.
        json item;
        JsonFieldWriter element(item, true);
        list.VisitElement(element, i);
        items.push_back(std::move(item));
    }
    Put(name, std::move(items));
}

void JsonFieldWriter::VisitStruct(std::string_view name, void* object, void (*reflect)(void*, Fields&)) {
    json fields = json::object();
    JsonFieldWriter inner(fields, false);
    reflect(object, inner);
    Put(name, std::move(fields));
}

std::string DumpFieldsJson(Component& component) {
    // Keys come out sorted by name, not in reflection order; dump throws if a string is not valid
    // UTF-8.
    return JsonFieldWriter::Write(component).dump();
}
std::string DumpFieldsJson(DataAsset& asset) {
    return JsonFieldWriter::Write(asset).dump();
}

}  // namespace engine
