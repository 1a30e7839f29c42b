#pragma once
// UiGlRenderer: draws the UI over the 3D picture, in the Render phase after GlRenderer (add it to
// the Runtime after the 3D renderer). Each frame it sets the UI's screen size to the window's, builds
// the UI draw list (UiBatcher: screen canvases, then world-space canvases projected through the main
// camera) and draws it with one shader, alpha blending, no depth test, one draw call per list
// command, each command's clip as a scissor rectangle. The glyph atlas is uploaded when it changes,
// sprites on first use.
//
// Construct it with a window that outlives it; Shutdown() (or the destructor) frees its GL objects
// while the context is current.

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class Window;

class UiGlRenderer final : public EngineSystem {
public:
    explicit UiGlRenderer(Window& window);
    ~UiGlRenderer() override;

    void Render() override;
    void Shutdown() override;

    // Draw calls and quads of the last frame.
    int LastDrawCalls() const { return _lastDrawCalls; }
    int LastQuads() const { return _lastQuads; }

private:
    struct Resources;
    Window& _window;
    std::unique_ptr<Resources> _gl;
    int _lastDrawCalls = 0;
    int _lastQuads = 0;
};

}  // namespace engine
