#pragma once
// The routes the autopilot takes through the game's two levels, from the start save point to the
// finish, with the real controls. Level 1 waits for its opening fly-over, then is played without a death; level 2 rides its lift, runs
// into a hazard once after its last save point, comes back there and finishes.

#include <string>

#include "CourseAutopilot.h"

namespace peakrun::testing {

// Each route starts once the level is being played and ends when the scene after the finish plays
// (level 2, or the lobby when the lobby has shown level 2 locked).
void AddLevelOneRoute(CourseAutopilot& pilot, GameHarness& game, int nextBuildIndex = 3);
void AddLevelTwoRoute(CourseAutopilot& pilot, GameHarness& game);

// A route written by `peakrun-level generate` beside a level's layout (assets/Layouts/LevelN.route.json):
// steps WaitPlaying, WaitNoCutscene, GoTo, JumpTo, WaitArrived / WaitStanding (a named waypoint
// platform on a point) and Finish (walk to the line until the next scene plays). False (with
// `error`) when the file cannot be read.
bool AddRouteFromFile(CourseAutopilot& pilot, GameHarness& game, const std::string& path, std::string& error);

}  // namespace peakrun::testing
