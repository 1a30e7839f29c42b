#pragma once
// PostProcessEffect: the screen effects a post-processing volume can switch on.

namespace engine {

enum class PostProcessEffect {
    Bloom = 0,
    ChromaticAberration = 1,
    ColorGrading = 2,
    MotionBlur = 3,
    Vignette = 4,
};

}  // namespace engine
