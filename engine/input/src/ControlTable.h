#pragma once
// The controls of each device kind, as data: names, kinds and aliases. Indices into these tables are
// the control indices of InputDevice.

#include <span>
#include <string_view>

#include "engine/input/InputDeviceKind.h"

namespace engine::detail {

enum class ControlKind {
    Button,    // 0..1, pressed from the press point
    Axis,      // 0..1 analog (triggers)
    Stick,     // vector -1..1, dead zone applied
    Delta,     // vector, summed over a frame and zeroed at the next
    Position,  // vector, replaced by each event
    Computed,  // derived from other controls (d-pad vector, primary touch); no events
};

struct ControlInfo {
    std::string_view Name;
    ControlKind Kind;
    bool IsVector;
};

std::span<const ControlInfo> ControlsOf(InputDeviceKind device);
// Name or alias, without regard to case; -1 when unknown.
int FindControl(InputDeviceKind device, std::string_view name);
// How many numbers an event of this control carries (1 or 2; 0 for computed controls).
int ValueCount(ControlKind kind);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::detail
