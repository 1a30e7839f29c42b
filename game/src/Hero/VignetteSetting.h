#pragma once
// VignetteSetting: the Vignette form of PostProcessSetting (no fields, no behaviour).

#include "Hero/PostProcessSetting.h"

namespace game {

class VignetteSetting final : public PostProcessSetting<engine::PostProcessEffect::Vignette> {};

}  // namespace game
