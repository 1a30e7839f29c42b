/*
 * Converts colours between RGB and HSV, writes them as hex and blends them. Hue runs from 0 to 1
 * around the wheel, and the HSV conversions ignore alpha on the way in and set it to 1 on the way
 * out.
 */
#include "engine/core/Color.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    s = Mathf::Clamp01(s);
    v = Mathf::Clamp01(v);
    // Hue as one of six 60-degree sectors of the colour wheel, red at 0.
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Caps the index in case rounding brings the sector up to 6. For example h = 0.25 with s = v =
    // 1 gives sector 1.5, index 1 and fraction 0.5, hence (0.5, 1, 0).
    const int index = Mathf::Min(static_cast<int>(sector), 5);
    const float fraction = sector - static_cast<float>(index);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * fraction);
    const float t = v * (1.0f - s * (1.0f - fraction));
    switch (index) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float chroma = max - min;
    v = max;
    s = max > 0.0f ? chroma / max : 0.0f;
    // Greys have no hue, and dividing by their zero chroma must be avoided, so hue is reported as
    // 0.
    if (!(chroma > 0.0f)) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / chroma;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / chroma;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / chroma;
    }
    // The red case can be negative: (1, 0, 0.5) gives sector -0.5, which wraps to a hue of about
    // 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(6);
    for (const float channel : {r, g, b}) {
        // NaN clamps through to 0 rather than reaching the int conversion.
        const float clamped = channel > 0.0f ? Mathf::Min(channel, 1.0f) : 0.0f;
        // Rounds to nearest, so 0.5 becomes 127.5, then 128, written as "80". Alpha is left out.
        const int byte = static_cast<int>(std::lround(clamped * 255.0f));
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xF]);
    }
    return hex;
}

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
