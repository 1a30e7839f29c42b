/*
 * Hands the frame count and unscaled times to the static input system each frame, and stops
 * recording at shutdown.
 */
#include "engine/input/InputEngineSystem.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {

void InputEngineSystem::BeginFrame() {
    InputSystem::BeginFrame(Time::FrameCount(), Time::UnscaledTime(), Time::UnscaledDeltaTime());
}

void InputEngineSystem::Shutdown() {
    InputSystem::StopRecording();
}

}  // namespace engine
