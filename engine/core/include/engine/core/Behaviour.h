#pragma once
// Behaviour: a component that can be switched on and off, and that runs stepped routines.
//
// Routines started on a Behaviour belong to it: they stop when its object is deactivated or it is
// destroyed (their frames are freed then), but not when only the Behaviour is disabled.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    // Runs OnEnable / OnDisable at once when the change makes it active / inactive.
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return _enabled; }

    // Starts `routine` at once: it runs until its first wait before this returns. An inactive
    // object cannot start routines (logged; an empty handle comes back).
    Coroutine StartCoroutine(Routine routine);
    // Ends the routine at once and frees its frame; an unknown or finished handle does nothing.
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

private:
    bool _enabled = true;
};

}  // namespace engine
