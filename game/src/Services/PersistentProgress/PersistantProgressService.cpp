/*
 * Stores one shared pointer: the setter replaces it, and the getter hands out the same record.
 */
#include "Services/PersistentProgress/PersistantProgressService.h"

namespace game {

std::shared_ptr<PlayerProgress> PersistantProgressService::Progress() const {
    return _progress;
}

void PersistantProgressService::SetProgress(std::shared_ptr<PlayerProgress> progress) {
    _progress = std::move(progress);
}

}  // namespace game
