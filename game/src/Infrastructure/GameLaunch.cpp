#include "Infrastructure/GameLaunch.h"

#include <string>
#include <utility>

#include "Data/DataExtensions.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Web/PrefsTransfer.h"
#include "engine/core/StateReport.h"

namespace game {
namespace {

constexpr const char* GameStateSection = "gameState";
constexpr const char* SaveStoreSection = "saveStore";

std::string GameStateJson() {
    IGameStateMachine* machine = AllServices::Container().Single<IGameStateMachine>();
    IPersistantProgressService* progressService =
        AllServices::Container().Single<IPersistantProgressService>();
    // State names are C++ identifiers: nothing in them needs escaping.
    const std::string state = machine == nullptr || machine->ActiveStateName().empty()
                                  ? std::string("null")
                                  : "\"" + machine->ActiveStateName() + "\"";
    std::shared_ptr<PlayerProgress> progress =
        progressService == nullptr ? nullptr : progressService->Progress();
    const std::string record = progress == nullptr ? std::string("null") : DataExtensions::ToJson(*progress);
    return "{\"activeState\":" + state + ",\"progress\":" + record + "}";
}

}  // namespace

void GameLaunch::Configure(const Options& options) {
    _startLevel = options.StartLevel;
}

std::optional<int> GameLaunch::TakeStartLevel() {
    return std::exchange(_startLevel, std::nullopt);
}

void GameLaunch::AddStateSections() {
    engine::StateReport::AddSection(GameStateSection, &GameStateJson);
    engine::StateReport::AddSection(SaveStoreSection, &SaveStoreStateJson);
}

void GameLaunch::RemoveStateSections() {
    engine::StateReport::RemoveSection(GameStateSection);
    engine::StateReport::RemoveSection(SaveStoreSection);
}

}  // namespace game
