/*
 * Turns layer names into numbers and bit masks by asking the current LayerTable on each call. It
 * also registers a lookup with LayerNames during static initialization, so code in core can
 * resolve names through the same table.
 */
#include "engine/physics/LayerMask.h"

#include "LayerTable.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerNames.h"

namespace engine {
namespace {

template <class Names>
int MaskOf(const Names& names) {
    const LayerTable& table = LayerTable::Current();
    int mask = 0;
    for (const auto& name : names) {
        const int layer = table.NameToLayer(name);
        if (layer < 0) {
            Debug::LogError("LayerMask::GetMask: no layer named \"" + std::string(name) + "\"");
            continue;
        }
        // One bit per layer: layers 0 and 4 give 1 | 16 = 17. The shift is unsigned because layer
        // 31 lands on the sign bit of an int.
        mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

// Content files name layers by the game's own table once physics is linked in.
const bool kLayerNamesInstalled = [] {
    LayerNames::SetLookup([](std::string_view name) -> std::optional<int> {
        const int layer = LayerTable::Current().NameToLayer(name);
        // LayerNames expects an empty optional for an unknown name, not -1.
        return layer >= 0 ? std::optional<int>(layer) : std::nullopt;
    });
    return true;
}();

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    return LayerTable::Current().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return LayerTable::Current().Name(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return MaskOf(names);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    return MaskOf(names);
}

}  // namespace engine
