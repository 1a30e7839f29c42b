/*
 * Turns a voxel grid into a triangle list, merging neighbouring faces with the same look into
 * larger rectangles. For each axis and each of its two directions it goes slice by slice: it
 * writes a key for every exposed face into a flat mask, then takes rectangles out of the mask
 * until nothing is left. A key holds both the cell and the corner occlusion, so the second step
 * needs no further look at the grid's cells. Parts are meshed one at a time and neither hide nor
 * darken each other's faces.
 */
#include "engine/render/VoxelMesher.h"

#include <array>

#include "engine/core/Color.h"
#include "engine/render/VoxelModel.h"

namespace engine {
namespace {

// A face's look: its cell and the occlusion level (0..3) of its four corners. Faces merge only
// when the whole key is equal, so merging never changes the shading.
std::uint32_t FaceKey(std::uint8_t cell, const std::array<int, 4>& ao) {
    // Each occlusion level takes two bits, so four fill the low byte and the cell sits above them:
    // cell 5 with all levels at 3 gives 1535.
    return static_cast<std::uint32_t>(cell) << 8 | static_cast<std::uint32_t>(ao[0] | ao[1] << 2 | ao[2] << 4 | ao[3] << 6);
}

// Two solid sides close the corner off whatever the diagonal cell holds. Otherwise each solid
// neighbour takes one level off 3, so one side plus the diagonal leaves 1.
int CornerOcclusion(bool side1, bool side2, bool corner) {
    if (side1 && side2) {
        return 0;
    }
    return 3 - (static_cast<int>(side1) + static_cast<int>(side2) + static_cast<int>(corner));
}

// Indexed by the result of CornerOcclusion: 0 is the darkest corner, 3 a fully open one.
constexpr float kOcclusionLevels[4] = {0.4f, 0.6f, 0.8f, 1.0f};

// Gamma-encoded authored colour to linear, as the shader lights in linear space.
float ToLinear(float c) { return c * c; }

}  // namespace

// The model must already have its grids, from Build or FromGrids, and partIndex must be below
// their count.
VoxelMesh VoxelMesher::Mesh(const VoxelModel& model, std::size_t partIndex) {
    return Mesh(model.Parts()[partIndex], model.Colors(), model.VoxelSize(), model.Origin());
}

VoxelMesh VoxelMesher::Mesh(const VoxelGrid& grid, const std::vector<Color>& colors, float voxelSize,
                            Vector3 origin) {
    VoxelMesh mesh;
    const int size[3] = {grid.SizeX, grid.SizeY, grid.SizeZ};
    // Gets asked about cells one step outside the grid, so the outer faces appear only if At
    // reports those as Empty.
    auto solid = [&](const int p[3]) { return grid.At(p[0], p[1], p[2]) != VoxelGrid::Empty; };
    std::vector<std::uint32_t> mask;
    std::vector<std::uint8_t> cells;

    for (int axis = 0; axis < 3; ++axis) {
        // The two directions in the slice follow the axis cyclically: for y (1) they are z (2) and
        // x (0).
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // One mask serves all slices of an axis, as they share its dimensions and each slice
        // rewrites every entry.
        mask.assign(static_cast<std::size_t>(size[u] * size[v]), 0);
        for (int side = 0; side < 2; ++side) {
            // Side 0 looks towards the negative end of the axis, side 1 towards the positive end.
            const int step = side == 0 ? -1 : 1;
            for (int slice = 0; slice < size[axis]; ++slice) {
                // Mark every exposed face in this slice with its key (0: none).
                for (int j = 0; j < size[v]; ++j) {
                    for (int i = 0; i < size[u]; ++i) {
                        int p[3];
                        p[axis] = slice;
                        p[u] = i;
                        p[v] = j;
                        const std::uint8_t cell = grid.At(p[0], p[1], p[2]);
                        int front[3] = {p[0], p[1], p[2]};
                        front[axis] += step;
                        std::uint32_t key = 0;
                        // A face counts only when the cell before it is empty, so those between
                        // two solid voxels are dropped.
                        if (cell != VoxelGrid::Empty && !solid(front)) {
                            std::array<int, 4> ao{};
                            // The corners go round the face in the same order as cu and cv below;
                            // change one and the shading lands on the wrong corners.
                            const int du[4] = {-1, 1, 1, -1};
                            const int dv[4] = {-1, -1, 1, 1};
                            for (int c = 0; c < 4; ++c) {
                                // Occlusion comes from the layer in front of the face: the two
                                // cells beside the corner and the one diagonal to it.
                                int s1[3] = {front[0], front[1], front[2]};
                                int s2[3] = {front[0], front[1], front[2]};
                                int k[3] = {front[0], front[1], front[2]};
                                s1[u] += du[c];
                                s2[v] += dv[c];
                                k[u] += du[c];
                                k[v] += dv[c];
                                ao[static_cast<std::size_t>(c)] = CornerOcclusion(solid(s1), solid(s2), solid(k));
                            }
                            // Adding 1 keeps 0 free to mean no face, even for a key that is itself
                            // 0.
                            key = FaceKey(cell, ao) + 1;
                        }
                        mask[static_cast<std::size_t>(j * size[u] + i)] = key;
                    }
                }
                // Greedy: grow each rectangle along u, then along v, while the keys match.
                for (int j = 0; j < size[v]; ++j) {
                    for (int i = 0; i < size[u];) {
                        const std::uint32_t key = mask[static_cast<std::size_t>(j * size[u] + i)];
                        if (key == 0) {
                            ++i;
                            continue;
                        }
                        int w = 1;
                        while (i + w < size[u] && mask[static_cast<std::size_t>(j * size[u] + i + w)] == key) {
                            ++w;
                        }
                        int h = 1;
                        // Only a row that matches over the full width w raises h. After a mismatch
                        // the step adds 0 and the loop ends, so h counts complete rows.
                        for (bool grow = true; grow && j + h < size[v]; h += grow ? 1 : 0) {
                            for (int k = 0; k < w; ++k) {
                                if (mask[static_cast<std::size_t>((j + h) * size[u] + i + k)] != key) {
                                    grow = false;
                                    break;
                                }
                            }
                        }
                        // Clearing the rectangle keeps later rows from emitting its faces again.
                        for (int y = 0; y < h; ++y) {
                            for (int x = 0; x < w; ++x) {
                                mask[static_cast<std::size_t>((j + y) * size[u] + i + x)] = 0;
                            }
                        }
                        const std::uint32_t face = key - 1;
                        const std::uint8_t cell = static_cast<std::uint8_t>(face >> 8);
                        const std::array<int, 4> ao = {static_cast<int>(face & 3), static_cast<int>(face >> 2 & 3),
                                                       static_cast<int>(face >> 4 & 3), static_cast<int>(face >> 6 & 3)};
                        // Corners in the order of the AO samples: (−u,−v), (+u,−v), (+u,+v), (−u,+v).
                        const int cu[4] = {i, i + w, i + w, i};
                        const int cv[4] = {j, j, j + h, j + h};
                        VoxelVertex corners[4];
                        float normal[3] = {0, 0, 0};
                        normal[axis] = static_cast<float>(step);
                        float color[3] = {1, 1, 1};
                        // A slot of -1 means the colour is in the vertex. Cells 1 to 4 become
                        // slots 0 to 3 and keep white vertices.
                        float slot = -1.0f;
                        if (cell >= VoxelGrid::FirstColor && cell - VoxelGrid::FirstColor < static_cast<int>(colors.size())) {
                            const Color& c = colors[static_cast<std::size_t>(cell - VoxelGrid::FirstColor)];
                            color[0] = ToLinear(c.r);
                            color[1] = ToLinear(c.g);
                            color[2] = ToLinear(c.b);
                        } else if (cell >= 1 && cell <= 4) {
                            slot = static_cast<float>(cell - 1);
                        }
                        const float offset[3] = {grid.Offset.x - origin.x, grid.Offset.y - origin.y,
                                                 grid.Offset.z - origin.z};
                        for (int c = 0; c < 4; ++c) {
                            float p[3];
                            // A voxel fills the space from slice to slice + 1, so in slice 2 the
                            // negative face lies at 2 and the positive one at 3.
                            p[axis] = static_cast<float>(slice + (side == 0 ? 0 : 1));
                            p[u] = static_cast<float>(cu[c]);
                            p[v] = static_cast<float>(cv[c]);
                            VoxelVertex& out = corners[c];
                            for (int a = 0; a < 3; ++a) {
                                // Grid offset and origin are both in voxels, so scaling comes
                                // last.
                                out.Position[a] = (p[a] + offset[a]) * voxelSize;
                                out.Normal[a] = normal[a];
                                out.Color[a] = color[a];
                            }
                            out.Slot = slot;
                            out.Occlusion = kOcclusionLevels[ao[static_cast<std::size_t>(c)]];
                        }
                        // Split along the diagonal whose ends are brighter together: no dark streaks.
                        const bool flip = ao[0] + ao[2] < ao[1] + ao[3];
                        // Both orders go round the same way and differ only in the shared
                        // diagonal, 0-2 or 1-3. Levels 0, 3, 3, 3 compare 3 with 6, so the split
                        // runs along 1-3 and the dark corner stays in one triangle.
                        const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {1, 2, 3, 1, 3, 0}};
                        for (int k : order[flip ? 1 : 0]) {
                            mesh.Vertices.push_back(corners[k]);
                        }
                        // Skips the columns just consumed.
                        i += w;
                    }
                }
            }
        }
    }
    return mesh;
}

}  // namespace engine
