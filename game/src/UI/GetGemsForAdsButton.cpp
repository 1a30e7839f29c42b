/*
 * Shows the reward size, asks the ad manager for a rewarded advert on click, and adds the gems
 * only in the result callback.
 */
#include "UI/GetGemsForAdsButton.h"

#include "Ads/AdsManager.h"
#include "Logic/CompositeFormat.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GetGemsForAdsButton);

void GetGemsForAdsButton::Reflect(engine::Fields& fields) {
    ButtonMonoBehaivour::Reflect(fields);
    fields.Field("_gemsCount", _gemsCount);
    fields.Field("_gemsText", _gemsText);
}

void GetGemsForAdsButton::Start() {
    if (engine::Text* text = _gemsText.Get()) {
        text->SetText(CompositeFormat::Format("+{0}", {_gemsCount}));
    }
}

void GetGemsForAdsButton::OnButtonClick() {
    // Without an AdsManager no advert is requested and no gems follow, yet ButtonClick is still
    // raised.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->WatchRewardAdAndGetReward(AdsManager::RewardFor<GetGemsForAdsButton>(this, &GetGemsForAdsButton::OnRewarded),
                                       "just watch");
    }
    RaiseButtonClick();
}

// An unsuccessful result leaves the balance unchanged. The amount comes from the same _gemsCount
// that Start put in the label.
void GetGemsForAdsButton::OnRewarded(bool success) {
    if (success) {
        SaveLoadSystem::AddGems(_gemsCount);
    }
}

}  // namespace game
