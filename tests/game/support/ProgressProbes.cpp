/*
 * Counts the calls on both probes and copies out the level index, leaving the progress record
 * itself unchanged.
 */
#include "game/support/ProgressProbes.h"

#include "Data/PlayerProgress.h"
#include "engine/core/TypeRegistry.h"

namespace peakrun::testing {

void ProgressReaderProbe::LoadProgress(game::PlayerProgress& progress) {
    ++LoadCount;
    LastLevelIndex = progress.WorldData.PositionOnLevel.LevelIndex;
}

void ProgressWriterProbe::LoadProgress(game::PlayerProgress& progress) {
    ++LoadCount;
    LastLevelIndex = progress.WorldData.PositionOnLevel.LevelIndex;
}

void ProgressWriterProbe::UpdateProgress(game::PlayerProgress& /*progress*/) {
    ++UpdateCount;
}

// Registration makes the probes known to the engine's type registry by name.
PEAKRUN_REGISTER_COMPONENT(ProgressReaderProbe);
PEAKRUN_REGISTER_COMPONENT(ProgressWriterProbe);

}  // namespace peakrun::testing
