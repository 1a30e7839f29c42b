#pragma once
// GlRenderer: draws the loaded scenes with OpenGL 3.3 each frame (the Render phase of the frame loop):
// every active, enabled Renderer as its built-in shape in its material's colour, lit by one
// directional light, under a sky gradient with distance fog, seen by the main camera (or, without
// one, from a fixed view of the origin). The world is left-handed with +Z forward; the conversion to
// GL's convention happens here and nowhere else.
//
// Install() adds it to the Runtime for `window`, which must outlive the run.

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class Window;

class GlRenderer final : public EngineSystem {
public:
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;

    void Render() override;
    void Shutdown() override;

    // Objects drawn in the last frame.
    int LastDrawCount() const { return _lastDrawCount; }

private:
    struct Resources;
    Window& _window;
    std::unique_ptr<Resources> _gl;
    int _lastDrawCount = 0;
};

}  // namespace engine
