#pragma once
// The renderer's meshes: one vertex layout for every mesh (VoxelVertex: built-in shapes are white,
// unshaded voxels), uploaded once, and the per-instance data of instanced draws. Attribute
// locations are listed in GlShaders.h. Main thread, GL context current.

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/VoxelMesher.h"

namespace engine::gl {

// What one drawn copy of a mesh needs; laid out as the instance attributes 5–15.
struct Instance {
    float Model[16];
    float Color[4];
    float Palette[16];
    float Scale[3];
    float Params[4];
};
static_assert(sizeof(Instance) == 43 * sizeof(float));

// A mesh in GL buffers; its VAO also carries the instance attributes (pointed per draw).
struct Mesh {
    GLuint Vao = 0;
    GLuint Vbo = 0;
    GLsizei Count = 0;
    float Radius = 1.0f;  // bounding sphere about the mesh's origin
};

// The unit box (−0.5..0.5), a sphere of radius 0.5, or a capsule 2 tall with radius 0.5 when
// `halfCylinder` is 0.5.
std::vector<VoxelVertex> BoxVertices();
std::vector<VoxelVertex> RoundVertices(float halfCylinder);
// A low round stand: a cylinder of radius 0.5 from y −0.5 to 0.5 with its top and side but no
// bottom, coarse enough to cost little in small pictures (216 vertices against a sphere's 2,304).
std::vector<VoxelVertex> StandVertices();

// Uploads `vertices` into a new mesh whose instance attributes read from `instanceBuffer`.
Mesh UploadMesh(const std::vector<VoxelVertex>& vertices, GLuint instanceBuffer);

// One instanced call: `range` is (first instance, count) in the instance buffer.
void DrawInstanced(const Mesh& mesh, GLuint instanceBuffer, std::pair<std::size_t, std::size_t> range);

}  // namespace engine::gl
