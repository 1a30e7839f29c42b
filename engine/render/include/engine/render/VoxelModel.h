#pragma once
// VoxelModel: a model made of coloured cubes, in one or more named parts (a character's head, body,
// arms and legs turn separately; a prop is usually one part). A data asset under
// assets/Resources/Models, in a compact text form:
//
//   {"type": "VoxelModel", "voxelSize": 0.1, "origin": [4, 0, 2],
//    "colors": ["k=#202020", "w=#F4F4F4"],
//    "parts": [{"name": "head", "offset": [1, 14, 0], "pivot": [4, 14, 2],
//               "layers": ["kkk/k1k/kkk", "..."]}]}
//
// - voxelSize: edge of one voxel in metres (0.005..10).
// - origin: the model point, in voxels, that sits at its object's position (usually the middle of
//   the feet or of the base).
// - colors: "c=#RRGGBB" entries, one character each. '.' and ' ' are empty; '1' '2' '3' '4' are the
//   material's palette slots body, limbs, face and pattern (Material.h), so a skin recolours them.
// - a part's layers go bottom (y = 0) to top; inside a layer, rows are separated by '/' and run from
//   the back (-Z) to the front (+Z); a row's characters run from left (-X) to right (+X). Rows may be
//   of different lengths. offset places the part's first voxel in the model; pivot is the point (in
//   model voxels) the part turns about when a rig poses it.
//
// Build() checks and decodes the text once; a fault (unknown colour, bad entry, too big, no voxels)
// is reported as "<file>: parts[i].layers[j]: ..." and the model is then unusable (IsUsable false:
// renderers draw a magenta placeholder box instead).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Vector3.h"

namespace engine {

class Fields;

struct VoxelPartDef {
    std::string Name;
    Vector3 Offset;
    Vector3 Pivot;
    std::vector<std::string> Layers;

    void Reflect(Fields& fields);
};

// One decoded part: a dense grid of cells. A cell is 0 (empty), 1..4 (palette slot + 1, see
// SlotOf) or 16 + an index into Colors().
struct VoxelGrid {
    static constexpr std::uint8_t Empty = 0;
    static constexpr std::uint8_t FirstColor = 16;

    std::string Name;
    int SizeX = 0, SizeY = 0, SizeZ = 0;
    Vector3 Offset;  // voxels, model space
    Vector3 Pivot;   // voxels, model space
    std::vector<std::uint8_t> Cells;  // x fastest, then z, then y

    std::uint8_t At(int x, int y, int z) const {
        if (x < 0 || y < 0 || z < 0 || x >= SizeX || y >= SizeY || z >= SizeZ) {
            return Empty;
        }
        return Cells[static_cast<std::size_t>((y * SizeZ + z) * SizeX + x)];
    }
    void Set(int x, int y, int z, std::uint8_t cell) {
        Cells[static_cast<std::size_t>((y * SizeZ + z) * SizeX + x)] = cell;
    }
    // A filled grid of one cell value, for tests and code-made models.
    static VoxelGrid Solid(int sizeX, int sizeY, int sizeZ, std::uint8_t cell);
};

class VoxelModel final : public DataAsset {
public:
    static constexpr int MaxPartEdge = 128;

    float VoxelSize() const { return _voxelSize; }
    Vector3 Origin() const { return _origin; }

    // Decodes the text once; later calls return the first answer. False with `error` set on a fault.
    bool Build(std::string& error);
    bool IsBuilt() const { return _built; }
    bool IsUsable() const { return _built && _error.empty(); }
    const std::vector<VoxelGrid>& Parts() const { return _grids; }
    // Colours of the "colors" entries, indexed by cell − VoxelGrid::FirstColor.
    const std::vector<engine::Color>& Colors() const { return _colors; }
    // Bounds of every part unposed, in metres relative to the object.
    Vector3 BoundsMin() const { return _boundsMin; }
    Vector3 BoundsMax() const { return _boundsMax; }

    // Code-made models (tests, placeholders): already built.
    static VoxelModel FromGrids(std::vector<VoxelGrid> grids, std::vector<engine::Color> colors, float voxelSize,
                                Vector3 origin);

    void Reflect(Fields& fields) override;

private:
    bool Decode(std::string& error);
    void ComputeBounds();

    float _voxelSize = 0.1f;
    Vector3 _origin;
    std::vector<std::string> _colorEntries;
    std::vector<VoxelPartDef> _parts;

    bool _built = false;
    std::string _error;
    std::vector<VoxelGrid> _grids;
    std::vector<engine::Color> _colors;
    Vector3 _boundsMin, _boundsMax;
};

}  // namespace engine
