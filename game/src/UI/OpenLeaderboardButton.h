#pragma once
// OpenLeaderboardButton: on click logs the request (no leaderboard service exists on this platform)
// and raises ButtonClick; listeners set in the scene do the rest.

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class OpenLeaderboardButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
};

}  // namespace game
