#pragma once
// UiScreen: the size of the screen the UI lays out on, in window pixels. The window module sets it
// every frame; headless runs keep the default 1920x1080 unless a test sets another. Main thread only.

#include "engine/core/Vector2.h"

namespace engine {

class UiScreen {
public:
    static constexpr float DefaultWidth = 1920.0f;
    static constexpr float DefaultHeight = 1080.0f;

    static float Width() { return _width; }
    static float Height() { return _height; }
    static Vector2 Size() { return {_width, _height}; }
    // Sizes below one pixel are ignored.
    static void SetSize(float width, float height) {
        if (width >= 1.0f && height >= 1.0f) {
            _width = width;
            _height = height;
        }
    }
    static void Reset() {
        _width = DefaultWidth;
        _height = DefaultHeight;
    }

private:
    static inline float _width = DefaultWidth;
    static inline float _height = DefaultHeight;
};

}  // namespace engine
