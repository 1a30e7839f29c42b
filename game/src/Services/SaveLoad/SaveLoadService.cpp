/*
 * Moves the progress record between memory and the save store as JSON text. Saving takes the
 * record from the progress service, lets the factory's writers update it in place, then serialises
 * it. Loading only returns the record it parsed, which becomes the current one when it is passed
 * to the progress service.
 */
#include "Services/SaveLoad/SaveLoadService.h"

#include "Data/DataExtensions.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Logic/SaveLoadSystem.h"
#include "Web/SaveBackups.h"
#include "engine/core/Debug.h"

namespace game {

SaveLoadService::SaveLoadService(IPersistantProgressService* progressService, IGameFactory* gameFactory)
    : _progressService(progressService), _gameFactory(gameFactory) {}

void SaveLoadService::SaveProgress() {
    std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
    if (progress == nullptr) {
        engine::Debug::LogError("SaveLoadService: no progress record to save yet; nothing is saved");
        return;
    }
    // Without a factory the record is still stored, just as it stands.
    if (_gameFactory != nullptr) {
        // A copy of the list: a writer may register others while it updates.
        const std::vector<engine::Ref<ISavedProgress>> writers = _gameFactory->ProgressWriters();
        for (const engine::Ref<ISavedProgress>& writer : writers) {
            if (ISavedProgress* live = writer.Get()) {
                live->UpdateProgress(*progress);
            }
        }
    }
    SaveLoadSystem::SetString(ProgressKey, DataExtensions::ToJson(*progress));
}

std::shared_ptr<PlayerProgress> SaveLoadService::LoadProgress() {
    // The empty default tells a missing key, which returns null quietly, from text that fails to
    // parse, which is logged.
    const std::optional<std::string> text = SaveLoadSystem::GetString(ProgressKey, std::nullopt);
    if (!text) {
        return nullptr;
    }
    std::string reason;
    std::shared_ptr<PlayerProgress> progress = DataExtensions::ToDeserialized<PlayerProgress>(*text, &reason);
    if (progress == nullptr) {
        // The next save point writes a new record over this text, so a copy goes aside first.
        const std::string where = SaveBackups::Keep(ProgressKey, *text);
        engine::Debug::LogError(std::string("SaveLoadService: the progress record under \"") + ProgressKey +
                                "\" cannot be read (" + reason + "); a copy is kept in " + where +
                                " and the game starts as if none were saved");
    }
    // Null after a failed parse, so the caller sees the same result as with no record.
    return progress;
}

}  // namespace game
