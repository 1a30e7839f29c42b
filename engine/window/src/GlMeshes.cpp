/*
 * Builds the triangle lists of the built-in shapes, uploads meshes to GL and draws ranges of
 * instances. The shape builders return plain vertex lists; UploadMesh turns such a list into a
 * vertex array and buffer with its bounding radius. The instance attributes are enabled at upload
 * but get their addresses in DrawInstanced, since each draw starts at another place in the shared
 * instance buffer. The attribute numbers here have to match the world and shadow shaders.
 */
#include "GlMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Vector3.h"

namespace engine::gl {
namespace {

// Splits the quad into triangles a-b-c and a-c-d, so the corners must go round the edge in order;
// all six vertices share one flat normal.
void AddQuad(std::vector<VoxelVertex>& v, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    for (const Vector3& p : {a, b, c, a, c, d}) {
        v.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {1, 1, 1}, -1.0f, 1.0f});
    }
}

// Points the bound VAO's instance attributes at `first` in the instance buffer.
void PointInstances(std::size_t first) {
    // The pointers take whatever buffer is bound to GL_ARRAY_BUFFER, so the instance buffer must
    // be bound along with the VAO. An Instance is 43 floats, 172 bytes: with first at 10, Model
    // starts at byte 1720 and Color at 1784.
    const GLsizei stride = sizeof(Instance);
    const auto at = [first](std::size_t offset) {
        return reinterpret_cast<void*>(first * sizeof(Instance) + offset);
    };
    // A 4x4 matrix attribute takes four locations, one per column, here 5 to 8; the palette's four
    // colours take 10 to 13 in the same way.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(5 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, Model) + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, Color)));
    for (GLuint slot = 0; slot < 4; ++slot) {
        glVertexAttribPointer(10 + slot, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, Palette) + slot * 4 * sizeof(float)));
    }
    glVertexAttribPointer(14, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, Scale)));
    // Location 15 is the last of the 16 that GL 3.3 guarantees, so further instance data has to
    // share an existing attribute.
    glVertexAttribPointer(15, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, Params)));
}

}  // namespace

std::vector<VoxelVertex> BoxVertices() {
    std::vector<VoxelVertex> v;
    const float h = 0.5f;
    AddQuad(v, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(v, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    AddQuad(v, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(v, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return v;
}

std::vector<VoxelVertex> RoundVertices(float halfCylinder) {
    std::vector<VoxelVertex> v;
    const int rings = 16;
    const int segments = 24;
    auto point = [&](int ring, int segment) {
        // Ring 0 is the top pole and ring 16 the bottom one, with phi going once round the
        // vertical axis.
        const float theta = 3.14159265f * static_cast<float>(ring) / rings;
        const float phi = 2.0f * 3.14159265f * static_cast<float>(segment) / segments;
        const Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        Vector3 p = n * 0.5f;
        // Moves the two half spheres apart; the band of quads between them stretches into the
        // capsule's side. With 0.5 the top reaches 0.5 + 0.5 = 1. The normals are left as the
        // sphere's.
        p.y += n.y >= 0.0f ? halfCylinder : -halfCylinder;
        return VoxelVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {1, 1, 1}, -1.0f, 1.0f};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const VoxelVertex a = point(ring, segment), b = point(ring + 1, segment);
            const VoxelVertex c = point(ring + 1, segment + 1), d = point(ring, segment + 1);
            // At the poles two corners of a quad meet, so one of its two triangles there has no
            // area and draws nothing.
            for (const VoxelVertex& corner : {a, b, c, a, c, d}) {
                v.push_back(corner);
            }
        }
    }
    return v;
}

std::vector<VoxelVertex> StandVertices() {
    std::vector<VoxelVertex> v;
    const int segments = 24;
    const float h = 0.5f;
    auto rim = [&](int segment) {
        const float phi = 2.0f * 3.14159265f * static_cast<float>(segment) / segments;
        return Vector3{std::cos(phi), 0.0f, std::sin(phi)};
    };
    auto put = [&](Vector3 p, Vector3 n) { v.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {1, 1, 1}, -1.0f, 1.0f}); };
    for (int segment = 0; segment < segments; ++segment) {
        const Vector3 a = rim(segment), b = rim(segment + 1);
        // One slice of the top disc, a triangle from the centre to two neighbouring rim points.
        put({0.0f, h, 0.0f}, {0, 1, 0});
        put({a.x * h, h, a.z * h}, {0, 1, 0});
        put({b.x * h, h, b.z * h}, {0, 1, 0});
        // The side is flat-shaded: the normal is the direction midway between the two rim points.
        AddQuad(v, {a.x * h, -h, a.z * h}, {b.x * h, -h, b.z * h}, {b.x * h, h, b.z * h}, {a.x * h, h, a.z * h},
                (a + b).Normalized());
    }
    return v;
}

Mesh UploadMesh(const std::vector<VoxelVertex>& vertices, GLuint instanceBuffer) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.Vao);
    glGenBuffers(1, &mesh.Vbo);
    glBindVertexArray(mesh.Vao);
    // The mesh's own buffer must be bound while locations 0 to 4 are set, because each pointer
    // call records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(VoxelVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(VoxelVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VoxelVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VoxelVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VoxelVertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VoxelVertex, Slot)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VoxelVertex, Occlusion)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Divisor 1 steps these attributes once per instance instead of once per vertex. Their
    // pointers are not set yet, so the mesh must be drawn through DrawInstanced.
    for (GLuint location = 5; location <= 15; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    mesh.Count = static_cast<GLsizei>(vertices.size());
    // Measured from the mesh's origin, not its middle, so the sphere holds under any rotation
    // about the origin. The unit box gives about 0.866; an empty list gives 0.
    float radius = 0.0f;
    for (const VoxelVertex& v : vertices) {
        radius = std::max(radius, std::sqrt(v.Position[0] * v.Position[0] + v.Position[1] * v.Position[1] +
                                            v.Position[2] * v.Position[2]));
    }
    mesh.Radius = radius;
    return mesh;
}

void DrawInstanced(const Mesh& mesh, GLuint instanceBuffer, std::pair<std::size_t, std::size_t> range) {
    glBindVertexArray(mesh.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // GL 3.3 has no draw call with a first-instance argument, so the start of the range is built
    // into the attribute pointers.
    PointInstances(range.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.Count, static_cast<GLsizei>(range.second));
}

}  // namespace engine::gl
