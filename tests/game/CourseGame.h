#pragma once
// CourseGame: the real game booted headless on a CourseTestBuild, with the hero at hand. For course
// tests that need the whole flow (save store, state machine, curtain, factory).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CourseTestBuild.h"
#include "Data/PlayerProgress.h"
#include "game/support/GameHarness.h"

namespace game {
class Hero;
class HeroMove;
}  // namespace game

namespace peakrun::testing {

class CourseGame {
public:
    // Enters `startLevel` right after start-up (as --level). Frames of `frameTime` seconds.
    CourseGame(const std::vector<CourseTestLevel>& levels, int startLevel, float frameTime = 1.0f / 60.0f);
    // Frames cycling through `frameTimes`.
    CourseGame(const std::vector<CourseTestLevel>& levels, int startLevel, const std::vector<float>& frameTimes);

    GameHarness& Game() { return *_game; }

    // Before Start: a save store holding `progress` (when given) and the integer save keys given.
    void StoreSave(const std::optional<game::PlayerProgress>& progress,
                   const std::vector<std::pair<std::string, int>>& ints);
    // Boots and plays until the level is on and the curtain open.
    ::testing::AssertionResult Start();
    // Plays until the game loop runs with the curtain open again (after a transfer or a load).
    ::testing::AssertionResult RunUntilPlaying();

    game::Hero* Hero() const;
    game::HeroMove* Mover() const;
    // Teleports the hero to stand on the ground point `at` (HeroMove::Warp).
    void Warp(engine::Vector3 at);
    // Plays until the hero's controller reports ground contact.
    bool RunUntilGrounded(std::uint64_t maxFrames = 200);
    int DeathCount() const;
    int SavePointIndex() const;
    // The last lines of the log, for failure messages.
    std::string LogTail() const;

private:
    CourseTestBuild _build;
    std::unique_ptr<GameHarness> _game;
};

}  // namespace peakrun::testing
