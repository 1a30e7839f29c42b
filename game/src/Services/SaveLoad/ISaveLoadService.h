#pragma once
// ISaveLoadService: writes the progress record into the save store and reads it back.

#include <memory>

#include "Data/PlayerProgress.h"
#include "Infrastructure/Services/IService.h"

namespace game {

class ISaveLoadService : public IService {
public:
    // Lets every progress writer fill in the current record, then stores it as JSON text under
    // "Progress" (in memory; persisted with the next integer write).
    virtual void SaveProgress() = 0;
    // A new record read from the store, or null when none is stored or the stored text is unreadable.
    virtual std::shared_ptr<PlayerProgress> LoadProgress() = 0;
};

}  // namespace game
