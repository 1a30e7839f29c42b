/*
 * Exposes one stored value per post-process effect as a named field.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void PostProcessVolume::Reflect(Fields& fields) {
    // Going through Index ties each field name to its effect, so no array position is written out
    // here and the order of these lines is free.
    fields.Field("bloom", _effects[Index(PostProcessEffect::Bloom)]);
    fields.Field("chromaticAberration", _effects[Index(PostProcessEffect::ChromaticAberration)]);
    fields.Field("colorGrading", _effects[Index(PostProcessEffect::ColorGrading)]);
    fields.Field("motionBlur", _effects[Index(PostProcessEffect::MotionBlur)]);
    fields.Field("vignette", _effects[Index(PostProcessEffect::Vignette)]);
}

PEAKRUN_REGISTER_COMPONENT(PostProcessVolume);

}  // namespace engine
