#pragma once
// RoutineScheduler (engine-private): runs the stepped routines started on Behaviours.
//
// A task is one started routine with the stack of routines it awaits; only the innermost one is
// ever suspended on a wait. Each tick resumes, in start order, the tasks whose wait is over. A task
// stopped while it runs is only marked; its frame is freed once it suspends.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    static Coroutine Start(Handle owner, Routine routine);
    static void Stop(Coroutine coroutine);
    static void StopAllOwnedBy(Handle owner);
    static void Tick(Phase phase);
    static std::size_t RunningCount();
    static void Reset();
};

}  // namespace engine
