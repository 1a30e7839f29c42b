#pragma once
// GemsSkinPanel: a skin bought for gems (_costInGems, default 10) when the balance covers the price.
// The payment and the ownership land in one save.

#include "UI/SkinPanel.h"

namespace game {

class GemsSkinPanel : public SkinPanel {
public:
    std::string SkinText() const override;
    bool CanBuySkin() const override;

    void Reflect(engine::Fields& fields) override;

protected:
    void BeforeBuySkin(const std::function<void()>& buySkin) override;

private:
    int _costInGems = 10;
};

}  // namespace game
