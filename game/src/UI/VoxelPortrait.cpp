/*
 * Flattens a voxel model into a grid of front-facing pixels and draws each filled one as a
 * coloured square. Populate() loads a default model if none is set, calls Project() when the model
 * differs from the one last projected, and fits the grid into the node's rectangle. Project()
 * stores only cells and shades; colours are looked up while drawing, so changing the material
 * needs no new projection.
 */
#include "UI/VoxelPortrait.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VoxelModel.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNode.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(VoxelPortrait);

VoxelPortrait::VoxelPortrait() {
    SetRaycastTarget(false);
}

void VoxelPortrait::Reflect(engine::Fields& fields) {
    Graphic::Reflect(fields);
    fields.Field("model", _model);
    fields.Field("material", _material);
}

void VoxelPortrait::Project() {
    // Recorded before the early returns, so a model that cannot be used is not projected again at
    // every draw; its empty pixel list makes Populate() stop.
    _projected = _model.get();
    _pixels.clear();
    _width = _height = 0;
    std::string error;
    if (_model == nullptr || !_model->Build(error) || !_model->IsUsable()) {
        return;
    }
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN, minZ = INT_MAX, maxZ = INT_MIN;
    for (const engine::VoxelGrid& part : _model->Parts()) {
        const int ox = static_cast<int>(part.Offset.x), oy = static_cast<int>(part.Offset.y),
                  oz = static_cast<int>(part.Offset.z);
        // Bounds are inclusive, hence the minus one: a part at offset 2 with size 3 covers 2 to 4.
        minX = std::min(minX, ox), maxX = std::max(maxX, ox + part.SizeX - 1);
        minY = std::min(minY, oy), maxY = std::max(maxY, oy + part.SizeY - 1);
        minZ = std::min(minZ, oz), maxZ = std::max(maxZ, oz + part.SizeZ - 1);
    }
    // With no parts the limits keep their inverted starting values, and this test catches that
    // before a size is computed from them.
    if (minX > maxX || minY > maxY) {
        return;
    }
    _width = maxX - minX + 1;
    _height = maxY - minY + 1;
    _pixels.assign(static_cast<std::size_t>(_width * _height), Pixel{});
    // Holds the depth of the voxel shown at each pixel, because parts may overlap in the front
    // view and must compete for the same place.
    std::vector<int> front(_pixels.size(), INT_MIN);
    for (const engine::VoxelGrid& part : _model->Parts()) {
        const int ox = static_cast<int>(part.Offset.x), oy = static_cast<int>(part.Offset.y),
                  oz = static_cast<int>(part.Offset.z);
        for (int y = 0; y < part.SizeY; ++y) {
            for (int x = 0; x < part.SizeX; ++x) {
                // Larger z is nearer the viewer, so scanning downwards makes the first filled cell
                // the part's visible one and the rest of the column can be skipped.
                for (int z = part.SizeZ - 1; z >= 0; --z) {
                    const std::uint8_t cell = part.At(x, y, z);
                    if (cell == engine::VoxelGrid::Empty) {
                        continue;
                    }
                    const auto at = static_cast<std::size_t>((oy + y - minY) * _width + (ox + x - minX));
                    if (oz + z > front[at]) {
                        front[at] = oz + z;
                        _pixels[at].Cell = cell;
                    }
                    break;
                }
            }
        }
    }
    // At least 1, so a model one voxel deep does not divide by zero. Shades run from 0.7 at the
    // back to 1.0 at the front: with depths 0 to 10, a voxel at 5 gets 0.85.
    const float depth = static_cast<float>(std::max(1, maxZ - minZ));
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        if (_pixels[i].Cell != engine::VoxelGrid::Empty) {
            _pixels[i].Shade = 0.7f + 0.3f * static_cast<float>(front[i] - minZ) / depth;
        }
    }
}

void VoxelPortrait::Populate(engine::UiDrawList& list, const engine::UiNode& node) {
    // The flag limits the default load to one attempt, so a failed load is not repeated at every
    // draw.
    if (_model == nullptr && !_triedDefaultModel) {
        _triedDefaultModel = true;
        _model = engine::Resources::Load<engine::VoxelModel>(engine::SkinnedMeshRenderer::DefaultModel);
    }
    if (_projected != _model.get()) {
        Project();
    }
    if (_pixels.empty()) {
        return;
    }
    const engine::Rect& area = node.ScreenRect;
    // The tighter direction sets the voxel size: a 10 by 20 grid in a 200 by 100 area gets min(20,
    // 5) = 5, so it is 50 wide with 75 free on either side.
    const float voxel =
        std::min(area.width / static_cast<float>(_width), area.height / static_cast<float>(_height));
    if (voxel <= 0.0f) {
        return;
    }
    const float left = area.x + (area.width - voxel * static_cast<float>(_width)) * 0.5f;
    engine::Color tint = EffectiveColor();
    tint.a *= node.Alpha;
    const std::vector<engine::Color>& colors = _model->Colors();
    const engine::Rect white = engine::GlyphAtlas::Instance().WhiteUv();
    list.SetTexture(0);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Pixel& pixel = _pixels[static_cast<std::size_t>(y * _width + x)];
            if (pixel.Cell == engine::VoxelGrid::Empty) {
                continue;
            }
            engine::Color color = engine::Color::Gray();
            // Cells from FirstColor upwards index the model's own colours, and an index past the
            // list stays grey. Lower cells are palette slots stored one higher, since 0 means
            // empty: cell 1 reads slot 0 of the material.
            if (pixel.Cell >= engine::VoxelGrid::FirstColor) {
                const std::size_t index = pixel.Cell - engine::VoxelGrid::FirstColor;
                color = index < colors.size() ? colors[index] : color;
            } else if (_material != nullptr) {
                color = _material->Slot(static_cast<engine::PaletteSlot>(pixel.Cell - 1));
            }
            // Shade darkens only red, green and blue; alpha is left to the colour and the tint, so
            // deeper voxels do not turn transparent.
            color =
                engine::Color{color.r * pixel.Shade, color.g * pixel.Shade, color.b * pixel.Shade, color.a} *
                tint;
            list.AddQuad(engine::Rect{left + voxel * static_cast<float>(x),
                                      area.y + voxel * static_cast<float>(y), voxel, voxel},
                         white, color);
        }
    }
}

}  // namespace game
