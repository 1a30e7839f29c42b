#pragma once
// SpendMoneyButton: a development button that takes 100 gems away (the balance may go below zero).

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class SpendMoneyButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
};

}  // namespace game
