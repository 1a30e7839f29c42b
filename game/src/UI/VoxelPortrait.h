#pragma once
// VoxelPortrait: a voxel model drawn flat in a UI rectangle, seen from the front, in a skin's
// colours: the hero on a progress-bar cell. Each voxel column shows its front-most voxel; deeper
// voxels are drawn a little darker so the face plate and arms stand out of the body. The model keeps
// its proportions, centred and standing on the rectangle's bottom edge.
//
// Fields (besides Graphic's "color", a tint, and "raycastTarget", default false here): "model"
// (default "Models/Voxelkin", the runner), "material" (the skin; none: the model's own colours,
// palette slots in grey). A model that cannot be used draws nothing (its fault is logged where the
// model loads).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {
class Material;
class VoxelModel;
}  // namespace engine

namespace game {

class VoxelPortrait final : public engine::Graphic {
public:
    VoxelPortrait();

    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }

    void Populate(engine::UiDrawList& list, const engine::UiNode& node) override;
    void Reflect(engine::Fields& fields) override;

private:
    struct Pixel {
        std::uint8_t Cell = 0;  // VoxelGrid cell of the front-most voxel, 0 for none
        float Shade = 1.0f;
    };
    void Project();

    std::shared_ptr<engine::VoxelModel> _model;
    std::shared_ptr<engine::Material> _material;

    bool _triedDefaultModel = false;
    const engine::VoxelModel* _projected = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;  // x fastest, bottom row first
};

}  // namespace game
