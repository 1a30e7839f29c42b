/*
 * Keeps the process-wide focus, pause and quit flags and raises an event when one changes. All
 * methods share one function-local state, built on first use, and setters stay silent when the
 * value is unchanged.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

struct ApplicationState {
    bool Focused = true;
    bool Paused = false;
    bool QuitRaised = false;
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

bool Application::IsFocused() { return State().Focused; }
bool Application::IsPaused() { return State().Paused; }
Event<bool>& Application::FocusChanged() { return State().FocusChanged; }
Event<bool>& Application::PauseChanged() { return State().PauseChanged; }
Event<>& Application::Quitting() { return State().Quitting; }

void Application::SetFocused(bool focused) {
    if (State().Focused != focused) {
        State().Focused = focused;
        // Raised after the flag is stored, so a handler that asks IsFocused sees the new value.
        State().FocusChanged.Invoke(focused);
    }
}

void Application::SetPaused(bool paused) {
    if (State().Paused != paused) {
        State().Paused = paused;
        State().PauseChanged.Invoke(paused);
    }
}

void Application::Quit() {
    if (!State().QuitRaised) {
        // Set before the event, so a handler that calls Quit again does not raise it twice.
        State().QuitRaised = true;
        State().Quitting.Invoke();
    }
}

// Restores the flags without raising events; subscribers stay attached.
void Application::Reset() {
    State().Focused = true;
    State().Paused = false;
    State().QuitRaised = false;
}

}  // namespace engine
