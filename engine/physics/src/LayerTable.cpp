/*
 * Keeps one process-wide table of layer names and a symmetric collision matrix with one 32-bit row
 * per layer. Current reloads it when the assets root differs from the one last read, while Loaded
 * skips that comparison. Loading starts from the built-in layers and puts the file's content over
 * them, so an early return still leaves a usable table.
 */
#include "LayerTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr const char* kFile = "Layers.json";

LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

LayerTable& LayerTable::Current() {
    LayerTable& table = Table();
    // A reload refills the same static object: references handed out earlier stay valid but see
    // the new content, and matrix changes made at run time are lost.
    if (!table._loaded || table._root != Assets::Root()) {
        table.LoadFile(Assets::Root());
    }
    return table;
}

LayerTable& LayerTable::Loaded() {
    LayerTable& table = Table();
    if (!table._loaded) {
        table.LoadFile(Assets::Root());
    }
    return table;
}

void LayerTable::Reset() {
    Table()._loaded = false;
    Table()._root.clear();
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, layer 3 in the built-in table.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kCount; ++i) {
        if (_names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& LayerTable::Name(int layer) const {
    static const std::string kNone;
    return layer >= 0 && layer < kCount ? _names[static_cast<std::size_t>(layer)] : kNone;
}

// Writes both rows so that Collides gives the same answer in either order: ignoring layers 4 and 0
// clears bit 0 of row 4 and bit 4 of row 0. Both layers must be from 0 to 31, since they are used
// as indices unmasked.
void LayerTable::SetCollides(int layerA, int layerB, bool collide) {
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    if (collide) {
        _matrix[a] |= 1u << b;
        _matrix[b] |= 1u << a;
    } else {
        _matrix[a] &= ~(1u << b);
        _matrix[b] &= ~(1u << a);
    }
}

void LayerTable::LoadBuiltIn() {
    _names = {};
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
    _matrix.fill(0xFFFFFFFFu);
}

void LayerTable::LoadFile(const std::string& root) {
    LoadBuiltIn();
    _root = root;
    // Set before the file is read, so a missing or broken file is reported once and not read again
    // on every Current call.
    _loaded = true;

    std::string text;
    std::string error;
    if (!Assets::ReadText(kFile, text, error)) {
        Debug::Log(std::string(kFile) + " not found under the assets root (" + error +
                   "); using the built-in layers");
        return;
    }
    const std::string where = Assets::PathOf(kFile);
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError(where + ": not a JSON object; using the built-in layers");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "layers" && key != "ignoredCollisions") {
            Debug::LogError(where + ": unknown key \"" + key + "\" (ignored)");
        }
    }

    const auto layers = json.find("layers");
    if (layers == json.end() || !layers->is_array()) {
        Debug::LogError(where + ": layers: expected a list of layer names; using the built-in layers");
        return;
    }
    if (layers->size() > static_cast<std::size_t>(kCount)) {
        Debug::LogError(where + ": layers: " + std::to_string(layers->size()) + " names, at most " +
                        std::to_string(kCount) + " (the rest ignored)");
    }
    // Collected apart from _names, then replacing it whole: built-in names the file doesn't repeat
    // are gone, and slots past the end of the list are unnamed.
    std::array<std::string, kCount> names{};
    for (std::size_t i = 0; i < layers->size() && i < static_cast<std::size_t>(kCount); ++i) {
        const nlohmann::json& name = (*layers)[i];
        if (!name.is_string()) {
            Debug::LogError(where + ": layers[" + std::to_string(i) + "]: expected a name (\"\" for none)");
            continue;
        }
        const std::string& layerName = name.get_ref<const std::string&>();
        bool duplicate = false;
        // Empty names skip the comparison, so any number of layers can be left unnamed. For a
        // repeated name the lowest layer keeps it.
        for (std::size_t j = 0; j < i && !layerName.empty(); ++j) {
            duplicate = duplicate || names[j] == layerName;
        }
        if (duplicate) {
            Debug::LogError(where + ": layers[" + std::to_string(i) + "]: \"" + layerName +
                            "\" names an earlier layer too (this one left unnamed)");
            continue;
        }
        names[i] = layerName;
    }
    _names = names;

    const auto ignored = json.find("ignoredCollisions");
    if (ignored == json.end()) {
        return;
    }
    if (!ignored->is_array()) {
        Debug::LogError(where + ": ignoredCollisions: expected a list of [layer, layer] pairs");
        return;
    }
    for (std::size_t i = 0; i < ignored->size(); ++i) {
        const nlohmann::json& pair = (*ignored)[i];
        const std::string at = where + ": ignoredCollisions[" + std::to_string(i) + "]: ";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            Debug::LogError(at + "expected a pair of layer names");
            continue;
        }
        // NameToLayer searches _names, so the file's names must already be in place. A pair can
        // therefore use only names from this file's list.
        const int a = NameToLayer(pair[0].get_ref<const std::string&>());
        const int b = NameToLayer(pair[1].get_ref<const std::string&>());
        if (a < 0 || b < 0) {
            // Names the first of the two that failed; when both are unknown, only that one is
            // logged.
            Debug::LogError(at + "no layer named \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
            continue;
        }
        SetCollides(a, b, false);
    }
}

}  // namespace engine
