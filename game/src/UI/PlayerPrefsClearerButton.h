#pragma once
// PlayerPrefsClearerButton: on click deletes every key of the preferences store, then raises
// ButtonClick. No fields of its own.

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class PlayerPrefsClearerButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
};

}  // namespace game
