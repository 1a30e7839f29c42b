#pragma once
// ColorGradingSetting: the ColorGrading form of PostProcessSetting (no fields, no behaviour).

#include "Hero/PostProcessSetting.h"

namespace game {

class ColorGradingSetting final : public PostProcessSetting<engine::PostProcessEffect::ColorGrading> {};

}  // namespace game
