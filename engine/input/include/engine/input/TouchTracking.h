#pragma once
// TouchTracking: finger reports and the list of active touches, and the mouse-as-touch simulation.
//
// - Tracking is off until someone enables it. While off, ActiveTouches() is empty and FingerDown /
//   FingerUp are not raised (the Touchscreen device itself always keeps its touches).
// - FingerDown is raised inside InputSystem::BeginFrame, after the frame's events are applied and
//   before any action callback, once for every touch that began in the frame; FingerUp likewise for
//   every touch that ended or was cancelled.
// - The mouse-as-touch simulation, while on, turns a left-button press, drag and release into a
//   touch of finger Touchscreen::MouseFingerId with its own touch id. Switching it off cancels that
//   touch if one is in progress.
// Enable/Disable pairs are counted: each Enable needs its own Disable before the feature turns off.
// InputSystem::Reset turns both off and drops every subscriber.

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchTracking {
public:
    static void Enable();
    static void Disable();
    static bool IsEnabled();

    static void EnableMouseSimulation();
    static void DisableMouseSimulation();
    static bool IsMouseSimulationEnabled();

    static Event<const Finger&>& FingerDown();
    static Event<const Finger&>& FingerUp();
    // The touches of this frame in the order they began, including those that ended this frame.
    static std::vector<Touch> ActiveTouches();
};

}  // namespace engine
