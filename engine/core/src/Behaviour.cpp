/*
 * Switches a behaviour on or off and forwards its coroutine calls to RoutineScheduler, using the
 * behaviour's handle as owner.
 */
#include "engine/core/Behaviour.h"

#include "Lifecycle.h"
#include "RoutineScheduler.h"
#include "engine/core/Debug.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored before Lifecycle is told, so code it runs reads the new state.
    _enabled = enabled;
    Lifecycle::ComponentEnabledChanged(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // The behaviour's own enabled flag is not tested, only its object's state; a refusal logs and
    // returns a default Coroutine.
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Debug::LogError("routine not started: \"" + GetGameObject().Name() + "\" is inactive or being destroyed");
        return {};
    }
    return RoutineScheduler::Start(GetHandle(), std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine) { RoutineScheduler::Stop(coroutine); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAllOwnedBy(GetHandle()); }

}  // namespace engine
