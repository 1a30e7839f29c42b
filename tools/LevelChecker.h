#pragma once
// LevelChecker: finds a level scene's faults without playing it. The scene is loaded headless (as
// the game loads it) and checked against its level description:
// - the scene loads, and nothing is logged as an error while it does (an unset field, a bad model);
// - the hero start and every save point stand on ground (a walkable box within 0.6 m below);
// - save points: indexes 0..n-1 once each, index 0 the start save point, as many as the description
//   counts, each where the description puts it, and in course order (each farther from the start
//   along the course than the one before, measured as straight distance from the hero start);
// - every trigger piece (save points, hazards, exits, hero and bot triggers) has a trigger volume;
//   every moving platform has a body and a solid collider;
// - once-only pieces (save points, cutscenes) have ids, and no id is used twice;
// - a finish line and the bots' finish marker are there;
// - the hero start and the bots' finish lie on the navigation mesh, joined by a path (links included),
//   and each side route's point (a jump-down point's _point) is reached from the start and leads on
//   to the finish.
// Each fault is one line naming the object.

#include <string>
#include <vector>

namespace tools {

struct LevelFault {
    std::string Object;  // the object's name, or "" for the level as a whole
    std::string Message;
};

class LevelChecker {
public:
    // `scene` is a scene file; its description is the level description whose number is the scene's
    // build index - 1 (from the assets' build list). False when the check could not run at all
    // (`error` says why); otherwise true, with `faults` empty for a sound level.
    static bool Check(const std::string& scene, const std::string& assetsRoot, std::vector<LevelFault>& faults,
                      std::string& error);
};

}  // namespace tools
