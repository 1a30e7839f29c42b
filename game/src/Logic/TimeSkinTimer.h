#pragma once
// TimeSkinTimer: marks the play-time skin offer's timer object; it has no fields and does nothing.

#include "engine/core/Behaviour.h"

namespace game {

class TimeSkinTimer : public engine::Behaviour {};

}  // namespace game
