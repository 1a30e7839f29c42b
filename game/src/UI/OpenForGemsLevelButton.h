#pragma once
// OpenForGemsLevelButton: opens its level for the lobby button's gem price when the balance covers it
// (leaving 0 or more); with too few gems nothing happens.

#include "UI/OpenLevelButton.h"

namespace game {

class OpenForGemsLevelButton : public OpenLevelButton {
public:
    void OnButtonClick() override;
};

}  // namespace game
