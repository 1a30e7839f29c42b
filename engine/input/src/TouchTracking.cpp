/*
 * Keeps touch tracking and mouse simulation as two separate counters in the shared input state, so
 * several users can hold one on and it ends with the last release.
 */
#include "engine/input/TouchTracking.h"

#include "InputState.h"

namespace engine {

void TouchTracking::Enable() {
    ++detail::State().touchTrackingCount;
}

void TouchTracking::Disable() {
    int& count = detail::State().touchTrackingCount;
    // Without this check an unmatched call would reach -1, and the next Enable would only return
    // to 0, still off.
    if (count > 0) {
        --count;
    }
}

bool TouchTracking::IsEnabled() {
    return detail::State().touchTrackingCount > 0;
}

void TouchTracking::EnableMouseSimulation() {
    ++detail::State().mouseSimulationCount;
}

void TouchTracking::DisableMouseSimulation() {
    // The simulated touch, if any, is cancelled at the start of the next frame: devices change only
    // inside BeginFrame.
    int& count = detail::State().mouseSimulationCount;
    if (count > 0) {
        --count;
    }
}

bool TouchTracking::IsMouseSimulationEnabled() {
    return detail::State().mouseSimulationCount > 0;
}

Event<const Finger&>& TouchTracking::FingerDown() {
    return detail::State().fingerDown;
}
Event<const Finger&>& TouchTracking::FingerUp() {
    return detail::State().fingerUp;
}

std::vector<Touch> TouchTracking::ActiveTouches() {
    // Mouse simulation alone does not open this list.
    if (!IsEnabled()) {
        return {};
    }
    return detail::State().touchscreen.Touches();
}

}  // namespace engine
