#pragma once
// AdsSkinPanel: a skin earned by watching rewarded adverts (_needWatchAdsCount, default 2). Each
// advert watched to its end counts towards it (saved, so earlier runs count) and updates the text
// ("{0}/{1}": watched, needed); the one that makes the count buys, selects and celebrates the skin.

#include "UI/SkinPanel.h"

namespace game {

class AdsSkinPanel : public SkinPanel {
public:
    int WatchCount() const;
    bool AdsWatchEnough() const { return WatchCount() >= _needWatchAdsCount; }
    void TryGetSkin();
    void AddWatchCount(bool success);

    std::string SkinText() const override;

    void Reflect(engine::Fields& fields) override;

protected:
    void BeforeBuySkin(const std::function<void()>& buySkin) override;

private:
    int _needWatchAdsCount = 2;
    std::string _textTemplate = "{0}/{1}";
};

}  // namespace game
