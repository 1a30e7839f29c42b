#include "engine/render/Renderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::vector<Renderer*>& Active() {
    static std::vector<Renderer*> active;
    return active;
}

// A resource-path field that never fails its scene: a path that cannot be used is logged (the
// message names the file) and remembered, and the renderer shows a placeholder. `check` may reject
// a loaded asset with a reason of its own.
template <class T>
class LenientAssetField final : public AssetField {
public:
    using Check = bool (*)(T& asset, std::string& error);
    LenientAssetField(std::shared_ptr<T>& slot, std::string& bad, Check check) : _slot(slot), _bad(bad), _check(check) {}

    std::string Path() const override { return _slot ? _slot->ResourcePath() : _bad; }
    bool LoadPath(const std::string& path, std::string& /*error*/) override {
        std::string error;
        std::shared_ptr<T> loaded = Resources::Load<T>(path, &error);
        bool reported = false;
        if (loaded && _check != nullptr && !_check(*loaded, error)) {
            loaded.reset();
            reported = error.empty();  // a shared asset already reported by its first user
        }
        if (!loaded) {
            if (!reported) {
                Debug::LogError((error.empty() ? "\"" + path + "\" is not an asset of the field's type" : error) +
                                "; drawing a magenta placeholder");
            }
            _slot.reset();
            _bad = path;
            return true;
        }
        _slot = std::move(loaded);
        _bad.clear();
        return true;
    }
    void Clear() override {
        _slot.reset();
        _bad.clear();
    }

private:
    std::shared_ptr<T>& _slot;
    std::string& _bad;
    Check _check;
};

// A model's voxel text is checked once (the asset is shared); only the first renderer logs it.
bool CheckModel(VoxelModel& model, std::string& error) {
    const bool fresh = !model.IsBuilt();
    if (model.Build(error)) {
        return true;
    }
    if (!fresh) {
        error.clear();
    }
    return false;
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

void Renderer::SetModel(std::shared_ptr<VoxelModel> model) {
    _model = std::move(model);
    _badModel.clear();
    std::string error;
    if (_model && !_model->Build(error)) {
        Debug::LogError(error + "; drawing a magenta placeholder");
        _badModel = _model->ResourcePath().empty() ? "(voxel model)" : _model->ResourcePath();
        _model.reset();
    }
}

void Renderer::Reflect(Fields& fields) {
    fields.Field("shape", _shapeName);
    LenientAssetField<engine::Material> material(_material, _badMaterial, nullptr);
    fields.VisitAsset("material", material);
    LenientAssetField<VoxelModel> model(_model, _badModel, &CheckModel);
    fields.VisitAsset("model", model);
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
