#pragma once
// Application: what happens to the game as a program — it gains or loses the player's focus, goes to
// the background or comes back, or is about to quit. The platform layer (the window loop, the
// executable's main) reports these; game code subscribes to act on them (persist the save, pause
// sound).
//
// Contract
// - SetFocused / SetPaused raise their event only on a change, synchronously, on the main thread.
// - Quit() raises Quitting once per run (until Reset), before the engine shuts down, while every
//   object is still alive.
// - Reset() (Runtime::Shutdown calls it) forgets the state, keeping the subscribers' own lifetimes
//   their own business: components unsubscribe when destroyed.

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    static bool IsFocused();
    static bool IsPaused();

    // Focus: the game's window holds the keyboard and the pointer (true) or lost them (false).
    static Event<bool>& FocusChanged();
    // Background: the program was sent to the background (true) or came back (false).
    static Event<bool>& PauseChanged();
    static Event<>& Quitting();

    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static void Quit();

    static void Reset();
};

}  // namespace engine
