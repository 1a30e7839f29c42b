/*
 * Counts the adverts watched for one skin and hands the skin over once enough are counted. A buy
 * attempt reaches BeforeBuySkin, which asks for an advert; the result comes back to AddWatchCount.
 * The count is kept in SaveLoadSystem under SkinNumber, and no copy of it is held here.
 */
#include "UI/AdsSkinPanel.h"

#include "Ads/AdsManager.h"
#include "Logic/CompositeFormat.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(AdsSkinPanel);

void AdsSkinPanel::Reflect(engine::Fields& fields) {
    SkinPanel::Reflect(fields);
    fields.Field("_needWatchAdsCount", _needWatchAdsCount);
    fields.Field("_textTemplate", _textTemplate);
}

int AdsSkinPanel::WatchCount() const {
    return SaveLoadSystem::AdsForSkinWatchedCount(SkinNumber);
}

std::string AdsSkinPanel::SkinText() const {
    return CompositeFormat::Format(_textTemplate, {WatchCount(), _needWatchAdsCount});
}

void AdsSkinPanel::BeforeBuySkin(const std::function<void()>& /*buySkin*/) {
    if (WatchCount() < _needWatchAdsCount) {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->WatchRewardAdAndGetReward(AdsManager::RewardFor<AdsSkinPanel>(this, &AdsSkinPanel::AddWatchCount),
                                           "just watch");
        }
    }
}

void AdsSkinPanel::AddWatchCount(bool success) {
    if (!success) {
        return;
    }
    SaveLoadSystem::AddAdsForSkinWatched(SkinNumber);
    // Must follow the save, because SkinText reads the stored count. With 2 needed, the first
    // advert gives "1/2" and TryGetSkin stops; the second gives "2/2" and buys.
    UpdateText(SkinText());
    TryGetSkin();
}

void AdsSkinPanel::TryGetSkin() {
    if (AdsWatchEnough()) {
        BuySkin();
    }
}

}  // namespace game
