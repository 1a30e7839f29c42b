#include "UI/PlayerPrefsClearerButton.h"

#include <memory>

#include "Data/PlayerProgress.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

// The level index of the record a first start makes.
constexpr int kFirstStartLevelIndex = 1;

}  // namespace

PEAKRUN_REGISTER_COMPONENT(PlayerPrefsClearerButton);

void PlayerPrefsClearerButton::OnButtonClick() {
    engine::PlayerPrefs::DeleteAll();
    if (auto* progressService = AllServices::Container().Single<IPersistantProgressService>()) {
        // In place: the record is one object for the whole run, held by everyone who reads it.
        if (std::shared_ptr<PlayerProgress> progress = progressService->Progress()) {
            *progress = PlayerProgress(kFirstStartLevelIndex);
        }
    }
    SaveLoadSystem::DeleteAll();
    engine::Debug::Log("PlayerPrefs cleared");
    RaiseButtonClick();
}

}  // namespace game
