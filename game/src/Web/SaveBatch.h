#pragma once
// SaveBatch: makes several save-store writes land in the preferences store as one. While a batch lives,
// the integer writes that would each persist the whole store only mark it as due; when the batch ends
// the store is persisted once, in one preferences write (one transaction), if anything was written.
//
// A process that dies inside a batch therefore keeps either every write of it or none: a purchase's
// granted count and its gems always land together.
//
//     {
//         SaveBatch batch;
//         SaveLoadSystem::AddPurchase(id);
//         SaveLoadSystem::AddGems(count);
//     }  // persisted here, once
//
// Batches nest (the outermost one persists). Does nothing while no store is installed. Main thread only.

#include <memory>

#include "Web/ISaver.h"

namespace game {

class PlayerData;

class SaveBatch final : private ISaver {
public:
    SaveBatch();
    ~SaveBatch() override;
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    void Save(bool saveWithoutConditions) override;

    std::shared_ptr<PlayerData> _data;  // kept alive even if a load replaces the store meanwhile
    ISaver* _saver = nullptr;
    bool _due = false;
};

}  // namespace game
