/*
 * Turns one input event into a single request to load the lobby. Awake subscribes to the input
 * service, OnSwapLobbyPanel checks that leaving is allowed and enters LoadLevelState, and
 * OnDestroy unsubscribes.
 */
#include "UI/BackToLobbyKey.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/LoadLevelData.h"
#include "Services/Input/IInputService.h"
#include "Web/AdsPauser.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(BackToLobbyKey);

void BackToLobbyKey::Awake() {
    _inputService = AllServices::Container().Single<IInputService>();
    if (_inputService != nullptr) {
        _inputService->SwapLobbyPanel().Add(this, &BackToLobbyKey::OnSwapLobbyPanel);
    }
}

// Deleted without OnDestroy (the process ending), the input service may already be gone.
BackToLobbyKey::~BackToLobbyKey() {
    _inputService = nullptr;
}

void BackToLobbyKey::OnDestroy() {
    Unsubscribe();
}

void BackToLobbyKey::Unsubscribe() {
    // Clearing the pointer afterwards makes a repeated call do nothing.
    if (_inputService != nullptr) {
        _inputService->SwapLobbyPanel().Remove(this, &BackToLobbyKey::OnSwapLobbyPanel);
        _inputService = nullptr;
    }
}

void BackToLobbyKey::OnSwapLobbyPanel() {
    const AdsPauser* pauser = AdsPauser::Instance();
    if (_leaving || (pauser != nullptr && pauser->IsAdsPaused())) {
        return;
    }
    if (IGameStateMachine* machine = AllServices::Container().Single<IGameStateMachine>()) {
        // Set before Enter, so another press during the load cannot enter the state twice. It is
        // set only once a machine is found, so a press without one leaves the key usable.
        _leaving = true;
        machine->Enter<LoadLevelState, LoadLevelData>(LoadLevelData(1));
    }
}

}  // namespace game
