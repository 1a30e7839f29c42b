/*
 * Hands OpenLevel to the adverts manager as the reward on click; without a manager the click does
 * nothing.
 */
#include "UI/OpenForAdsLevelButton.h"

#include "Ads/AdsManager.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(OpenForAdsLevelButton);

void OpenForAdsLevelButton::OnButtonClick() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->WatchRewardAdAndGetReward(AdsManager::RewardFor<OpenLevelButton>(this, &OpenLevelButton::OpenLevel), "just watch");
    }
}

}  // namespace game
