/*
 * Ties the UI to the frame loop through one static UiSystem, which Install adds to Runtime once
 * until Shutdown clears the flag.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

struct SystemState {
    UiSystem System;
    bool Installed = false;
};

SystemState& State() {
    static SystemState state;
    return state;
}

}  // namespace

void UiSystem::Install() {
    SystemState& state = State();
    if (!state.Installed) {
        state.Installed = true;
        Runtime::AddSystem(&state.System);
    }
}

bool UiSystem::IsInstalled() {
    return State().Installed;
}

void UiSystem::BeginFrame() {
    // Canvases are rebuilt first so that events are handled against this frame's layout.
    Canvas::RebuildAll();
    EventSystem::Process();
}

void UiSystem::Shutdown() {
    EventSystem::Reset();
    TextInput::Reset();
    State().Installed = false;
}

}  // namespace engine
