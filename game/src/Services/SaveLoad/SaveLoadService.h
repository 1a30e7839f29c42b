#pragma once
// SaveLoadService: the progress record in the save store, as JSON text under the string key "Progress".
//
// SaveProgress() changes the in-memory store only; the save point that calls it writes integers right
// after, which persists the store (PlayerData). A stored text that cannot be read (only corrupt data
// can fail: the game writes it itself) is logged and treated as no record, so start-up goes to the
// lobby; the text stays in the store until a new record is saved over it.
//
// Neither service is owned; both outlive this one (the bootstrap state owns them all).

#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/SaveLoad/ISaveLoadService.h"

namespace game {

class IGameFactory;

class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* ProgressKey = "Progress";

    SaveLoadService(IPersistantProgressService* progressService, IGameFactory* gameFactory);

    void SaveProgress() override;
    std::shared_ptr<PlayerProgress> LoadProgress() override;

private:
    IPersistantProgressService* _progressService;
    IGameFactory* _gameFactory;
};

}  // namespace game
