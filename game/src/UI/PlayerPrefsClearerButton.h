#pragma once
// PlayerPrefsClearerButton: on click resets the saved game, then raises ButtonClick. No fields of its
// own.
//
// The reset deletes every key of the preferences store, and with it the game's save store in memory
// (SaveLoadSystem::DeleteAll) and the progress record in memory, which becomes a first start's record
// (level index 1, no save point). Without those two the store in memory would be written back whole
// at the next integer write or at exit, and the record at the next save point, quietly bringing back
// everything the reset deleted. Play goes on from the reset: what is saved afterwards is new progress.

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class PlayerPrefsClearerButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
};

}  // namespace game
