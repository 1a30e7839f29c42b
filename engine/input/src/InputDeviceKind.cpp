/*
 * Converts device kinds to and from two sets of names, one for layouts and one for recordings. The
 * parsers have no table of names: they run the forward function over the list of kinds and
 * compare, so each pair stays in step.
 */
#include "engine/input/InputDeviceKind.h"

#include "ControlTable.h"

namespace engine {
namespace {
// A kind absent from this list can be named but not parsed, so a new kind belongs here as well as
// in both switches.
constexpr InputDeviceKind kAll[] = {InputDeviceKind::Keyboard, InputDeviceKind::Mouse,
                                    InputDeviceKind::Gamepad, InputDeviceKind::Touchscreen};
}

std::string_view LayoutName(InputDeviceKind kind) {
    switch (kind) {
        case InputDeviceKind::Keyboard:
            return "Keyboard";
        case InputDeviceKind::Mouse:
            return "Mouse";
        case InputDeviceKind::Gamepad:
            return "Gamepad";
        case InputDeviceKind::Touchscreen:
            return "Touchscreen";
    }
    return "";
}

std::string_view RecordingName(InputDeviceKind kind) {
    switch (kind) {
        case InputDeviceKind::Keyboard:
            return "keyboard";
        case InputDeviceKind::Mouse:
            return "mouse";
        case InputDeviceKind::Gamepad:
            return "gamepad";
        // Differs from the layout name in more than case: "touch" here, "Touchscreen" there.
        case InputDeviceKind::Touchscreen:
            return "touch";
    }
    return "";
}

std::optional<InputDeviceKind> ParseLayoutName(std::string_view name) {
    for (InputDeviceKind kind : kAll) {
        if (detail::EqualsIgnoreCase(LayoutName(kind), name)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<InputDeviceKind> ParseRecordingName(std::string_view name) {
    for (InputDeviceKind kind : kAll) {
        // Case matters here, unlike in layout names: "Mouse" is refused.
        if (RecordingName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace engine
