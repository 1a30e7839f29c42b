#pragma once
// Material: how a surface looks: a linear RGBA colour and an optional texture (a path relative to the
// assets root, "" for none). A data asset, so a material loaded by resource path is one shared object
// for the whole run: changing it changes every renderer that uses it.
//
// File form: {"type": "Material", "color": [r, g, b, a], "texture": "Textures/Skins/Robot.png"}.
// The colour's alpha may be left out (opaque). Headless runs never read the texture.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

namespace engine {

class Material final : public DataAsset {
public:
    Material() = default;
    explicit Material(engine::Color color, std::string texture = {})
        : _color(color), _texture(std::move(texture)) {}

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    bool HasTexture() const { return !_texture.empty(); }

    void Reflect(Fields& fields) override;

private:
    engine::Color _color = engine::Color::White();
    std::string _texture;
};

}  // namespace engine
