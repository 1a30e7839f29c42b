#pragma once
// Image: a rectangle in a colour, or a sprite tinted by it.
//
// Fields (besides Graphic's "color" and "raycastTarget"): "sprite" — image path under the assets
// root ("" draws a solid rectangle); "imageType" (not "type", which names the component in content)
// — 0 simple (stretched over the rectangle), 1 sliced (9-slice: the "borderLeft", "borderRight", "borderTop", "borderBottom" pixels of the image keep
// their size, the middle stretches), 2 filled (the left "fillAmount" part, 0..1, of the rectangle).

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };

class Image final : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string path);
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetBorder(float left, float right, float top, float bottom);

    void Populate(UiDrawList& list, const UiNode& node) override;
    void Reflect(Fields& fields) override;

private:
    std::uint32_t Texture();

    std::string _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
    float _borderLeft = 0.0f;
    float _borderRight = 0.0f;
    float _borderTop = 0.0f;
    float _borderBottom = 0.0f;
    std::uint32_t _texture = 0;
    std::string _loadedSprite;
};

}  // namespace engine
