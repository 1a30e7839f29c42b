/*
 * Takes the gems before RaiseButtonClick(), so whatever that call triggers runs after the
 * deduction.
 */
#include "UI/SpendMoneyButton.h"

#include "Logic/SaveLoadSystem.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(SpendMoneyButton);

void SpendMoneyButton::OnButtonClick() {
    SaveLoadSystem::AddGems(-100);
    RaiseButtonClick();
}

}  // namespace game
