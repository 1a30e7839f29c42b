/*
 * Logs each click, then raises ButtonClick for whoever is listening.
 */
#include "UI/OpenLeaderboardButton.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(OpenLeaderboardButton);

void OpenLeaderboardButton::OnButtonClick() {
    engine::Debug::Log("Leaderboard requested");
    RaiseButtonClick();
}

}  // namespace game
