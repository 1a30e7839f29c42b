#pragma once
// LayerNames: how content files name layers ("layer": "Player"). The engine knows the built-in
// names (Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5); the physics module, which owns
// the game's layer table (assets/Layers.json), installs its own lookup when it is linked in.

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class LayerNames {
public:
    using Lookup = std::function<std::optional<int>(std::string_view name)>;

    // The layer called `name`, or nullopt when there is none.
    static std::optional<int> Find(std::string_view name);
    // Replaces the lookup (null restores the built-in names).
    static void SetLookup(Lookup lookup);
    static std::optional<int> FindBuiltIn(std::string_view name);
};

}  // namespace engine
