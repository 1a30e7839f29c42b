#pragma once
// IPersistantProgressService: holds the current progress record for the whole run.

#include <memory>

#include "Data/PlayerProgress.h"
#include "Infrastructure/Services/IService.h"

namespace game {

class IPersistantProgressService : public IService {
public:
    // Null until the load-progress state sets it at start-up; afterwards the same record for the whole
    // run (writers change its contents in place).
    virtual std::shared_ptr<PlayerProgress> Progress() const = 0;
    virtual void SetProgress(std::shared_ptr<PlayerProgress> progress) = 0;
};

}  // namespace game
