#pragma once
// Components for tests that watch the progress record being handed around: a reader only, and a
// writer (which is a reader too). Both count the calls and keep the level index they saw.

#include "Data/ISavedProgress.h"
#include "Data/ISavedProgressReader.h"
#include "engine/core/Behaviour.h"

namespace peakrun::testing {

class ProgressReaderProbe : public engine::Behaviour, public game::ISavedProgressReader {
public:
    void LoadProgress(game::PlayerProgress& progress) override;

    int LoadCount = 0;
    int LastLevelIndex = -1;
};

class ProgressWriterProbe : public engine::Behaviour, public game::ISavedProgress {
public:
    void LoadProgress(game::PlayerProgress& progress) override;
    void UpdateProgress(game::PlayerProgress& progress) override;

    int LoadCount = 0;
    int UpdateCount = 0;
    int LastLevelIndex = -1;
};

}  // namespace peakrun::testing
