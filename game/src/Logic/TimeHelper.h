#pragma once
// TimeHelper: a time span as a minutes-and-seconds pair, as timers and the play-time skin offer show
// and store it.

#include <cstdint>

namespace game {

struct TimeHelper {
    TimeHelper() = default;
    TimeHelper(int minutes, int seconds) : Minutes(minutes), Seconds(seconds) {}

    int Minutes = 0;
    int Seconds = 0;

    // Seconds + Minutes x 60, wide enough for any pair.
    std::int64_t AllSeconds() const { return static_cast<std::int64_t>(Seconds) + static_cast<std::int64_t>(Minutes) * 60; }

    bool operator==(const TimeHelper&) const = default;
};

}  // namespace game
