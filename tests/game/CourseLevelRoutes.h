#pragma once
// The routes the autopilot takes through the game's two levels, from the start save point to the
// finish, with the real controls. Level 1 is played without a death; level 2 rides its lift, runs
// into a hazard once after its last save point, comes back there and finishes.

#include "CourseAutopilot.h"

namespace peakrun::testing {

// Each route starts once the level is being played and ends when the scene after the finish plays.
void AddLevelOneRoute(CourseAutopilot& pilot, GameHarness& game);
void AddLevelTwoRoute(CourseAutopilot& pilot, GameHarness& game);

}  // namespace peakrun::testing
