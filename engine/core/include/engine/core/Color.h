#pragma once
// Color: linear RGBA, each channel nominally 0..1 (values outside are kept; ToHex clamps).

#include <string>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Transparent black.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Hue, saturation and value each 0..1 (hue wraps, so 1 is red again; s and v are clamped).
    // The result is opaque.
    static Color HSVToRGB(float h, float s, float v);
    // The inverse of HSVToRGB, ignoring alpha: h in [0, 1), and h = 0 for greys.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    // Channels clamped to 0..1, scaled to 0..255 and rounded: "RRGGBB" in upper case, no '#',
    // no alpha (as used in <color=#RRGGBB> rich-text tags).
    std::string ToHex() const;

    // All four channels, t clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);

    constexpr bool operator==(const Color&) const = default;
};

// Channel-wise arithmetic on all four channels (tints, fades).
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}

}  // namespace engine
