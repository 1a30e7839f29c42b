#pragma once
// SavedPositionCheck: whether a position read from the save can hold the hero on the current level.
// A saved record comes from disk, so it may say anything: a NaN (written as null), 3e38, or a point a
// kilometre below the course would put the hero there on every start, stuck or falling for ever.
//
// Usable means: every component finite, and inside the level's extent grown by Margin metres on every
// side. The extent is the box around the active scene's solid colliders and the level description's
// authored points (hero start, save points, bots' finish). Costs one walk over the scene's colliders;
// called when progress is loaded, not per frame. Main thread only.

#include <string>

#include "engine/core/Vector3.h"

namespace game {

class LevelStaticData;

class SavedPositionCheck {
public:
    static constexpr float Margin = 50.0f;

    // Empty when `position` is usable on the level; otherwise why not, for the log.
    static std::string Problem(const engine::Vector3& position, const engine::Vector3& rotation,
                               const LevelStaticData* level);
};

}  // namespace game
