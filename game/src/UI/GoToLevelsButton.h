#pragma once
// GoToLevelsButton: loads the lobby scene (build index 1), then raises ButtonClick.

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class GoToLevelsButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
};

}  // namespace game
