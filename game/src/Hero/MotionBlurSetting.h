#pragma once
// MotionBlurSetting: the MotionBlur form of PostProcessSetting (no fields, no behaviour).

#include "Hero/PostProcessSetting.h"

namespace game {

class MotionBlurSetting final : public PostProcessSetting<engine::PostProcessEffect::MotionBlur> {};

}  // namespace game
