#pragma once
// VoxelMesher: turns one voxel part into triangles for the GPU. Only faces between a filled voxel
// and an empty one are made (two touching voxels share no face), and neighbouring faces of the
// same colour and the same corner shading are merged into one rectangle (greedy meshing), so a
// flat wall of a hundred voxels is two triangles. Each corner carries a soft ambient-occlusion term
// from its three neighbours in front of the face (1 open, down to 0.4 in a corner), and quads are
// split along the brighter diagonal so the shading stays smooth.
//
// Positions are in metres in the part's frame: voxel (x, y, z) spans
// ((Offset + (x, y, z)) − origin) × voxelSize to the next voxel. Cost: linear in the part's volume;
// no allocation besides the output. Pure CPU: usable headless, in tools and tests.

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class VoxelModel;
struct VoxelGrid;

struct VoxelVertex {
    float Position[3];
    float Normal[3];
    // Fixed colour (linear RGB) for colour cells; for palette cells the material's slot colour is
    // used instead and this is white.
    float Color[3];
    // Palette slot 0..3, or −1 for a fixed colour.
    float Slot;
    // Ambient occlusion, 0.4..1.
    float Occlusion;
};

struct VoxelMesh {
    std::vector<VoxelVertex> Vertices;  // three per triangle
    std::size_t QuadCount() const { return Vertices.size() / 6; }
};

class VoxelMesher {
public:
    static VoxelMesh Mesh(const VoxelModel& model, std::size_t partIndex);
    static VoxelMesh Mesh(const VoxelGrid& grid, const std::vector<struct Color>& colors, float voxelSize,
                          Vector3 origin);
};

}  // namespace engine
