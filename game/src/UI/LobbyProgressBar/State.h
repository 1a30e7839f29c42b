#pragma once
// State: where a level's cell on the lobby's progress bar stands against the current level.

namespace game {

enum class State { Completed = 0, Current = 1, Next = 2 };

}  // namespace game
