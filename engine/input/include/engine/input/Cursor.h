#pragma once
// Cursor: whether the window's mouse pointer is locked to the window (relative mouse motion, as for
// mouse look) and whether it is drawn. Game code sets it; the window module applies it every frame
// (SDL relative mouse mode and cursor visibility). Headless runs only keep the state.
// Main thread only; Reset() returns to free and visible.

namespace engine {

class Cursor {
public:
    static bool IsLocked() { return _locked; }
    static bool IsVisible() { return _visible; }
    static void SetLocked(bool locked) { _locked = locked; }
    static void SetVisible(bool visible) { _visible = visible; }
    static void Reset() {
        _locked = false;
        _visible = true;
    }

private:
    static inline bool _locked = false;
    static inline bool _visible = true;
};

}  // namespace engine
