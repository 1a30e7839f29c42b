#include "engine/render/Renderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<Renderer*>& Active() {
    static std::vector<Renderer*> active;
    return active;
}

}  // namespace

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return Active(); }

// OnDisable always runs before a component is deleted, so the list never holds a dead renderer.
void Renderer::OnEnable() { Active().push_back(this); }

void Renderer::OnDisable() { std::erase(Active(), this); }

void Renderer::SetShape(MeshShape shape) {
    _shape = shape;
    _shapeName = std::string(MeshShapeName(shape));
}

void Renderer::Reflect(Fields& fields) {
    fields.Field("shape", _shapeName);
    fields.Field("material", _material);
}

void Renderer::Awake() {
    if (std::optional<MeshShape> shape = MeshShapeFromName(_shapeName)) {
        _shape = *shape;
        return;
    }
    Debug::LogError(std::string(TypeName()) + " on '" + GetGameObject().Name() + "': shape \"" + _shapeName +
                    "\" is not one of box, sphere, capsule, voxel; drawing a box");
    SetShape(MeshShape::Box);
}

}  // namespace engine
