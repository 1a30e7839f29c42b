#pragma once
// LevelSkinPanel: a skin owned as soon as the highest level reached is _levelToGetSkin (default 5) or
// more, with no purchase step; until then the buy button does nothing. Text: "{0} {1}" with the level
// and the translated "LEVEL".

#include "UI/SkinPanel.h"

namespace game {

class LevelSkinPanel : public SkinPanel {
public:
    static constexpr const char* LevelKey = "LEVEL";

    std::string SkinText() const override;
    bool IsSkinPurchased() const override { return CanBuySkin(); }
    bool CanBuySkin() const override;

    void Reflect(engine::Fields& fields) override;

private:
    std::string _textTemplate = "{0} {1}";
    int _levelToGetSkin = 5;
};

}  // namespace game
