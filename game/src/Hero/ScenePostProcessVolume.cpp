/*
 * Holds a reference to a post-processing volume, filled through Reflect or the setter, and uses it
 * once, in Start, to disable a single effect. A volume set after Start is stored and returned by
 * the getter, but its motion blur is not touched.
 */
#include "Hero/ScenePostProcessVolume.h"

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/PostProcessVolume.h"

namespace game {

void ScenePostProcessVolume::Reflect(engine::Fields& fields) {
    fields.Field("_postProcessVolume", _postProcessVolume);
}

engine::PostProcessVolume* ScenePostProcessVolume::PostProcessVolume() const {
    return _postProcessVolume.Get();
}

void ScenePostProcessVolume::SetPostProcessVolume(engine::PostProcessVolume* volume) {
    _postProcessVolume = volume;
}

void ScenePostProcessVolume::Start() {
    engine::PostProcessVolume* volume = _postProcessVolume.Get();
    if (volume == nullptr) {
        engine::Debug::LogError("ScenePostProcessVolume on \"" + GetGameObject().Name() +
                                "\": _postProcessVolume is not set; motion blur is left as it is");
        // Leaves before the call below, which needs a volume.
        return;
    }
    volume->SetEffectEnabled(engine::PostProcessEffect::MotionBlur, false);
}

PEAKRUN_REGISTER_COMPONENT(ScenePostProcessVolume);

}  // namespace game
