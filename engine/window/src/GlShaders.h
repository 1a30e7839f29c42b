#pragma once
// GLSL sources of the world renderer (OpenGL 3.3 core). Attribute locations are shared by every
// mesh: 0 position, 1 normal, 2 voxel colour, 3 palette slot, 4 occlusion; per instance 5–8 model
// matrix, 9 colour, 10–13 palette, 14 scale, 15 params (x glow, y style: 0 voxel, 1 course box,
// 2 plain colour).

namespace engine::gl {

// Compiles and links a program (the world renderer's and the UI renderer's); a fault is logged with
// GL's message (the program then draws nothing).
unsigned LinkProgram(const char* vertex, const char* fragment);

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::gl
