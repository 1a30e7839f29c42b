#pragma once
// GetGemsForAdsButton: grants _gemsCount gems (default 3) for a rewarded advert watched to its end.
// ButtonClick is raised at once, before the advert's result is known. Its text reads "+<gems>".
// Fields: "_button" (see ButtonMonoBehaivour), "_gemsCount", "_gemsText".

#include "UI/ButtonMonoBehaivour.h"

namespace engine {
class Text;
}

namespace game {

class GetGemsForAdsButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
    void OnRewarded(bool success);
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    int _gemsCount = 3;
    engine::Ref<engine::Text> _gemsText;
};

}  // namespace game
