#pragma once
// ISavedProgressReader: an object that takes its state from the progress record when a level loads
// or the hero returns to a save point.

#include <memory>

namespace game {

class PlayerProgress;

class ISavedProgressReader {
public:
    virtual ~ISavedProgressReader() = default;
    virtual void LoadProgress(PlayerProgress& progress) = 0;
};

}  // namespace game
