#pragma once
// The kinds of input device the game reads. There is one device of each kind: every keyboard feeds
// the Keyboard, every game controller the Gamepad, and so on.

#include <optional>
#include <string_view>

namespace engine {

enum class InputDeviceKind { Keyboard, Mouse, Gamepad, Touchscreen };

// The layout name used in binding paths: "Keyboard" as in "<Keyboard>/space".
std::string_view LayoutName(InputDeviceKind kind);
// The word used in recorded input files: "keyboard", "mouse", "gamepad", "touch".
std::string_view RecordingName(InputDeviceKind kind);
// Parses a layout name (case-insensitive); nothing for an unknown one.
std::optional<InputDeviceKind> ParseLayoutName(std::string_view name);
std::optional<InputDeviceKind> ParseRecordingName(std::string_view name);

}  // namespace engine
