#pragma once
// GameLaunch: the game-side start-up glue of the executable (and of the test harness): what the command
// line asks of the game flow, and the game's sections of the --state-out report.
//
// Call Configure() before the engine boots; the load-progress state takes the start level once, at
// start-up. Main thread only.

#include <optional>

namespace game {

class GameLaunch {
public:
    struct Options {
        // Enter this level (its number: build index - 1; 0 is the lobby) right after start-up instead of
        // the saved choice. The progress record is still read as usual.
        std::optional<int> StartLevel;
        // The phone build (the default) or a desktop run, where the mouse turns the camera.
        bool IsMobile = true;
    };

    static void Configure(const Options& options);

    // The start level given to Configure, handed out once (the next call returns nullopt).
    static std::optional<int> TakeStartLevel();

    // Adds the report sections "gameState" (the state machine's active state and the current progress
    // record in memory), "saveStore" (every map and key of the save store, and the stored record) and
    // "hero" (the current hero's world position and Euler rotation, whether its controller touched
    // ground in its last move, whether its mover is enabled, and the save keys DeathCountKey and
    // CurrentSavePointIndexKey, null while unwritten; the whole section is null without a hero) and
    // "play" (the gem balance and the collected gem ids, the saved speed-run time, the advert on
    // screen, whether adverts hold the game paused or a reward is pending, the time scale, the boosts
    // running and the hero's jump multiplier).
    static void AddStateSections();
    static void RemoveStateSections();

private:
    static inline std::optional<int> _startLevel;
};

}  // namespace game
