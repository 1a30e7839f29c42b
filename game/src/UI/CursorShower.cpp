#include "UI/CursorShower.h"

#include "Logic/GameInformation.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(CursorShower);

void CursorShower::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_gamePanel", _gamePanel);
}

void CursorShower::OnStartShowingAds() {
    GameInformation::LockCursor(false);
}

void CursorShower::OnEndShowingAds() {
    const engine::GameObject* panel = _gamePanel.Get();
    GameInformation::LockCursor(panel != nullptr && panel->ActiveSelf());
}

}  // namespace game
