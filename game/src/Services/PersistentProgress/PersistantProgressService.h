#pragma once
// PersistantProgressService: the in-memory holder of the current progress record.

#include "Services/PersistentProgress/IPersistantProgressService.h"

namespace game {

class PersistantProgressService final : public IPersistantProgressService {
public:
    std::shared_ptr<PlayerProgress> Progress() const override;
    void SetProgress(std::shared_ptr<PlayerProgress> progress) override;

private:
    std::shared_ptr<PlayerProgress> _progress;
};

}  // namespace game
