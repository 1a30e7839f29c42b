/*
 * Asks the game state machine to enter LoadLevelState on click; if no machine is registered
 * nothing is loaded, but ButtonClick is still raised.
 */
#include "UI/GoToLevelsButton.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/LoadLevelData.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GoToLevelsButton);

void GoToLevelsButton::OnButtonClick() {
    if (IGameStateMachine* machine = AllServices::Container().Single<IGameStateMachine>()) {
        machine->Enter<LoadLevelState, LoadLevelData>(LoadLevelData(1));
    }
    RaiseButtonClick();
}

}  // namespace game
