/*
 * Maps a layer name to its number. Find asks the function installed by SetLookup, or FindBuiltIn
 * when there is none; an installed lookup replaces the built-in table entirely, with no fallback
 * for names it does not know.
 */
#include "engine/core/LayerNames.h"

#include <array>

namespace engine {
namespace {

LayerNames::Lookup& CurrentLookup() {
    static LayerNames::Lookup lookup;
    return lookup;
}

}  // namespace

std::optional<int> LayerNames::Find(std::string_view name) {
    const Lookup& lookup = CurrentLookup();
    return lookup ? lookup(name) : FindBuiltIn(name);
}

// Passing an empty lookup brings the built-in table back.
void LayerNames::SetLookup(Lookup lookup) { CurrentLookup() = std::move(lookup); }

std::optional<int> LayerNames::FindBuiltIn(std::string_view name) {
    struct NamedLayer {
        std::string_view Name;
        int Layer;
    };
    static constexpr std::array<NamedLayer, 5> kLayers = {{
        {"Default", 0},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
    }};
    for (const NamedLayer& layer : kLayers) {
        // Exact, case-sensitive match: "ui" finds nothing.
        if (layer.Name == name) {
            return layer.Layer;
        }
    }
    return std::nullopt;
}

}  // namespace engine
