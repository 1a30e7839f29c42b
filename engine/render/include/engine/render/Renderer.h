#pragma once
// Renderer: the base of the components that draw their object: a built-in shape or a voxel model,
// with a material. The windowed renderer reads these each frame; headless runs keep them as data.
//
// Fields: "shape" (a MeshShape name; an unknown name is logged at Awake and drawn as a box),
// "material" (a Material by resource path; none draws in plain white) and "model" (a VoxelModel by
// resource path, drawn when the shape is "voxel"). The material is shared: the renderer holds a
// reference to the loaded asset, it does not copy it.
//
// Bad content does not stop the scene: a material or model that cannot be loaded, or a model whose
// voxels do not decode, is logged once with its file and the renderer draws a magenta placeholder
// box (IsPlaceholder) so the fault is plain to see while the game goes on.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/VoxelModel.h"

namespace engine {

class Renderer : public Behaviour {
public:
    MeshShape Shape() const { return _shape; }
    void SetShape(MeshShape shape);

    // Null when none is set.
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) {
        _material = std::move(material);
        _badMaterial.clear();
    }

    // Null when none is set or it cannot be used (then IsPlaceholder()).
    const std::shared_ptr<VoxelModel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<VoxelModel> model);

    // True when this renderer's content is faulty and it is drawn as a magenta box instead.
    bool IsPlaceholder() const { return !_badMaterial.empty() || !_badModel.empty(); }

    void Reflect(Fields& fields) override;

    // Every renderer that is enabled on an active object, in the order they became so. The renderer
    // walks this list each frame instead of searching the scenes. Valid until the next enable/disable.
    static const std::vector<Renderer*>& ActiveRenderers();

protected:
    Renderer() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererAssetFields;

    std::string _shapeName = "box";
    MeshShape _shape = MeshShape::Box;
    std::shared_ptr<engine::Material> _material;
    std::shared_ptr<VoxelModel> _model;
    // Paths that failed to load, kept so the field still reads back as written.
    std::string _badMaterial;
    std::string _badModel;
};

}  // namespace engine
