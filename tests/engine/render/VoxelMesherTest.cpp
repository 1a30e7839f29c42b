// The voxel mesher's output: only faces between filled and empty voxels, merged where they look
// the same, with corner shading from the neighbours.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/VoxelMesher.h"
#include "engine/render/VoxelModel.h"

using namespace engine;

namespace {

// Cell values from FirstColor on index the colour list given to the mesher: kRed is entry 0 and
// kRed + 1 is entry 1, the blue in MeshOf.
constexpr std::uint8_t kRed = VoxelGrid::FirstColor;

// With a voxel size of 1 and no origin, vertex positions equal grid coordinates and one voxel face
// has area 1. The area checks and the position filters below depend on both.
VoxelMesh MeshOf(const VoxelGrid& grid) {
    return VoxelMesher::Mesh(grid, {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}, 1.0f, Vector3::Zero());
}

// Faces a correct mesher must cover: one per filled voxel side that touches an empty cell.
int ExposedFaces(const VoxelGrid& g) {
    int faces = 0;
    // The neighbour lookups step outside the grid at its border, to -1 or to the size itself. At
    // has to answer Empty there, or the outer faces would not be counted.
    const int steps[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int y = 0; y < g.SizeY; ++y)
        for (int z = 0; z < g.SizeZ; ++z)
            for (int x = 0; x < g.SizeX; ++x)
                if (g.At(x, y, z) != VoxelGrid::Empty)
                    for (const auto& s : steps)
                        faces += g.At(x + s[0], y + s[1], z + s[2]) == VoxelGrid::Empty ? 1 : 0;
    return faces;
}

// Sums the triangles, three vertices each. Merging leaves the sum unchanged, while a doubled or
// inner face raises it, so it can be compared with ExposedFaces however the quads were cut.
double MeshArea(const VoxelMesh& mesh) {
    double area = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.Vertices.size(); i += 3) {
        const auto p = [&](std::size_t k) {
            const float* v = mesh.Vertices[i + k].Position;
            return Vector3{v[0], v[1], v[2]};
        };
        // Half the length of the cross product is a triangle's area, so the two triangles of a
        // unit face add up to 1.
        area += 0.5 * Vector3::Cross(p(1) - p(0), p(2) - p(0)).Magnitude();
    }
    return area;
}

// The quad count checks merging and the area checks coverage. Two voxels in a row have 10 exposed
// unit faces but need only 6 quads; a wall left between them would raise the area from 10 to 12.
TEST(VoxelMesher, TouchingVoxelsShareNoFaceAndEqualFacesMerge) {
    struct Case {
        const char* Name;
        int X, Y, Z;
        std::size_t Quads;
    };
    const Case cases[] = {
        {"one voxel", 1, 1, 1, 6},
        {"two in a row", 2, 1, 1, 6},
        {"2x2x2 block", 2, 2, 2, 6},
        {"a 16x1x16 slab", 16, 1, 16, 6},
    };
    for (const Case& c : cases) {
        const VoxelGrid grid = VoxelGrid::Solid(c.X, c.Y, c.Z, kRed);
        const VoxelMesh mesh = MeshOf(grid);
        EXPECT_EQ(mesh.QuadCount(), c.Quads) << c.Name;
        EXPECT_NEAR(MeshArea(mesh), ExposedFaces(grid), 1e-3) << c.Name << ": the surface, no inner walls";
    }
}

TEST(VoxelMesher, AnIrregularShapeIsCoveredExactlyOnceAndColoursStaySeparate) {
    VoxelGrid grid = VoxelGrid::Solid(5, 4, 5, VoxelGrid::Empty);
    // The sum modulo 4 leaves scattered holes and x + z modulo 3 picks the colour. Cell (0,0,0)
    // gives 0 and stays empty, (1,0,0) gives 7 % 4 = 3 and is red, (0,1,0) gives 3 and is blue.
    for (int y = 0; y < 4; ++y)
        for (int z = 0; z < 5; ++z)
            for (int x = 0; x < 5; ++x)
                if ((x * 7 + y * 3 + z * 5) % 4 != 0)
                    grid.Set(x, y, z, (x + z) % 3 == 0 ? kRed + 1 : kRed);
    const VoxelMesh mesh = MeshOf(grid);
    EXPECT_NEAR(MeshArea(mesh), ExposedFaces(grid), 1e-3);
    EXPECT_LT(mesh.QuadCount(), static_cast<std::size_t>(ExposedFaces(grid))) << "some faces merged";

    // Every face keeps the colour of its own voxel: a blue voxel's faces are blue.
    for (const VoxelVertex& v : mesh.Vertices) {
        // A vertex blended from both colours, such as (0.5, 0, 0.5), counts as neither and fails.
        const bool red = v.Color[0] > 0.5f && v.Color[2] < 0.5f;
        const bool blue = v.Color[2] > 0.5f && v.Color[0] < 0.5f;
        EXPECT_TRUE(red || blue);
        // Slot -1 marks a vertex with a fixed colour of its own instead of a palette slot.
        EXPECT_FLOAT_EQ(v.Slot, -1.0f);
    }
}

TEST(VoxelMesher, CornersNextToAWallAreShadedAndOpenOnesAreNot) {
    // A 3x3 floor with one voxel standing in the middle.
    VoxelGrid grid = VoxelGrid::Solid(3, 2, 3, VoxelGrid::Empty);
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 3; ++x)
            grid.Set(x, 0, z, kRed);
    // The post fills 1..2 in x and z and stands on the floor's top at y = 1, so its own top is at
    // y = 2.
    grid.Set(1, 1, 1, kRed);
    const VoxelMesh mesh = MeshOf(grid);
    // Each starts at the value that fails its check, so the test cannot pass if the filter below
    // matches no vertices.
    float floorDarkest = 1.0f, floorBrightest = 0.0f;
    for (const VoxelVertex& v : mesh.Vertices) {
        if (v.Normal[1] > 0.5f && std::abs(v.Position[1] - 1.0f) < 1e-4f) {  // the floor's top
            // The limits are inclusive because the shaded corners lie exactly on the edge of the
            // post's footprint, at 1 or 2.
            const bool besideThePost = v.Position[0] >= 1.0f && v.Position[0] <= 2.0f && v.Position[2] >= 1.0f &&
                                       v.Position[2] <= 2.0f;
            (besideThePost ? floorDarkest : floorBrightest) =
                besideThePost ? std::min(floorDarkest, v.Occlusion) : std::max(floorBrightest, v.Occlusion);
        }
    }
    EXPECT_LT(floorDarkest, 1.0f) << "the floor darkens where it meets the post";
    EXPECT_FLOAT_EQ(floorBrightest, 1.0f) << "the floor's open corners stay bright";
    // The post's top is open to the sky on every corner.
    for (const VoxelVertex& v : mesh.Vertices) {
        if (v.Normal[1] > 0.5f && std::abs(v.Position[1] - 2.0f) < 1e-4f) {
            EXPECT_FLOAT_EQ(v.Occlusion, 1.0f);
        }
    }
}

TEST(VoxelMesher, PaletteVoxelsCarryTheirSlotAndPositionsFollowOriginAndSize) {
    // Cell value 3 is slot 2, since 0 is kept for empty cells.
    VoxelGrid grid = VoxelGrid::Solid(1, 1, 1, 3);  // slot 2: face
    grid.Offset = {2, 0, 0};
    // The part's offset and the model's origin are both in voxels and cancel: (2 - 2) * 0.5 = 0,
    // so the voxel spans 0..0.5. Ignoring the origin would put it at 1..1.5. The colour list can
    // be empty because only a palette slot is used.
    const VoxelMesh mesh = VoxelMesher::Mesh(grid, {}, 0.5f, Vector3{2, 0, 0});
    float minX = 10, maxX = -10;
    for (const VoxelVertex& v : mesh.Vertices) {
        EXPECT_FLOAT_EQ(v.Slot, 2.0f);
        minX = std::min(minX, v.Position[0]);
        maxX = std::max(maxX, v.Position[0]);
    }
    EXPECT_FLOAT_EQ(minX, 0.0f);
    EXPECT_FLOAT_EQ(maxX, 0.5f);
}

}  // namespace
