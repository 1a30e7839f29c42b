/*
 * Moves the hero one save point forward in exchange for a rewarded advert. Awake takes the save
 * points and the hero from the factory, TryMove hands Move to the adverts manager as the reward,
 * and Move does the transfer. With no adverts manager TryMove does nothing.
 */
#include "UI/MoveHeroToNextSavePoint.h"

#include "Ads/AdsManager.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void MoveHeroToNextSavePoint::Awake() {
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    if (factory == nullptr) {
        return;
    }
    if (std::shared_ptr<LevelStaticData> level = factory->CurrentLevel()) {
        // This is the panel's own copy of the list, taken once; a later change of level does not
        // refresh it.
        _savePoints = level->SavePoints;
    }
    _hero = factory->CurrentHero();
}

void MoveHeroToNextSavePoint::TryMove() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->WatchRewardAdAndGetReward(AdsManager::RewardFor(this, &MoveHeroToNextSavePoint::Move), "just watch");
    }
}

void MoveHeroToNextSavePoint::Move(bool success) {
    if (!success) {
        return;
    }
    SaveLoadSystem::ResetDeathCount();
    const int index = SaveLoadSystem::CurrentSavePointIndex(0);
    // The level's list holds save point i at entry i, the start save point (index 0) first.
    const int next = index + 1;
    // With 5 entries, index 3 leads to entry 4, while index 4 gives 5, which is past the end. A
    // negative index is refused too.
    if (index < 0 || next >= static_cast<int>(_savePoints.size())) {
        engine::Debug::Log("MoveHeroToNextSavePoint: no save point after index " + std::to_string(index) +
                           "; the hero stays where it is");
        return;
    }
    if (Hero* hero = _hero.Get()) {
        hero->TransferHeroToPoint(_savePoints[static_cast<std::size_t>(next)]);
    }
}

PEAKRUN_REGISTER_COMPONENT(MoveHeroToNextSavePoint);

}  // namespace game
