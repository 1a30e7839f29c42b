#pragma once
// PostProcessSetting<TEffect>: a scene marker for one post-processing effect type. It has no fields
// and no behaviour; its closed forms (BloomSetting, ChromaticAberrationSetting, ColorGradingSetting,
// MotionBlurSetting, VignetteSetting) are the registered components.

#include "engine/core/Behaviour.h"
#include "engine/render/PostProcessEffect.h"

namespace game {

template <engine::PostProcessEffect TEffect>
class PostProcessSetting : public engine::Behaviour {
public:
    static constexpr engine::PostProcessEffect Effect = TEffect;
};

}  // namespace game
