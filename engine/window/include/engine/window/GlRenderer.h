#pragma once
// GlRenderer: draws the loaded scenes with OpenGL 3.3 each frame (the Render phase of the frame loop),
// seen by the main camera (or, without one, from a fixed view of the origin):
// - the sky gradient with the sun, from the scene's SceneLighting (or a clear noon);
// - every active, enabled Renderer: built-in shapes (course boxes get edge trim, a lighter top and
//   tile seams from their material's palette), voxel models meshed once per part and cached, and
//   characters posed part by part (SkinnedMeshRenderer);
// - one directional light with a shadow map that follows the camera in whole texels (so shadows do
//   not shimmer as the camera orbits), sky and ambient light, vertex ambient occlusion, and fog;
// - particle bursts (ParticleBurst);
// - then the UI's model previews (ModelPreview), each into its slot of their shared picture, lit
//   with the scene's colours but without shadows or fog;
// - faulty content as magenta boxes.
// Objects are culled against the view and drawn instanced: one draw call per mesh and texture in
// each pass, so a level of a few hundred pieces costs a few dozen calls.
//
// The world is left-handed with +Z forward; the conversion to GL's convention is in GlMath.h.
// Install by Runtime::AddSystem(&renderer); `window` must outlive it. Main thread, with the window's
// GL context current.

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class Window;
struct SceneLightingValues;

class GlRenderer final : public EngineSystem {
public:
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;

    void Render() override;
    void Shutdown() override;

    // Objects (renderers, voxel parts and particles) drawn in the last frame's camera pass.
    int LastDrawCount() const { return _lastDrawCount; }
    // GL draw calls issued in the last frame (sky, shadow pass and camera pass).
    int LastDrawCalls() const { return _lastDrawCalls; }
    // CPU time of the last frame spent choosing and batching what to draw (culling, posing and the
    // instance data), before any of it goes to GL.
    double LastPrepareMicroseconds() const { return _lastPrepareMicroseconds; }
    // Model previews drawn in the last frame.
    int LastPreviewCount() const { return _lastPreviewCount; }

private:
    void DrawPreviews(const SceneLightingValues& lighting);

    struct Resources;
    Window& _window;
    std::unique_ptr<Resources> _gl;
    int _lastDrawCount = 0;
    int _lastDrawCalls = 0;
    double _lastPrepareMicroseconds = 0.0;
    int _lastPreviewCount = 0;
};

}  // namespace engine
