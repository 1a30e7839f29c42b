#pragma once
// CountingSaver: a save store's writer for tests that only need to know how often the game asked
// for a save.

#include "Web/ISaver.h"

namespace peakrun::testing {

class CountingSaver final : public game::ISaver {
public:
    void Save(bool) override { ++Saves; }
    int Saves = 0;
};

}  // namespace peakrun::testing
