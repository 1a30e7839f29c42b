#pragma once
// ChromaticAberrationSetting: the ChromaticAberration form of PostProcessSetting (no fields, no behaviour).

#include "Hero/PostProcessSetting.h"

namespace game {

class ChromaticAberrationSetting final
    : public PostProcessSetting<engine::PostProcessEffect::ChromaticAberration> {};

}  // namespace game
