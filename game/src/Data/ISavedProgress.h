#pragma once
// ISavedProgress: a progress reader that also writes its state into the record when the game saves.

#include "Data/ISavedProgressReader.h"

namespace game {

class ISavedProgress : public ISavedProgressReader {
public:
    virtual void UpdateProgress(PlayerProgress& progress) = 0;
};

}  // namespace game
