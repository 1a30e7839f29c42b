/*
 * Gives each palette slot of a material its colour, taking the authored one where its alpha is
 * above zero and deriving one from the base colour otherwise.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void MaterialPalette::Reflect(Fields& fields) {
    fields.Field("body", Body);
    fields.Field("limbs", Limbs);
    fields.Field("face", Face);
    fields.Field("pattern", Pattern);
}

// An authored colour keeps its own alpha, while a derived one is opaque. With a base red of 0.4,
// unset slots give 0.4 for the body, 0.22 for the limbs and 0.7 for the pattern; the face ignores
// the base.
engine::Color Material::Slot(PaletteSlot slot) const {
    // The slot's numeric value is the index here, so this order has to follow the enum.
    const engine::Color set[SlotCount] = {_palette.Body, _palette.Limbs, _palette.Face, _palette.Pattern};
    const engine::Color chosen = set[static_cast<int>(slot)];
    if (chosen.a > 0.0f) {
        return chosen;
    }
    const engine::Color c = _color;
    switch (slot) {
        case PaletteSlot::Body:
            return {c.r, c.g, c.b, 1.0f};
        case PaletteSlot::Limbs:
            return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1.0f};
        case PaletteSlot::Face:
            return {1.0f, 0.87f, 0.74f, 1.0f};
        case PaletteSlot::Pattern:
            return {std::min(1.0f, c.r * 0.5f + 0.5f), std::min(1.0f, c.g * 0.5f + 0.5f),
                    std::min(1.0f, c.b * 0.5f + 0.5f), 1.0f};
    }
    return c;
}

void Material::Reflect(Fields& fields) {
    fields.Field("color", _color);
    fields.Field("texture", _texture);
    fields.Field("palette", _palette);
    fields.Field("glow", _glow);
}

PEAKRUN_REGISTER_DATA_ASSET(Material);

}  // namespace engine
