#pragma once
// TimeHelper: a time span as a minutes-and-seconds pair, as timers and the play-time skin offer show
// and store it.

namespace game {

struct TimeHelper {
    TimeHelper() = default;
    TimeHelper(int minutes, int seconds) : Minutes(minutes), Seconds(seconds) {}

    int Minutes = 0;
    int Seconds = 0;

    bool operator==(const TimeHelper&) const = default;
};

}  // namespace game
