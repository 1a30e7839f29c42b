#pragma once
// Leak-checked builds only: keeps the GL driver that the window's context loaded mapped until the
// process ends.
//
// Mesa's drivers hold a few allocations of their own in their globals for the driver's lifetime and
// EGL unloads the driver when SDL shuts video down. Once the driver is unmapped, LeakSanitizer no
// longer sees those globals and reports the allocations as lost at exit, with frames in a module that
// is gone (so no suppression can name them). Keeping the driver loaded leaves them reachable, and the
// leak check stays on for everything else the game and its window allocate.
// Does nothing in builds without AddressSanitizer.

namespace engine {

// Call once a GL context exists (the driver is loaded by then). Cheap; safe to call again.
void PinGlDriverForLeakChecks();

}  // namespace engine
