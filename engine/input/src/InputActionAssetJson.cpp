// Reading action assets from the interchange format: JSON to plain definitions first, then objects, so
// that a malformed file never leaves a half-built asset behind.

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ControlTable.h"
#include "engine/core/Debug.h"
#include "engine/input/InputActionAsset.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// An action as read from the file, already checked by ReadAction, so that building the real object
// needs no further tests.
struct ActionDefinition {
    std::string Name;
    std::string Id;
    InputActionType Type = InputActionType::Value;
    std::string ExpectedControlType;
    std::string Processors;
    std::string Interactions;
    bool InitialStateCheck = false;
};

// Bindings keep the order of the file, because parts belong to the composite before them.
struct MapDefinition {
    std::string Name;
    std::string Id;
    std::vector<ActionDefinition> Actions;
    std::vector<InputBinding> Bindings;
};

// The whole file as plain values. It owns copies of all texts, so the parsed JSON can go once this
// is filled. Each note is a pair of ReportOnce key and message.
struct AssetDefinition {
    std::string Name;
    std::vector<MapDefinition> Maps;
    std::vector<InputControlScheme> ControlSchemes;
    // Things we can do without: reported once the asset exists, then ignored.
    std::vector<std::pair<std::string, std::string>> Notes;
};

// Thrown to abandon reading from any depth. It is no std::exception, so FromJson has a handler of
// its own for it and adds the source name there.
struct Refusal {
    std::string Message;
};

// Gives messages such as "maps[0].name: missing". Being noreturn, it lets functions end with a
// refusal instead of a return value.
[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw Refusal{path + ": " + reason};
}

// At the top level the path is empty and the key stands alone; otherwise "maps[0]" and "actions"
// give "maps[0].actions".
std::string Field(const std::string& path, const char* key) {
    return path.empty() ? key : path + "." + key;
}
// Indices count from zero, as in "maps[0].actions[2]".
std::string Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// An absent key and an explicit null are treated alike: empty text, or a refusal when required. A
// value of another kind is refused even for an optional key. A required text can still come back
// empty, so callers that need content check for that.
std::string ReadString(const Json& object, const char* key, const std::string& path, bool required = false) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) {
            Refuse(Field(path, key), "missing");
        }
        return {};
    }
    if (!it->is_string()) {
        Refuse(Field(path, key), std::string("expected a string, found ") + it->type_name());
    }
    return it->get<std::string>();
}

// Absent or null means false. Nothing is converted: 1 or "true" in quotes is refused.
bool ReadBool(const Json& object, const char* key, const std::string& path) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return false;
    }
    if (!it->is_boolean()) {
        Refuse(Field(path, key), std::string("expected true or false, found ") + it->type_name());
    }
    return it->get<bool>();
}

// The pointer leads into the parsed document and is valid only while that lives. Null means
// absent, which cannot be returned when required is true because Refuse throws.
const Json* ReadArray(const Json& object, const char* key, const std::string& path, bool required = false) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) {
            Refuse(Field(path, key), "missing");
        }
        return nullptr;
    }
    if (!it->is_array()) {
        Refuse(Field(path, key), std::string("expected an array, found ") + it->type_name());
    }
    return &*it;
}

// Call this before the Read functions: on a value that is no object, find comes up empty and the
// keys would merely seem to be missing.
void RequireObject(const Json& value, const std::string& path) {
    if (!value.is_object()) {
        Refuse(path, std::string("expected an object, found ") + value.type_name());
    }
}

InputActionType ParseType(const std::string& type, const std::string& path) {
    // An action without a type counts as a Value action.
    if (type.empty() || detail::EqualsIgnoreCase(type, "Value")) {
        return InputActionType::Value;
    }
    if (detail::EqualsIgnoreCase(type, "Button")) {
        return InputActionType::Button;
    }
    if (detail::EqualsIgnoreCase(type, "PassThrough")) {
        return InputActionType::PassThrough;
    }
    Refuse(path, "unknown action type '" + type + "' (expected Value, Button or PassThrough)");
}

// Reads one action, refusing the file over a missing or empty name or an unknown type. Processors
// and interactions only lead to notes; asset and mapName are needed for nothing else.
ActionDefinition ReadAction(const Json& value, const std::string& path, AssetDefinition& asset,
                            const std::string& mapName) {
    RequireObject(value, path);
    ActionDefinition action;
    action.Name = ReadString(value, "name", path, true);
    if (action.Name.empty()) {
        Refuse(Field(path, "name"), "empty");
    }
    action.Id = ReadString(value, "id", path);
    action.Type = ParseType(ReadString(value, "type", path), Field(path, "type"));
    action.ExpectedControlType = ReadString(value, "expectedControlType", path);
    action.Processors = ReadString(value, "processors", path);
    action.Interactions = ReadString(value, "interactions", path);
    action.InitialStateCheck = ReadBool(value, "initialStateCheck", path);
    // The map name is part of the key because two maps may each have an action of the same name.
    const std::string qualified = mapName + "/" + action.Name;
    if (!action.Processors.empty()) {
        asset.Notes.emplace_back(qualified + "|processors", Field(path, "processors") + ": processors '" +
                                                                action.Processors + "' of action '" +
                                                                qualified + "' are not supported; ignored");
    }
    if (!action.Interactions.empty()) {
        asset.Notes.emplace_back(qualified + "|interactions",
                                 Field(path, "interactions") + ": interactions '" + action.Interactions +
                                     "' of action '" + qualified + "' are not supported; ignored");
    }
    return action;
}

// No key is required here, and an empty path is accepted without a note. Whether the path names a
// real control is decided later, in InputAction::Resolve.
InputBinding ReadBinding(const Json& value, const std::string& path, AssetDefinition& asset) {
    RequireObject(value, path);
    InputBinding binding;
    binding.Name = ReadString(value, "name", path);
    binding.Id = ReadString(value, "id", path);
    binding.Path = ReadString(value, "path", path);
    binding.Interactions = ReadString(value, "interactions", path);
    binding.Processors = ReadString(value, "processors", path);
    binding.Groups = ReadString(value, "groups", path);
    binding.Action = ReadString(value, "action", path);
    binding.IsComposite = ReadBool(value, "isComposite", path);
    binding.IsPartOfComposite = ReadBool(value, "isPartOfComposite", path);
    // Resolve treats a composite as the start of a group and a part as a member of one, so a
    // binding that claims both has no meaning.
    if (binding.IsComposite && binding.IsPartOfComposite) {
        Refuse(path, "a binding cannot be both a composite and a part of one");
    }
    if (!binding.Processors.empty() || !binding.Interactions.empty()) {
        asset.Notes.emplace_back(path + "|modifiers", path + ": processors and interactions of binding '" +
                                                          binding.Path + "' are not supported; ignored");
    }
    return binding;
}

MapDefinition ReadMap(const Json& value, const std::string& path, AssetDefinition& asset) {
    RequireObject(value, path);
    MapDefinition map;
    map.Name = ReadString(value, "name", path, true);
    if (map.Name.empty()) {
        Refuse(Field(path, "name"), "empty");
    }
    map.Id = ReadString(value, "id", path);
    // Actions are read before bindings, whatever their order in the file, because the check of
    // each binding's action needs the full list.
    if (const Json* actions = ReadArray(value, "actions", path)) {
        for (std::size_t i = 0; i < actions->size(); ++i) {
            const std::string actionPath = Element(Field(path, "actions"), i);
            ActionDefinition action = ReadAction((*actions)[i], actionPath, asset, map.Name);
            for (const ActionDefinition& earlier : map.Actions) {
                // Lookups ignore case, so "Fire" and "fire" would be the same name and the second
                // could not be found.
                if (detail::EqualsIgnoreCase(earlier.Name, action.Name)) {
                    Refuse(Field(actionPath, "name"), "a second action named '" + action.Name + "'");
                }
            }
            map.Actions.push_back(std::move(action));
        }
    }
    if (const Json* bindings = ReadArray(value, "bindings", path)) {
        for (std::size_t i = 0; i < bindings->size(); ++i) {
            const std::string bindingPath = Element(Field(path, "bindings"), i);
            InputBinding binding = ReadBinding((*bindings)[i], bindingPath, asset);
            // Looking at the last binding is enough, since a part is accepted only behind a
            // composite or another accepted part. Composite, up, down passes; a plain binding
            // followed by up is refused.
            if (binding.IsPartOfComposite &&
                (map.Bindings.empty() ||
                 !(map.Bindings.back().IsComposite || map.Bindings.back().IsPartOfComposite))) {
                Refuse(bindingPath,
                       "a composite part ('" + binding.Name + "') without a composite before it");
            }
            // Parts are exempt, since they are read with their composite and need not name an
            // action.
            if (!binding.IsPartOfComposite) {
                bool known = false;
                for (const ActionDefinition& action : map.Actions) {
                    // An action can be named by its name or its id. The test for an empty id keeps
                    // a binding without an action from matching an action without an id.
                    known = known || detail::EqualsIgnoreCase(action.Name, binding.Action) ||
                            (!action.Id.empty() && detail::EqualsIgnoreCase(action.Id, binding.Action));
                }
                if (!known) {
                    asset.Notes.emplace_back(bindingPath + "|action",
                                             bindingPath + ": binding '" + binding.Path +
                                                 "' is for action '" + binding.Action + "', which map '" +
                                                 map.Name + "' does not have; ignored");
                }
            }
            // The binding is kept even if its action is unknown. Dropping a composite here would
            // leave its parts without one, or attach them to the composite before it.
            map.Bindings.push_back(std::move(binding));
        }
    }
    return map;
}

// The scheme needs a name and each listed device a path; the binding group and the device list may
// be absent.
InputControlScheme ReadControlScheme(const Json& value, const std::string& path) {
    RequireObject(value, path);
    InputControlScheme scheme;
    scheme.Name = ReadString(value, "name", path, true);
    scheme.BindingGroup = ReadString(value, "bindingGroup", path);
    if (const Json* devices = ReadArray(value, "devices", path)) {
        for (std::size_t i = 0; i < devices->size(); ++i) {
            const std::string devicePath = Element(Field(path, "devices"), i);
            RequireObject((*devices)[i], devicePath);
            InputControlScheme::DeviceRequirement device;
            device.DevicePath = ReadString((*devices)[i], "devicePath", devicePath, true);
            device.IsOptional = ReadBool((*devices)[i], "isOptional", devicePath);
            device.IsOr = ReadBool((*devices)[i], "isOR", devicePath);
            scheme.Devices.push_back(std::move(device));
        }
    }
    return scheme;
}

// Reads the top level, where only "maps" is required. An empty array is accepted and gives an
// asset without maps.
AssetDefinition ReadAsset(const Json& root) {
    RequireObject(root, "(top level)");
    AssetDefinition asset;
    asset.Name = ReadString(root, "name", "");
    // Needs no null check, as a missing required array has already been refused.
    const Json* maps = ReadArray(root, "maps", "", true);
    for (std::size_t i = 0; i < maps->size(); ++i) {
        const std::string mapPath = Element("maps", i);
        MapDefinition map = ReadMap((*maps)[i], mapPath, asset);
        for (const MapDefinition& earlier : asset.Maps) {
            // Same rule as for actions: lookups ignore case and return the first match, so a
            // second map of that name would be out of reach.
            if (detail::EqualsIgnoreCase(earlier.Name, map.Name)) {
                Refuse(Field(mapPath, "name"), "a second map named '" + map.Name + "'");
            }
        }
        asset.Maps.push_back(std::move(map));
    }
    if (const Json* schemes = ReadArray(root, "controlSchemes", "")) {
        for (std::size_t i = 0; i < schemes->size(); ++i) {
            asset.ControlSchemes.push_back(ReadControlScheme((*schemes)[i], Element("controlSchemes", i)));
        }
    }
    return asset;
}

// "sourceName:line:column: reason" from the parser's byte offset.
std::string DescribeSyntaxError(std::string_view text, std::string_view sourceName,
                                const Json::parse_error& error) {
    // The parser counts bytes from 1, and 0 gives no position. The upper limit covers errors
    // reported beyond the end of the text.
    const std::size_t offset = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    // For a brace, a line break, two spaces and a wrong character, the error is at byte 5, so four
    // characters are walked and the result is 2:3. Columns count bytes, so a non-ASCII character
    // in UTF-8 takes up more than one.
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string reason = error.what();
    // The parser's message has its own position in front, which would repeat ours. If the wording
    // does not fit this pattern, the message is kept whole.
    if (const std::size_t at = reason.find("column "); at != std::string::npos) {
        if (const std::size_t colon = reason.find(": ", at); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
    }
    return std::string(sourceName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
           reason;
}

}  // namespace

// Reads and checks everything first, then builds the asset. On failure it returns null, logs the
// message and, if error is given, stores it there; on success error is left untouched.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json,
                                                             std::string_view sourceName,
                                                             std::string* error) {
    auto refuse = [&](const std::string& message) -> std::unique_ptr<InputActionAsset> {
        Debug::LogError(message);
        if (error != nullptr) {
            *error = message;
        }
        return nullptr;
    };
    AssetDefinition definition;
    try {
        // The parsed document is a temporary that ends with this statement, so the definition must
        // not keep pointers into it.
        definition = ReadAsset(Json::parse(json.begin(), json.end()));
    } catch (const Json::parse_error& e) {
        // parse_error derives from Json::exception, so its handler has to stand before the general
        // one to report line and column.
        return refuse(DescribeSyntaxError(json, sourceName, e));
    } catch (const Refusal& refusal) {
        return refuse(std::string(sourceName) + ": " + refusal.Message);
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for a double ("1e400") is out_of_range, a value of the
        // wrong kind a type_error. Every one of them is a malformed file, never the end of the game.
        return refuse(std::string(sourceName) + ": " + e.what());
    }

    // From here on nothing is refused; what remains is moving checked values into objects.
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->_name = definition.Name;
    asset->_sourceName = std::string(sourceName);
    asset->_controlSchemes = std::move(definition.ControlSchemes);
    for (MapDefinition& mapDefinition : definition.Maps) {
        // Maps and actions live on the heap because an action keeps the address of its map. Moving
        // the unique_ptr into the list does not change that address.
        std::unique_ptr<InputActionMap> map(new InputActionMap(*asset, mapDefinition.Name, mapDefinition.Id));
        for (ActionDefinition& actionDefinition : mapDefinition.Actions) {
            std::unique_ptr<InputAction> action(
                new InputAction(*map, actionDefinition.Name, actionDefinition.Id, actionDefinition.Type));
            action->_expectedControlType = std::move(actionDefinition.ExpectedControlType);
            action->_processors = std::move(actionDefinition.Processors);
            action->_interactions = std::move(actionDefinition.Interactions);
            action->_initialStateCheck = actionDefinition.InitialStateCheck;
            map->_actions.push_back(std::move(action));
        }
        map->_bindings = std::move(mapDefinition.Bindings);
        asset->_maps.push_back(std::move(map));
    }
    // This has to wait for the asset, whose ReportOnce remembers the keys and logs each message
    // once.
    for (const auto& [key, message] : definition.Notes) {
        asset->ReportOnce(key, asset->_sourceName + ": " + message);
    }
    // Comes last, since resolving reads the finished bindings of each map and names the source in
    // its messages.
    asset->ResolveAll();
    return asset;
}

// For callers that cannot go on without the asset. The exception carries the same message that
// FromJson has already logged.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJsonOrThrow(std::string_view json,
                                                                    std::string_view sourceName) {
    std::string error;
    std::unique_ptr<InputActionAsset> asset = FromJson(json, sourceName, &error);
    if (!asset) {
        throw std::runtime_error(error);
    }
    return asset;
}

// The path doubles as the source name, so it stands at the front of messages about the content.
std::unique_ptr<InputActionAsset> InputActionAsset::LoadFile(const std::string& path, std::string* error) {
    // Binary mode keeps the bytes as they are in the file, without translating line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::string message = path + ": cannot open the input actions file";
        Debug::LogError(message);
        if (error != nullptr) {
            *error = message;
        }
        return nullptr;
    }
    std::ostringstream text;
    // An empty file gives empty text, which FromJson then refuses as a syntax error.
    text << file.rdbuf();
    return FromJson(text.str(), path, error);
}

}  // namespace engine
