#pragma once
// LayerMask: the game's 32 named layers and bit masks over them (bit n = layer n).
//
// The names and the collision matrix come from one content file, "<assets>/Layers.json":
//     {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...],
//      "ignoredCollisions": [["Player", "Trigger"], ...]}
// "layers" lists the names by layer number (at most 32; "" marks an unused slot); "ignoredCollisions"
// lists pairs of layers that never collide (every other pair does). The file is read from the
// current assets root on first use, and again after Runtime::Shutdown (the next boot may use another
// root). A missing file gives the built-in layers (Default 0, TransparentFX 1, Ignore Raycast 2,
// Water 4, UI 5) with one log line. Faults are logged with the file, the entry and the reason: an
// unreadable file or "layers" list gives the built-in layers; a bad name leaves its layer unnamed; a
// bad pair is skipped; an unknown key is ignored.
//
// A LayerMask value converts to and from int, so fields can store it as an int.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    static constexpr int LayerCount = 32;

    int Value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : Value(value) {}
    constexpr operator int() const { return Value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && (static_cast<unsigned>(Value) & (1u << layer)) != 0;
    }

    // The layer number of a name, or -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unused or out-of-range number.
    static std::string LayerToName(int layer);
    // The mask with the bits of the named layers. An unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace engine
