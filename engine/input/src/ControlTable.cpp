/*
 * Holds the fixed tables of controls per device kind and answers lookups in them. A name is first
 * translated through the aliases of its device, then searched in that device's table, and its
 * position there is the control index used elsewhere. The order of the entries therefore carries
 * meaning: inserting or moving one changes the index of those around it. The spans and names
 * handed out point at constant data that lasts as long as the program.
 */
#include "ControlTable.h"

#include <cctype>

namespace engine::detail {
namespace {

// Shorthand for a scalar control with a single value; controls with two values or another kind are
// spelled out in full.
constexpr ControlInfo Btn(std::string_view name) {
    return {name, ControlKind::Button, false};
}

// Key names follow the binding paths of the interchange format.
// clang-format off
constexpr ControlInfo kKeyboard[] = {
    Btn("space"), Btn("enter"), Btn("tab"), Btn("backquote"), Btn("quote"), Btn("semicolon"), Btn("comma"),
    Btn("period"), Btn("slash"), Btn("backslash"), Btn("leftBracket"), Btn("rightBracket"), Btn("minus"),
    Btn("equals"), Btn("oem102"),
    Btn("a"), Btn("b"), Btn("c"), Btn("d"), Btn("e"), Btn("f"), Btn("g"), Btn("h"), Btn("i"), Btn("j"),
    Btn("k"), Btn("l"), Btn("m"), Btn("n"), Btn("o"), Btn("p"), Btn("q"), Btn("r"), Btn("s"), Btn("t"),
    Btn("u"), Btn("v"), Btn("w"), Btn("x"), Btn("y"), Btn("z"),
    Btn("1"), Btn("2"), Btn("3"), Btn("4"), Btn("5"), Btn("6"), Btn("7"), Btn("8"), Btn("9"), Btn("0"),
    Btn("leftShift"), Btn("rightShift"), Btn("leftAlt"), Btn("rightAlt"), Btn("leftCtrl"), Btn("rightCtrl"),
    Btn("leftMeta"), Btn("rightMeta"), Btn("contextMenu"), Btn("escape"),
    Btn("leftArrow"), Btn("rightArrow"), Btn("upArrow"), Btn("downArrow"),
    Btn("backspace"), Btn("pageDown"), Btn("pageUp"), Btn("home"), Btn("end"), Btn("insert"), Btn("delete"),
    Btn("capsLock"), Btn("numLock"), Btn("printScreen"), Btn("scrollLock"), Btn("pause"),
    Btn("numpadEnter"), Btn("numpadDivide"), Btn("numpadMultiply"), Btn("numpadPlus"), Btn("numpadMinus"),
    Btn("numpadPeriod"), Btn("numpadEquals"),
    Btn("numpad0"), Btn("numpad1"), Btn("numpad2"), Btn("numpad3"), Btn("numpad4"), Btn("numpad5"),
    Btn("numpad6"), Btn("numpad7"), Btn("numpad8"), Btn("numpad9"),
    Btn("f1"), Btn("f2"), Btn("f3"), Btn("f4"), Btn("f5"), Btn("f6"), Btn("f7"), Btn("f8"), Btn("f9"),
    Btn("f10"), Btn("f11"), Btn("f12"),
};

constexpr ControlInfo kMouse[] = {
    {"position", ControlKind::Position, true}, {"delta", ControlKind::Delta, true},
    {"scroll", ControlKind::Delta, true},      Btn("leftButton"),
    Btn("rightButton"),                        Btn("middleButton"),
    Btn("backButton"),                         Btn("forwardButton"),
};

// The four directions are buttons of their own, while "dpad" is the vector derived from them and
// so gets no events itself.
constexpr ControlInfo kGamepad[] = {
    {"leftStick", ControlKind::Stick, true},  {"rightStick", ControlKind::Stick, true},
    {"leftTrigger", ControlKind::Axis, false}, {"rightTrigger", ControlKind::Axis, false},
    Btn("buttonSouth"), Btn("buttonEast"), Btn("buttonWest"), Btn("buttonNorth"),
    Btn("leftShoulder"), Btn("rightShoulder"), Btn("start"), Btn("select"),
    Btn("leftStickPress"), Btn("rightStickPress"),
    Btn("dpad/up"), Btn("dpad/down"), Btn("dpad/left"), Btn("dpad/right"),
    {"dpad", ControlKind::Computed, true},
};

// All of these are computed, so ValueCount gives 0 for each of them, even for the two that read as
// vectors.
constexpr ControlInfo kTouchscreen[] = {
    {"primaryTouch/position", ControlKind::Computed, true},
    {"primaryTouch/delta", ControlKind::Computed, true},
    {"primaryTouch/press", ControlKind::Computed, false},
};

// clang-format on

struct Alias {
    std::string_view From;
    std::string_view To;
};

// Each right-hand side must be a name in the device's own table, since the result of an alias is
// not looked up as an alias again.
constexpr Alias kKeyboardAliases[] = {
    {"return", "enter"},
    {"esc", "escape"},
    {"digit1", "1"},
    {"digit2", "2"},
    {"digit3", "3"},
    {"digit4", "4"},
    {"digit5", "5"},
    {"digit6", "6"},
    {"digit7", "7"},
    {"digit8", "8"},
    {"digit9", "9"},
    {"digit0", "0"},
    {"leftWindows", "leftMeta"},
    {"rightWindows", "rightMeta"},
    {"leftCommand", "leftMeta"},
    {"rightCommand", "rightMeta"},
    {"leftApple", "leftMeta"},
    {"rightApple", "rightMeta"},
};
// These apply to gamepads alone: "a" is buttonSouth here but stays the letter key on a keyboard.
constexpr Alias kGamepadAliases[] = {
    {"a", "buttonSouth"},
    {"cross", "buttonSouth"},
    {"b", "buttonEast"},
    {"circle", "buttonEast"},
    {"x", "buttonWest"},
    {"square", "buttonWest"},
    {"y", "buttonNorth"},
    {"triangle", "buttonNorth"},
    {"back", "select"},
    {"leftStickButton", "leftStickPress"},
    {"rightStickButton", "rightStickPress"},
};
constexpr Alias kTouchscreenAliases[] = {
    {"position", "primaryTouch/position"},
    {"delta", "primaryTouch/delta"},
    {"press", "primaryTouch/press"},
};

std::span<const Alias> AliasesOf(InputDeviceKind device) {
    switch (device) {
        case InputDeviceKind::Keyboard:
            return kKeyboardAliases;
        case InputDeviceKind::Gamepad:
            return kGamepadAliases;
        case InputDeviceKind::Touchscreen:
            return kTouchscreenAliases;
        case InputDeviceKind::Mouse:
            break;
    }
    // The mouse has no aliases, so its names go straight to the table.
    return {};
}

}  // namespace

// Equal lengths are checked first because the loop uses one index for both texts.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for negative values, which a plain char holds for
        // non-ASCII bytes on many platforms.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::span<const ControlInfo> ControlsOf(InputDeviceKind device) {
    switch (device) {
        case InputDeviceKind::Keyboard:
            return kKeyboard;
        case InputDeviceKind::Mouse:
            return kMouse;
        case InputDeviceKind::Gamepad:
            return kGamepad;
        case InputDeviceKind::Touchscreen:
            return kTouchscreen;
    }
    return {};
}

// For a gamepad, "A" becomes "buttonSouth" and gives 4, after two sticks and two triggers. An
// empty name matches nothing and gives -1.
int FindControl(InputDeviceKind device, std::string_view name) {
    for (const Alias& alias : AliasesOf(device)) {
        if (EqualsIgnoreCase(alias.From, name)) {
            // Only the local view is redirected; the caller's text stays as it was.
            name = alias.To;
            break;
        }
    }
    const auto controls = ControlsOf(device);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (EqualsIgnoreCase(controls[i].Name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// This counts the numbers in an event, not in a reading, so a computed vector still counts 0.
int ValueCount(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::Axis:
            return 1;
        case ControlKind::Stick:
        case ControlKind::Delta:
        case ControlKind::Position:
            return 2;
        case ControlKind::Computed:
            return 0;
    }
    return 0;
}

}  // namespace engine::detail
