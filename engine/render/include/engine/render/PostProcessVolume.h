#pragma once
// PostProcessVolume: a scene's screen effects, each on or off. Fields: "bloom", "chromaticAberration",
// "colorGrading", "motionBlur", "vignette" (all off by default). The volume owns its settings: a change
// affects this volume only. Nothing is drawn yet; a later renderer reads them.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/render/PostProcessEffect.h"

namespace engine {

class PostProcessVolume final : public Behaviour {
public:
    bool IsEffectEnabled(PostProcessEffect effect) const { return _effects[Index(effect)]; }
    void SetEffectEnabled(PostProcessEffect effect, bool enabled) { _effects[Index(effect)] = enabled; }

    void Reflect(Fields& fields) override;

private:
    static constexpr std::size_t Index(PostProcessEffect effect) { return static_cast<std::size_t>(effect); }

    std::array<bool, 5> _effects{};
};

}  // namespace engine
