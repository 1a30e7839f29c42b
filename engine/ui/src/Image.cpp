/*
 * Draws a sprite, or a plain coloured box when no sprite is named, as one quad, a partly filled
 * quad or nine slices. The setters only store values; Populate resolves the texture through
 * Texture, picks the shape from the image type and adds quads to the draw list.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiTextures.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(Image);

void Image::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    fields.Field("sprite", _sprite);
    fields.Field("imageType", _type);
    fields.Field("fillAmount", _fillAmount);
    fields.Field("borderLeft", _borderLeft);
    fields.Field("borderRight", _borderRight);
    fields.Field("borderTop", _borderTop);
    fields.Field("borderBottom", _borderBottom);
}

void Image::SetSprite(std::string path) {
    _sprite = std::move(path);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetBorder(float left, float right, float top, float bottom) {
    _borderLeft = left;
    _borderRight = right;
    _borderTop = top;
    _borderBottom = bottom;
}

std::uint32_t Image::Texture() {
    if (_sprite.empty()) {
        return 0;
    }
    // Loads only when the path differs from the last one tried, so drawing each frame does not go
    // back to UiTextures.
    if (_loadedSprite != _sprite) {
        _texture = UiTextures::Load(_sprite);
        _loadedSprite = _sprite;
    }
    return _texture;
}

void Image::Populate(UiDrawList& list, const UiNode& node) {
    Color color = EffectiveColor();
    color.a *= node.Alpha;
    Rect screen = node.ScreenRect;
    const std::uint32_t texture = Texture();
    list.SetTexture(texture);
    if (_type == ImageType::Filled) {
        // Clamped again because reflection exposes _fillAmount itself, past SetFillAmount. At 0.25
        // a 200 pixel box draws 50 pixels wide, and below it takes the first quarter of the
        // texture, so the picture is cropped and not squeezed.
        screen.width *= std::clamp(_fillAmount, 0.0f, 1.0f);
    }
    if (texture == 0) {
        list.AddQuad(screen, GlyphAtlas::Instance().WhiteUv(), color);
        return;
    }
    const UiImage* image = UiTextures::Get(texture);
    if (_type == ImageType::Filled) {
        list.AddQuad(screen, {0.0f, 0.0f, std::clamp(_fillAmount, 0.0f, 1.0f), 1.0f}, color);
        return;
    }
    if (_type != ImageType::Sliced || image == nullptr || image->Width == 0 || image->Height == 0) {
        list.AddQuad(screen, {0.0f, 0.0f, 1.0f, 1.0f}, color);
        return;
    }
    // Nine pieces: the borders keep their pixel size (scaled with the canvas), the middle stretches.
    const float scaleX = node.Placement.Scale.x;
    const float scaleY = node.Placement.Scale.y;
    // Each border stops at half the box so opposite borders cannot overlap: a border of 20 at
    // scale 2 wants 40 pixels but gets 30 in a box 60 wide.
    const float left = std::min(_borderLeft * scaleX, screen.width * 0.5f);
    const float right = std::min(_borderRight * scaleX, screen.width * 0.5f);
    const float bottom = std::min(_borderBottom * scaleY, screen.height * 0.5f);
    const float top = std::min(_borderTop * scaleY, screen.height * 0.5f);
    const float xs[4] = {screen.x, screen.x + left, screen.XMax() - right, screen.XMax()};
    const float ys[4] = {screen.y, screen.y + bottom, screen.YMax() - top, screen.YMax()};
    const float w = static_cast<float>(image->Width);
    const float h = static_cast<float>(image->Height);
    // Taken from the unscaled borders: 16 pixels on both sides of a 64 pixel image give 0, 0.25,
    // 0.75, 1.
    const float us[4] = {0.0f, _borderLeft / w, 1.0f - _borderRight / w, 1.0f};
    // v runs down from the top row, screen y runs up.
    const float vs[4] = {1.0f, 1.0f - _borderBottom / h, _borderTop / h, 0.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // A side without a border leaves its pieces with no width or height.
            if (piece.IsEmpty()) {
                continue;
            }
            // Row 0 is the bottom of the screen, where v is largest, so the piece's smaller v
            // comes from vs[row + 1] and the height stays positive.
            const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            list.AddQuad(piece, uv, color);
        }
    }
}

}  // namespace engine
