#pragma once
// BotsStateSection: the "bots" section of the --state-out report: every bot of the current level
// (nickname, world position, and state: waiting, walking, stopped, on a link or finished) and the last
// lines of the level's chat log.

namespace game {

class BotsStateSection {
public:
    static void Add();
    static void Remove();
};

}  // namespace game
