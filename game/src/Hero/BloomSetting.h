#pragma once
// BloomSetting: the Bloom form of PostProcessSetting (no fields, no behaviour).

#include "Hero/PostProcessSetting.h"

namespace game {

class BloomSetting final : public PostProcessSetting<engine::PostProcessEffect::Bloom> {};

}  // namespace game
