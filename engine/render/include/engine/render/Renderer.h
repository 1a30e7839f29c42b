#pragma once
// Renderer: the base of the components that draw their object: a built-in shape with a material.
// Nothing is drawn yet (rendering comes later); the fields are what a draw will read, and what the
// game swaps at run time (skins).
//
// Fields: "shape" (a MeshShape name; an unknown name is logged at Awake and drawn as a box) and
// "material" (a Material by resource path; none draws in plain white). The material is shared: the
// renderer holds a reference to the loaded asset, it does not copy it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"

namespace engine {

class Renderer : public Behaviour {
public:
    MeshShape Shape() const { return _shape; }
    void SetShape(MeshShape shape);

    // Null when none is set.
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }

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
    std::string _shapeName = "box";
    MeshShape _shape = MeshShape::Box;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace engine
