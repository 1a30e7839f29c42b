#include "Infrastructure/GameLaunch.h"

#include <string>
#include <utility>

#include "Data/DataExtensions.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/BotsStateSection.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Web/PlayerData.h"
#include "Web/PrefsTransfer.h"
#include "engine/core/StateReport.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace game {
namespace {

constexpr const char* GameStateSection = "gameState";
constexpr const char* SaveStoreSection = "saveStore";
constexpr const char* HeroSection = "hero";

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

std::string VectorJson(engine::Vector3 v) {
    return "[" + DataExtensions::FloatToJson(v.x) + "," + DataExtensions::FloatToJson(v.y) + "," +
           DataExtensions::FloatToJson(v.z) + "]";
}

// A save key's value, or null while the store is not loaded or the key was never written.
std::string SavedIntJson(const char* key) {
    PlayerData* data = SaveLoadSystem::Data();
    const int* value = data == nullptr ? nullptr : data->IntDictionary.Find(key);
    return value == nullptr ? std::string("null") : std::to_string(*value);
}

std::string HeroJson() {
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    Hero* hero = factory == nullptr ? nullptr : factory->CurrentHero();
    if (hero == nullptr) {
        return "null";
    }
    const engine::Transform& transform = hero->GetTransform();
    HeroMove* heroMove = hero->GetHeroMove();
    engine::CharacterController* controller = heroMove == nullptr ? nullptr : heroMove->Controller();
    const bool grounded = controller != nullptr && controller->IsGrounded();
    const bool moverEnabled = heroMove != nullptr && heroMove->IsActiveAndEnabled();
    return "{\"position\":" + VectorJson(transform.Position()) +
           ",\"rotation\":" + VectorJson(transform.EulerAngles()) +
           ",\"grounded\":" + (grounded ? "true" : "false") +
           ",\"moverEnabled\":" + (moverEnabled ? "true" : "false") +
           ",\"deathCount\":" + SavedIntJson(SaveLoadSystem::DeathCountKey) +
           ",\"savePointIndex\":" + SavedIntJson(SaveLoadSystem::CurrentSavePointIndexKey) + "}";
}

}  // namespace

void GameLaunch::Configure(const Options& options) {
    GameInformation::SetPlatformIsMobile(options.IsMobile);
    _startLevel = options.StartLevel;
}

std::optional<int> GameLaunch::TakeStartLevel() {
    return std::exchange(_startLevel, std::nullopt);
}

void GameLaunch::AddStateSections() {
    engine::StateReport::AddSection(GameStateSection, &GameStateJson);
    engine::StateReport::AddSection(SaveStoreSection, &SaveStoreStateJson);
    engine::StateReport::AddSection(HeroSection, &HeroJson);
    BotsStateSection::Add();
}

void GameLaunch::RemoveStateSections() {
    engine::StateReport::RemoveSection(GameStateSection);
    engine::StateReport::RemoveSection(SaveStoreSection);
    engine::StateReport::RemoveSection(HeroSection);
    BotsStateSection::Remove();
}

}  // namespace game
