#pragma once
// Constant: fixed numbers the game logic shares.

namespace game {

class Constant {
public:
    // A small distance, in metres, below which two points count as the same.
    static constexpr float Epsilon = 0.01f;
    // Build index of the first game level: 0 is start-up, 1 the lobby. A level's number is its build
    // index minus 1.
    static constexpr int FirstGameSceneBuildIndex = 2;
    // Build index of the lobby.
    static constexpr int LobbyBuildIndex = 1;
};

}  // namespace game
