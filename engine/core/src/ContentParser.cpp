/*
 * Turns the JSON text of scenes and object templates into the plain structs of ContentDefs.h,
 * without creating any objects. Both entry points parse the text and pass the tree to
 * ParseObjectList, which runs ParseObject on the entries, which in turn runs ParseComponent on
 * their components. The first problem ends the work: false travels back up, and `error` holds one
 * message that starts with the file name. Scenes and templates are built in a local and moved out
 * at the end, so a failed parse leaves the caller's struct as it was.
 */
#include "ContentParser.h"
#include "Quoted.h"

#include "engine/core/LayerNames.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

using nlohmann::json;

std::string FileError(const std::string& file, const std::string& reason) {
    return file + ": " + reason;
}

std::string ObjectError(const std::string& file, const std::string& id, const std::string& reason) {
    return file + ": object " + Quoted(id) + ": " + reason;
}

// Lets the helpers in this unnamed namespace use the public function without qualifying it.
std::string Describe(const json& value) {
    return ContentParser::Describe(value);
}

// Writes `out` only once all three parts are numbers. The reason carries no file or key; the
// caller adds those.
bool ReadVector3(const json& value, Vector3& out, std::string& reason) {
    if (!value.is_array() || value.size() != 3) {
        reason = "expected [x, y, z], got " + Describe(value);
        return false;
    }
    std::array<float, 3> parts{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) {
            reason = "expected [x, y, z] of numbers, got " + Describe(value);
            return false;
        }
        parts[i] = value[i].get<float>();
    }
    out = {parts[0], parts[1], parts[2]};
    return true;
}

// The closed list of keys an object entry may have. A new key must be added here as well as read
// in ParseObject, or files that use it are rejected; the array size has to follow.
constexpr std::array<std::string_view, 12> kObjectKeys = {"id",    "name",     "active",     "layer",
                                                          "tag",   "parent",   "position",   "rotation",
                                                          "scale", "template", "components", "overrides"};

// Checks the type name for presence only; whether it is registered is not looked up here, nor are
// the component's own fields checked.
bool ParseComponent(const json& entry, std::size_t index, const std::string& file, const std::string& id,
                    ComponentDef& def, std::string& error) {
    const std::string where = "component " + std::to_string(index);
    if (!entry.is_object()) {
        error = ObjectError(file, id, where + ": expected an object, got " + Describe(entry));
        return false;
    }
    auto type = entry.find("type");
    // The tests run in this order because get_ref throws on a value that is not a string.
    if (type == entry.end() || !type->is_string() || type->get_ref<const std::string&>().empty()) {
        error = ObjectError(file, id, where + ": needs a \"type\" naming a component type");
        return false;
    }
    def.Type = type->get<std::string>();
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        if (!enabled->is_boolean()) {
            error = ObjectError(file, id,
                                def.Type + ".enabled: expected true or false, got " + Describe(*enabled));
            return false;
        }
        def.Enabled = enabled->get<bool>();
    }
    // Copies the whole entry, so field values stay as raw JSON until the component is built.
    def.Fields = entry;
    return true;
}

// Reads one entry into `def`, which may be partly filled on failure. The id comes first because
// later messages name the object by it; until then errors use the entry's index.
bool ParseObject(const json& entry, std::size_t index, const std::string& file, ObjectDef& def,
                 std::string& error) {
    if (!entry.is_object()) {
        error = FileError(
            file, "object entry " + std::to_string(index) + ": expected an object, got " + Describe(entry));
        return false;
    }
    auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        error =
            FileError(file, "object entry " + std::to_string(index) + ": needs a non-empty \"id\" string");
        return false;
    }
    def.Id = id->get<std::string>();
    // Both characters have a meaning in references: '/' separates child id from component type in
    // override keys, and a leading '#' may mark a parent id.
    if (def.Id.find_first_of("/#") != std::string::npos) {
        error = ObjectError(file, def.Id, "an id cannot contain '/' or '#'");
        return false;
    }
    // Returns false so that a check can report and leave in one statement. It reads def.Id, so it
    // belongs after the id is stored.
    auto fail = [&](const std::string& reason) {
        error = ObjectError(file, def.Id, reason);
        return false;
    };

    // Unknown keys are errors, so a misspelling such as "postion" is reported and does not
    // silently leave the default in place.
    for (const auto& [key, value] : entry.items()) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
            return fail("unknown key " + Quoted(key));
        }
    }

    // The id serves as the name, but Written.Name stays false, so a placement can tell this
    // default from a name the file gave.
    def.Name = def.Id;
    if (auto name = entry.find("name"); name != entry.end()) {
        if (!name->is_string()) {
            return fail("name: expected a string, got " + Describe(*name));
        }
        def.Name = name->get<std::string>();
        def.Written.Name = true;
    }
    if (auto active = entry.find("active"); active != entry.end()) {
        if (!active->is_boolean()) {
            return fail("active: expected true or false, got " + Describe(*active));
        }
        def.Active = active->get<bool>();
        def.Written.Active = true;
    }
    if (auto layer = entry.find("layer"); layer != entry.end()) {
        // Accepts integers only: 3 is a layer number, while 3.0 is a floating-point value in
        // nlohmann's types and ends in the error below.
        if (layer->is_number_integer()) {
            const auto number = layer->get<long long>();
            // Checked in the wide type before narrowing to int, so a large number is refused and
            // not cut down to a valid-looking layer.
            if (number < 0 || number >= ContentParser::kLayerCount) {
                return fail("layer: " + std::to_string(number) + " is not a layer (0 to " +
                            std::to_string(ContentParser::kLayerCount - 1) + ")");
            }
            def.Layer = static_cast<int>(number);
        } else if (layer->is_string()) {
            std::optional<int> number = ContentParser::LayerByName(layer->get_ref<const std::string&>());
            if (!number) {
                return fail("layer: no layer named " + Quoted(layer->get_ref<const std::string&>()));
            }
            def.Layer = *number;
        } else {
            return fail("layer: expected a layer number or name, got " + Describe(*layer));
        }
        def.Written.Layer = true;
    }
    if (auto tag = entry.find("tag"); tag != entry.end()) {
        if (!tag->is_string()) {
            return fail("tag: expected a string, got " + Describe(*tag));
        }
        def.Tag = tag->get<std::string>();
        def.Written.Tag = true;
    }
    // A null parent counts as no parent, whereas null for "name" or "tag" fails the type check.
    if (auto parent = entry.find("parent"); parent != entry.end() && !parent->is_null()) {
        if (!parent->is_string()) {
            return fail("parent: expected an object id, got " + Describe(*parent));
        }
        def.ParentId = parent->get<std::string>();
        if (def.ParentId.starts_with('#')) {
            def.ParentId.erase(0, 1);  // "#door" reads as naturally as "door" here
        }
    }
    std::string reason;
    // Ties a key to its field and its written flag, so the three vectors share one loop and a flag
    // is set only after its value was read.
    struct VectorKey {
        const char* Key;
        Vector3* Target;
        bool* Written;
    };
    for (const VectorKey& key : {VectorKey{"position", &def.Position, &def.Written.Position},
                                 VectorKey{"rotation", &def.Rotation, &def.Written.Rotation},
                                 VectorKey{"scale", &def.Scale, &def.Written.Scale}}) {
        if (auto value = entry.find(key.Key); value != entry.end()) {
            if (!ReadVector3(*value, *key.Target, reason)) {
                return fail(std::string(key.Key) + ": " + reason);
            }
            *key.Written = true;
        }
    }

    auto templatePath = entry.find("template");
    auto overrides = entry.find("overrides");
    auto components = entry.find("components");
    // An entry is either a placement or an object written out. The placement branch returns early,
    // so its Components list stays empty and "components" beside "template" is an error.
    if (templatePath != entry.end()) {
        if (!templatePath->is_string() || templatePath->get_ref<const std::string&>().empty()) {
            return fail("template: expected a resource path, got " + Describe(*templatePath));
        }
        if (components != entry.end()) {
            return fail("a template placement takes \"overrides\", not \"components\"");
        }
        def.IsPlacement = true;
        def.Template.ResourcePath = templatePath->get<std::string>();
        if (overrides != entry.end()) {
            if (!overrides->is_object()) {
                return fail("overrides: expected an object, got " + Describe(*overrides));
            }
            // Checks just the shape, that each override maps to an object. Whether a key names a
            // child or component in the template is not tested here, as the template is not loaded
            // at this point.
            for (const auto& [key, value] : overrides->items()) {
                if (!value.is_object()) {
                    return fail("overrides: " + Quoted(key) + ": expected an object of fields, got " +
                                Describe(value));
                }
            }
            def.Template.Overrides = *overrides;
        }
        return true;
    }
    // Reached only without a template, where overrides would have nothing to change.
    if (overrides != entry.end()) {
        return fail("\"overrides\" needs a \"template\" to apply to");
    }
    if (components != entry.end()) {
        if (!components->is_array()) {
            return fail("components: expected a list, got " + Describe(*components));
        }
        def.Components.resize(components->size());
        for (std::size_t i = 0; i < components->size(); ++i) {
            if (!ParseComponent((*components)[i], i, file, def.Id, def.Components[i], error)) {
                return false;
            }
        }
    }
    return true;
}

// Works in two passes: the first parses the entries and records their ids, the second checks
// parent links. Shared by scenes and templates, so rules specific to templates live in
// ParseTemplate.
bool ParseObjectList(const json& root, const std::string& file, std::string& name,
                     std::vector<ObjectDef>& objects, std::string& error) {
    if (!root.is_object()) {
        error = FileError(file, "expected an object at the top, got " + Describe(root));
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "name" && key != "objects") {
            error = FileError(file, "unknown key " + Quoted(key) + " (expected \"name\" and \"objects\")");
            return false;
        }
    }
    if (auto nameValue = root.find("name"); nameValue != root.end()) {
        if (!nameValue->is_string()) {
            error = FileError(file, "name: expected a string, got " + Describe(*nameValue));
            return false;
        }
        name = nameValue->get<std::string>();
    }
    auto list = root.find("objects");
    // A file without "objects" passes with an empty list. That is a valid scene, but ParseTemplate
    // then refuses it for having no root.
    if (list == root.end()) {
        return true;
    }
    if (!list->is_array()) {
        error = FileError(file, "objects: expected a list, got " + Describe(*list));
        return false;
    }
    // Sized up front so entries are parsed in place and keep the index they have in the file,
    // which indexById stores.
    objects.resize(list->size());
    std::unordered_map<std::string, std::size_t> indexById;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!ParseObject((*list)[i], i, file, objects[i], error)) {
            return false;
        }
        // emplace leaves the map unchanged and returns false when the id is already there, which
        // is how duplicates are found.
        if (!indexById.emplace(objects[i].Id, i).second) {
            error = ObjectError(file, objects[i].Id, "the id is used twice in this file");
            return false;
        }
    }
    // Runs after all ids are recorded, so a child may stand before its parent in the file.
    for (const ObjectDef& object : objects) {
        if (object.ParentId.empty()) {
            continue;
        }
        if (indexById.count(object.ParentId) == 0) {
            error = ObjectError(file, object.Id,
                                "parent: no object " + Quoted(object.ParentId) + " in this file");
            return false;
        }
        // Walking up more steps than there are objects means the chain loops.
        const ObjectDef* step = &object;
        for (std::size_t hops = 0; !step->ParentId.empty(); ++hops) {
            // With two objects that are each other's parent, hops goes 0, 1, 2 and the check fires
            // at 3. A chain without a loop has at most one step fewer than there are objects, so
            // it ends before this.
            if (hops > objects.size()) {
                error = ObjectError(file, object.Id, "parent: the parent chain loops back to this object");
                return false;
            }
            step = &objects[indexById.at(step->ParentId)];
        }
    }
    return true;
}

}  // namespace

// Turns nlohmann's exceptions into a false result and a message. `out` is assigned only when the
// whole text parses.
bool ContentParser::ParseJson(const std::string& text, const std::string& file, nlohmann::json& out,
                              std::string& error) {
    try {
        out = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, column 7: ...";
        // keep the part from the line on.
        std::string message = e.what();
        const std::size_t at = message.find("at line ");
        if (at != std::string::npos) {
            message = message.substr(at + 3);
        } else {
            // Used when the text has no line position; the byte offset then tells where parsing
            // stopped.
            message = "byte " + std::to_string(e.byte) + ": " + message;
        }
        error = FileError(file, message);
    } catch (const json::exception& e) {
        // This handler must stay after the parse_error one, whose type derives from
        // json::exception; placed first, it would take those errors and lose the trimmed message.
        error = FileError(file, e.what());
    }
    return false;
}

bool ContentParser::ParseScene(const std::string& text, const std::string& file, SceneDef& scene,
                               std::string& error) {
    json root;
    if (!ParseJson(text, file, root, error)) {
        return false;
    }
    SceneDef parsed;
    if (!ParseObjectList(root, file, parsed.Name, parsed.Objects, error)) {
        return false;
    }
    scene = std::move(parsed);
    return true;
}

// Adds the single-root rule to what ParseObjectList checks. `resourcePath` is stored as given, and
// the file's own "name" is checked to be a string but not kept; RootName comes from the root
// object.
bool ContentParser::ParseTemplate(const std::string& text, const std::string& file,
                                  const std::string& resourcePath, ObjectTemplateData& data,
                                  std::string& error) {
    json root;
    if (!ParseJson(text, file, root, error)) {
        return false;
    }
    ObjectTemplateData parsed;
    parsed.ResourcePath = resourcePath;
    parsed.File = file;
    std::string name;
    if (!ParseObjectList(root, file, name, parsed.Objects, error)) {
        return false;
    }
    // Needed beside RootIndex because its default, 0, is also a real index. With a child listed
    // first and the root second, RootIndex ends as 1.
    bool haveRoot = false;
    for (std::size_t i = 0; i < parsed.Objects.size(); ++i) {
        if (!parsed.Objects[i].ParentId.empty()) {
            continue;
        }
        if (haveRoot) {
            error = ObjectError(file, parsed.Objects[i].Id,
                                "a template has one root (" + Quoted(parsed.Objects[parsed.RootIndex].Id) +
                                    "); give this object a parent");
            return false;
        }
        haveRoot = true;
        parsed.RootIndex = i;
    }
    if (!haveRoot) {
        error = FileError(file, "a template needs an object without a parent as its root");
        return false;
    }
    parsed.RootName = parsed.Objects[parsed.RootIndex].Name;
    data = std::move(parsed);
    return true;
}

// Gives the JSON type and value for error messages, such as: string "door". Text beyond 40 bytes
// is cut and ends in "...", so a large nested value cannot flood the message.
std::string ContentParser::Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    constexpr std::size_t kMax = 40;
    if (text.size() > kMax) {
        text = text.substr(0, kMax) + "...";
    }
    return std::string(value.type_name()) + " " + text;
}

std::optional<int> ContentParser::LayerByName(std::string_view name) { return LayerNames::Find(name); }

}  // namespace engine
