#include "UI/PlayerPrefsClearerButton.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(PlayerPrefsClearerButton);

void PlayerPrefsClearerButton::OnButtonClick() {
    engine::PlayerPrefs::DeleteAll();
    engine::Debug::Log("PlayerPrefs cleared");
    RaiseButtonClick();
}

}  // namespace game
