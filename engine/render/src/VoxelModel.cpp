/*
 * Decodes a voxel model written as text into grids of one-byte cells, a colour table and bounds.
 * Build is the way in: its first call runs Decode and then ComputeBounds, and later calls only
 * repeat the stored outcome, so the fields have to be filled before it. Decode stops at the first
 * problem with a message that names the entry at fault. FromGrids skips the text and returns a
 * model that already counts as built.
 */
#include "engine/render/VoxelModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/HexColor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// "c=#RRGGBB" → the character and its colour (sRGB text, kept as written: our colours are authored
// as they should look).
bool ParseColorEntry(const std::string& entry, char& key, Color& color) {
    // Nine characters are the key, "=#" and six digits, as in "a=#FF8000"; the digits alone go to
    // the hex parser.
    if (entry.size() != 9 || entry[1] != '=' || entry[2] != '#') {
        return false;
    }
    key = entry[0];
    return TryParseHexColor(std::string_view(entry).substr(3), color);
}

// The tolerance absorbs float error: 2.00005 passes as whole, 2.01 does not.
bool IsWhole(float v) { return std::isfinite(v) && std::abs(v - std::round(v)) < 1e-4f; }

std::vector<std::string> SplitRows(const std::string& layer) {
    // Starting with one row makes an empty layer a single empty row; "ab/cd" gives two, and a
    // trailing slash adds an empty one.
    std::vector<std::string> rows(1);
    for (char c : layer) {
        if (c == '/') {
            rows.emplace_back();
        } else {
            rows.back().push_back(c);
        }
    }
    return rows;
}

}  // namespace

void VoxelPartDef::Reflect(Fields& fields) {
    fields.Field("name", Name);
    fields.Field("offset", Offset);
    fields.Field("pivot", Pivot);
    fields.Field("layers", Layers);
}

VoxelGrid VoxelGrid::Solid(int sizeX, int sizeY, int sizeZ, std::uint8_t cell) {
    VoxelGrid grid;
    grid.SizeX = sizeX;
    grid.SizeY = sizeY;
    grid.SizeZ = sizeZ;
    grid.Cells.assign(static_cast<std::size_t>(sizeX * sizeY * sizeZ), cell);
    return grid;
}

void VoxelModel::Reflect(Fields& fields) {
    fields.Field("voxelSize", _voxelSize);
    fields.Field("origin", _origin);
    fields.Field("colors", _colorEntries);
    fields.Field("parts", _parts);
}

bool VoxelModel::Build(std::string& error) {
    if (!_built) {
        // Set before decoding, so that a failure is final too and is not decoded again on each
        // call.
        _built = true;
        if (!Decode(_error)) {
            // Decode can fail after storing some parts; clearing them leaves no half-built model
            // behind.
            _grids.clear();
        } else {
            ComputeBounds();
        }
    }
    // The stored message doubles as the failure flag, so every failing path in Decode has to set
    // one.
    if (!_error.empty()) {
        error = (ResourcePath().empty() ? std::string("voxel model") : "Resources/" + ResourcePath() + ".json") +
                ": " + _error;
        return false;
    }
    return true;
}

bool VoxelModel::Decode(std::string& error) {
    if (!std::isfinite(_voxelSize) || _voxelSize < 0.005f || _voxelSize > 10.0f) {
        error = "voxelSize " + std::to_string(_voxelSize) + " is outside 0.005..10 metres";
        return false;
    }
    std::array<int, 256> lookup{};
    // -1 marks a character without meaning. Indexes go through unsigned char because a plain char
    // may be negative.
    lookup.fill(-1);
    lookup[static_cast<unsigned char>('.')] = VoxelGrid::Empty;
    lookup[static_cast<unsigned char>(' ')] = VoxelGrid::Empty;
    for (int slot = 0; slot < 4; ++slot) {
        // The digits 1 to 4 become cells 1 to 4, which the mesher turns into palette slots 0 to 3.
        lookup[static_cast<unsigned char>('1' + slot)] = 1 + slot;
    }
    _colors.clear();
    for (std::size_t i = 0; i < _colorEntries.size(); ++i) {
        char key = 0;
        Color color;
        if (!ParseColorEntry(_colorEntries[i], key, color)) {
            error = "colors[" + std::to_string(i) + "]: expected \"c=#RRGGBB\", got \"" + _colorEntries[i] + "\"";
            return false;
        }
        // The dot, the space and the digits 1 to 4 are already entered, so a colour cannot
        // redefine them. Cells are stored in a byte, so a higher cap must still keep FirstColor
        // plus the last index within 255.
        if (lookup[static_cast<unsigned char>(key)] != -1 || _colors.size() >= 200) {
            error = "colors[" + std::to_string(i) + "]: '" + std::string(1, key) +
                    "' is taken (empty, a palette slot, or defined twice)";
            return false;
        }
        lookup[static_cast<unsigned char>(key)] = VoxelGrid::FirstColor + static_cast<int>(_colors.size());
        _colors.push_back(color);
    }
    if (_parts.empty()) {
        error = "parts: a model needs at least one part";
        return false;
    }
    bool anyVoxel = false;
    _grids.clear();
    for (std::size_t p = 0; p < _parts.size(); ++p) {
        const VoxelPartDef& def = _parts[p];
        const std::string where = "parts[" + std::to_string(p) + "]";
        if (!IsWhole(def.Offset.x) || !IsWhole(def.Offset.y) || !IsWhole(def.Offset.z)) {
            error = where + ".offset: expected whole voxels";
            return false;
        }
        VoxelGrid grid;
        grid.Name = def.Name;
        grid.Offset = def.Offset;
        grid.Pivot = def.Pivot;
        // Layers stack along y, rows within a layer run along z and characters along x. Each edge
        // takes the longest found: the layers "111/1" and "1" give 3 by 2 by 2.
        grid.SizeY = static_cast<int>(def.Layers.size());
        for (const std::string& layer : def.Layers) {
            const std::vector<std::string> rows = SplitRows(layer);
            grid.SizeZ = std::max(grid.SizeZ, static_cast<int>(rows.size()));
            for (const std::string& row : rows) {
                grid.SizeX = std::max(grid.SizeX, static_cast<int>(row.size()));
            }
        }
        // Tested before the cells are allocated, so an oversized part costs no memory and the
        // product below stays small.
        if (grid.SizeX > MaxPartEdge || grid.SizeY > MaxPartEdge || grid.SizeZ > MaxPartEdge) {
            error = where + ": larger than " + std::to_string(MaxPartEdge) + " voxels along an edge";
            return false;
        }
        // Starts out Empty, which fills in whatever short rows and layers leave out.
        grid.Cells.assign(static_cast<std::size_t>(grid.SizeX * grid.SizeY * grid.SizeZ), VoxelGrid::Empty);
        for (int y = 0; y < grid.SizeY; ++y) {
            const std::vector<std::string> rows = SplitRows(def.Layers[static_cast<std::size_t>(y)]);
            for (int z = 0; z < static_cast<int>(rows.size()); ++z) {
                const std::string& row = rows[static_cast<std::size_t>(z)];
                for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                    const int cell = lookup[static_cast<unsigned char>(row[static_cast<std::size_t>(x)])];
                    if (cell < 0) {
                        error = where + ".layers[" + std::to_string(y) + "]: row " + std::to_string(z) +
                                " has '" + std::string(1, row[static_cast<std::size_t>(x)]) +
                                "', which is not in colors";
                        return false;
                    }
                    grid.Set(x, y, z, static_cast<std::uint8_t>(cell));
                    // Tracked across all parts: a single part may be empty, but not the whole
                    // model.
                    anyVoxel = anyVoxel || cell != VoxelGrid::Empty;
                }
            }
        }
        _grids.push_back(std::move(grid));
    }
    if (!anyVoxel) {
        error = "parts: the model has no voxels";
        return false;
    }
    return true;
}

void VoxelModel::ComputeBounds() {
    // The limits start inside out, so the first grid replaces them.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const VoxelGrid& g : _grids) {
        lo = Vector3::Min(lo, g.Offset);
        // Takes in the grid's whole box, empty cells included.
        hi = Vector3::Max(hi, g.Offset + Vector3(static_cast<float>(g.SizeX), static_cast<float>(g.SizeY),
                                                 static_cast<float>(g.SizeZ)));
    }
    // An x offset of 2 and size of 4, with origin 1 and voxels of 0.1, span 0.1 to 0.5.
    _boundsMin = (lo - _origin) * _voxelSize;
    _boundsMax = (hi - _origin) * _voxelSize;
}

VoxelModel VoxelModel::FromGrids(std::vector<VoxelGrid> grids, std::vector<engine::Color> colors, float voxelSize,
                                 Vector3 origin) {
    VoxelModel model;
    model._grids = std::move(grids);
    model._colors = std::move(colors);
    model._voxelSize = voxelSize;
    model._origin = origin;
    // Without this, Build would decode the empty part list, fail and clear the grids given here.
    model._built = true;
    model.ComputeBounds();
    return model;
}

PEAKRUN_REGISTER_DATA_ASSET(VoxelModel);

}  // namespace engine
