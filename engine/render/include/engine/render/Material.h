#pragma once
// Material: how a surface looks: a linear RGBA colour, an optional texture (a path relative to the
// assets root, "" for none) and the palette of a voxel model's parts. A data asset, so a material
// loaded by resource path is one shared object for the whole run: changing it changes every
// renderer that uses it. A skin is a material: swapping it recolours the whole character at once.
//
// File form:
//   {"type": "Material", "color": [r, g, b, a], "texture": "Textures/Stone.png",
//    "palette": {"body": "#E8742A", "limbs": "#3A4A9C", "face": "#FFE0BD", "pattern": "#FFFFFF"},
//    "glow": 0.3}
// The colour's alpha may be left out (opaque); below 1 the surface is see-through. "glow" (0..1,
// default 0) makes a surface shine by itself, so goals and pick-ups stand out in the shade. Headless runs never read the texture; a texture that
// cannot be read is logged once with its file and the surface is drawn in magenta.
//
// The palette (every entry optional): voxel models paint some voxels with a palette slot instead of
// a fixed colour (VoxelModel.h: '1' body, '2' limbs, '3' face, '4' pattern), and the material says
// what colour each slot is:
//   body    — torso and head of a character; the walls of a box-shaped piece
//   limbs   — arms and legs; the trim along a box piece's edges
//   face    — the face plate (eyes are fixed dark voxels on it); the top of a box piece
//   pattern — stripes, belts and badges; a box piece's tile seams
// A slot left out follows `color`: body = color, limbs = color darkened, face = a light skin tone,
// pattern = color lightened. So an old one-colour material still dresses a character sensibly.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

namespace engine {

class Fields;

enum class PaletteSlot { Body = 0, Limbs = 1, Face = 2, Pattern = 3 };

// Entries with alpha 0 (the default) are "not set": see Material::Slot for what they become.
struct MaterialPalette {
    engine::Color Body = engine::Color::Clear();
    engine::Color Limbs = engine::Color::Clear();
    engine::Color Face = engine::Color::Clear();
    engine::Color Pattern = engine::Color::Clear();

    void Reflect(Fields& fields);
};

class Material final : public DataAsset {
public:
    static constexpr int SlotCount = 4;

    Material() = default;
    explicit Material(engine::Color color, std::string texture = {})
        : _color(color), _texture(std::move(texture)) {}

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    bool HasTexture() const { return !_texture.empty(); }

    float Glow() const { return _glow; }
    void SetGlow(float glow) { _glow = glow; }

    const MaterialPalette& Palette() const { return _palette; }
    void SetPalette(const MaterialPalette& palette) { _palette = palette; }
    // The colour a palette slot is drawn in: the palette's entry, or the one derived from Color().
    engine::Color Slot(PaletteSlot slot) const;

    void Reflect(Fields& fields) override;

private:
    engine::Color _color = engine::Color::White();
    std::string _texture;
    MaterialPalette _palette;
    float _glow = 0.0f;
};

}  // namespace engine
