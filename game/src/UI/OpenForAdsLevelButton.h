#pragma once
// OpenForAdsLevelButton: opens its level when a rewarded advert has been watched to its end.

#include "UI/OpenLevelButton.h"

namespace game {

class OpenForAdsLevelButton : public OpenLevelButton {
public:
    void OnButtonClick() override;
};

}  // namespace game
