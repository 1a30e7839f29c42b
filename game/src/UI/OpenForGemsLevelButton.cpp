/*
 * On click, tries to pay the lobby button's price and opens the level only if TryOpenForGems
 * returns true.
 */
#include "UI/OpenForGemsLevelButton.h"

#include "UI/LobbyButton.h"
#include "UI/LobbyLevelList.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(OpenForGemsLevelButton);

void OpenForGemsLevelButton::OnButtonClick() {
    LobbyButton* lobbyButton = GetLobbyButton();
    if (lobbyButton != nullptr && LobbyLevelList::TryOpenForGems(lobbyButton->LevelNumber(), lobbyButton->GemsCost())) {
        lobbyButton->OpenLevel();
    }
}

}  // namespace game
