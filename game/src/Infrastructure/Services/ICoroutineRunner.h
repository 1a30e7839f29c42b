#pragma once
// ICoroutineRunner: the one object through which code that is not a component starts and stops
// stepped routines. The start-up component implements it, so every routine started here runs on an
// object that survives scene loads and lives for the whole run.

#include "Infrastructure/Services/IService.h"
#include "engine/core/Routine.h"

namespace game {

class ICoroutineRunner : public IService {
public:
    // Runs `routine` at once up to its first wait and returns its handle. The routine's frame is owned
    // by the runner from here on (see engine/core/Routine.h for what a frame may hold).
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
    // Ends a routine started here; an unknown or finished handle does nothing.
    virtual void StopCoroutine(engine::Coroutine coroutine) = 0;
};

}  // namespace game
