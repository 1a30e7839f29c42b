/*
 * Carries the launch options into the game and publishes the running game's state as named JSON
 * sections. The section functions here look up their sources at the moment they are called, and
 * write null or a plain default for what does not exist yet, so they can run before the services,
 * the save store or the hero are there. Configure holds the start level until TakeStartLevel hands
 * it over.
 */
#include "Infrastructure/GameLaunch.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Ads/AdsManager.h"
#include "Data/DataExtensions.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/BotsStateSection.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/BoostService/BoostService.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Web/AdsPauser.h"
#include "Web/PlayerData.h"
#include "Web/PrefsTransfer.h"
#include "engine/ads/AdsSdk.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace game {
namespace {

// Adding and removing both use these constants, so a section is taken away under the name it was
// given.
constexpr const char* GameStateSection = "gameState";
constexpr const char* SaveStoreSection = "saveStore";
constexpr const char* HeroSection = "hero";
constexpr const char* PlaySection = "play";

// The text is joined by hand because ToJson already returns finished JSON, which a string value
// would quote again. Before any state or progress exists the result is
// {"activeState":null,"progress":null}.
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

// Positions and Euler angles alike become an array in x, y, z order.
std::string VectorJson(engine::Vector3 v) {
    return "[" + DataExtensions::FloatToJson(v.x) + "," + DataExtensions::FloatToJson(v.y) + "," +
           DataExtensions::FloatToJson(v.z) + "]";
}

// A save key's value, or null while the store is not loaded or the key was never written.
std::string SavedIntJson(const char* key) {
    PlayerData* data = SaveLoadSystem::Data();
    // Find gives a pointer rather than a number, so a stored 0 is written as 0 and stays distinct
    // from a key that was never written.
    const int* value = data == nullptr ? nullptr : data->IntDictionary.Find(key);
    return value == nullptr ? std::string("null") : std::to_string(*value);
}

std::string HeroJson() {
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    Hero* hero = factory == nullptr ? nullptr : factory->CurrentHero();
    // Without a hero the whole section is a bare null, not an object with empty fields.
    if (hero == nullptr) {
        return "null";
    }
    const engine::Transform& transform = hero->GetTransform();
    HeroMove* heroMove = hero->GetHeroMove();
    engine::CharacterController* controller = heroMove == nullptr ? nullptr : heroMove->Controller();
    // A missing mover or controller also reads as false, so false here can mean absent as well as
    // off the ground, and likewise for moverEnabled.
    const bool grounded = controller != nullptr && controller->IsGrounded();
    const bool moverEnabled = heroMove != nullptr && heroMove->IsActiveAndEnabled();
    // The last two fields come from the save store and not from the hero, so they can be null
    // while the rest is filled in.
    return "{\"position\":" + VectorJson(transform.Position()) +
           ",\"rotation\":" + VectorJson(transform.EulerAngles()) +
           ",\"grounded\":" + (grounded ? "true" : "false") +
           ",\"moverEnabled\":" + (moverEnabled ? "true" : "false") +
           ",\"deathCount\":" + SavedIntJson(SaveLoadSystem::DeathCountKey) +
           ",\"savePointIndex\":" + SavedIntJson(SaveLoadSystem::CurrentSavePointIndexKey) + "}";
}

// Gems, the speed run, adverts and boosts: what a player sees change while playing.
std::string PlayJson() {
    nlohmann::json play;
    PlayerData* data = SaveLoadSystem::Data();
    play["gems"] = data == nullptr ? nlohmann::json(nullptr) : nlohmann::json(SaveLoadSystem::GemsCount());
    nlohmann::json collected = nlohmann::json::array();
    if (data != nullptr) {
        const std::string prefix = SaveLoadSystem::IsGemAddedKey;
        for (const auto& [key, value] : data->IntDictionary.Entries()) {
            // A gem is listed when its key is the prefix plus at least one character and its value
            // is 1. If the prefix were "Gem", then "Gem7" set to 1 would give "7", while "Gem"
            // alone or "Gem7" set to 0 would be passed over.
            if (value == 1 && key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0) {
                collected.push_back(key.substr(prefix.size()));
            }
        }
    }
    play["collectedGems"] = collected;
    // Without a save store this is 0, whereas gems is null, so gems is the field that shows
    // whether the store is loaded.
    play["speedRunTime"] = data == nullptr ? 0.0f : SaveLoadSystem::SpeedrunTime();
    const engine::AdsShowing* showing = engine::AdsSdk::Showing();
    // A kind other than RewardedVideo is reported as interstitial; null means that no advert is
    // showing.
    play["advertShowing"] = showing == nullptr ? nlohmann::json(nullptr)
                            : nlohmann::json(showing->Kind == engine::AdKind::RewardedVideo ? "rewarded" : "interstitial");
    AdsPauser* pauser = AdsPauser::Instance();
    play["adsPaused"] = pauser != nullptr && pauser->IsAdsPaused();
    AdsManager* ads = AdsManager::Instance();
    play["rewardPending"] = ads != nullptr && ads->HasPendingReward();
    play["timeScale"] = engine::Time::TimeScale();
    // BoostsRunning() is reached through the concrete BoostService, hence the cast; a missing
    // service or another implementation counts as 0.
    auto* boost = dynamic_cast<BoostService*>(AllServices::Container().Single<IBoostService>());
    play["boostsRunning"] = boost == nullptr ? 0 : boost->BoostsRunning();
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    Hero* hero = factory == nullptr ? nullptr : factory->CurrentHero();
    HeroMove* heroMove = hero == nullptr ? nullptr : hero->GetHeroMove();
    // Null means there is no hero or no mover, which keeps that case apart from a real multiplier.
    play["jumpMultiplier"] = heroMove == nullptr ? nlohmann::json(nullptr)
                                                 : nlohmann::json(heroMove->CurrentJumpBoostMultiplier());
    return play.dump();
}

}  // namespace

// Replaces a start level that has not been taken yet.
void GameLaunch::Configure(const Options& options) {
    GameInformation::SetPlatformIsMobile(options.IsMobile);
    _startLevel = options.StartLevel;
}

// The exchange empties the stored value as it returns it: with a start level of 3, the first call
// gives 3 and the next gives nothing, so a later caller is not sent to that level again.
std::optional<int> GameLaunch::TakeStartLevel() {
    return std::exchange(_startLevel, std::nullopt);
}

// The report is given functions, not text, so no JSON is built here. The bots section keeps its
// own name and is added through its own class.
void GameLaunch::AddStateSections() {
    engine::StateReport::AddSection(GameStateSection, &GameStateJson);
    engine::StateReport::AddSection(SaveStoreSection, &SaveStoreStateJson);
    engine::StateReport::AddSection(HeroSection, &HeroJson);
    engine::StateReport::AddSection(PlaySection, &PlayJson);
    BotsStateSection::Add();
}

// Has to mirror AddStateSections: a section added there but left out here would stay registered.
void GameLaunch::RemoveStateSections() {
    engine::StateReport::RemoveSection(GameStateSection);
    engine::StateReport::RemoveSection(SaveStoreSection);
    engine::StateReport::RemoveSection(HeroSection);
    engine::StateReport::RemoveSection(PlaySection);
    BotsStateSection::Remove();
}

}  // namespace game
