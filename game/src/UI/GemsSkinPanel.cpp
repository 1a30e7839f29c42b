#include "UI/GemsSkinPanel.h"

#include "Logic/SaveLoadSystem.h"
#include "Web/SaveBatch.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GemsSkinPanel);

void GemsSkinPanel::Reflect(engine::Fields& fields) {
    SkinPanel::Reflect(fields);
    fields.Field("_costInGems", _costInGems);
}

std::string GemsSkinPanel::SkinText() const {
    return std::to_string(_costInGems);
}

bool GemsSkinPanel::CanBuySkin() const {
    return SaveLoadSystem::GemsCount() >= _costInGems;
}

void GemsSkinPanel::BeforeBuySkin(const std::function<void()>& buySkin) {
    // A process killed between the payment and the ownership must not keep one without the other.
    SaveBatch batch;
    SaveLoadSystem::AddGems(-_costInGems);
    buySkin();
}

}  // namespace game
