/*
 * Translates SDL's numeric key, button and axis values into the control names that input events
 * use. Each kind of input has its own constant table, and the lookups share one search that gives
 * an empty name for values not listed. The tables can also be read whole, as spans. The control
 * strings must match the names the input system looks up, otherwise the events made from them are
 * reported as unknown and dropped.
 */
#include "engine/input/SdlInputNames.h"

namespace engine {
namespace {

using Entry = SdlInputNames::Entry;

// SDL_Scancode values (USB HID usage ids) with SDL_GetScancodeName's spelling.
// clang-format off
constexpr Entry kScancodes[] = {
    {4, "A", "a"},   {5, "B", "b"},   {6, "C", "c"},   {7, "D", "d"},   {8, "E", "e"},   {9, "F", "f"},
    {10, "G", "g"},  {11, "H", "h"},  {12, "I", "i"},  {13, "J", "j"},  {14, "K", "k"},  {15, "L", "l"},
    {16, "M", "m"},  {17, "N", "n"},  {18, "O", "o"},  {19, "P", "p"},  {20, "Q", "q"},  {21, "R", "r"},
    {22, "S", "s"},  {23, "T", "t"},  {24, "U", "u"},  {25, "V", "v"},  {26, "W", "w"},  {27, "X", "x"},
    {28, "Y", "y"},  {29, "Z", "z"},
    {30, "1", "1"},  {31, "2", "2"},  {32, "3", "3"},  {33, "4", "4"},  {34, "5", "5"},  {35, "6", "6"},
    {36, "7", "7"},  {37, "8", "8"},  {38, "9", "9"},  {39, "0", "0"},
    {40, "Return", "enter"},
    {41, "Escape", "escape"},
    {42, "Backspace", "backspace"},
    {43, "Tab", "tab"},
    {44, "Space", "space"},
    {45, "-", "minus"},
    {46, "=", "equals"},
    {47, "[", "leftBracket"},
    {48, "]", "rightBracket"},
    {49, "\\", "backslash"},
    {50, "#", "backslash"},  // the ISO key beside Enter sits where US keyboards have backslash
    {51, ";", "semicolon"},
    {52, "'", "quote"},
    {53, "`", "backquote"},
    {54, ",", "comma"},
    {55, ".", "period"},
    {56, "/", "slash"},
    {57, "CapsLock", "capsLock"},
    {58, "F1", "f1"},   {59, "F2", "f2"},   {60, "F3", "f3"},   {61, "F4", "f4"},  {62, "F5", "f5"},
    {63, "F6", "f6"},   {64, "F7", "f7"},   {65, "F8", "f8"},   {66, "F9", "f9"},  {67, "F10", "f10"},
    {68, "F11", "f11"}, {69, "F12", "f12"},
    {70, "PrintScreen", "printScreen"},
    {71, "ScrollLock", "scrollLock"},
    {72, "Pause", "pause"},
    {73, "Insert", "insert"},
    {74, "Home", "home"},
    {75, "PageUp", "pageUp"},
    {76, "Delete", "delete"},
    {77, "End", "end"},
    {78, "PageDown", "pageDown"},
    {79, "Right", "rightArrow"},
    {80, "Left", "leftArrow"},
    {81, "Down", "downArrow"},
    {82, "Up", "upArrow"},
    {83, "Numlock", "numLock"},
    {84, "Keypad /", "numpadDivide"},
    {85, "Keypad *", "numpadMultiply"},
    {86, "Keypad -", "numpadMinus"},
    {87, "Keypad +", "numpadPlus"},
    {88, "Keypad Enter", "numpadEnter"},
    {89, "Keypad 1", "numpad1"}, {90, "Keypad 2", "numpad2"}, {91, "Keypad 3", "numpad3"},
    {92, "Keypad 4", "numpad4"}, {93, "Keypad 5", "numpad5"}, {94, "Keypad 6", "numpad6"},
    {95, "Keypad 7", "numpad7"}, {96, "Keypad 8", "numpad8"}, {97, "Keypad 9", "numpad9"},
    {98, "Keypad 0", "numpad0"},
    {99, "Keypad .", "numpadPeriod"},
    {100, "", "oem102"},  // the extra ISO key beside left Shift
    {101, "Application", "contextMenu"},
    {103, "Keypad =", "numpadEquals"},
    {224, "Left Ctrl", "leftCtrl"},
    {225, "Left Shift", "leftShift"},
    {226, "Left Alt", "leftAlt"},
    {227, "Left GUI", "leftMeta"},
    {228, "Right Ctrl", "rightCtrl"},
    {229, "Right Shift", "rightShift"},
    {230, "Right Alt", "rightAlt"},
    {231, "Right GUI", "rightMeta"},
};

// SDL_GameControllerButton values with SDL_GameControllerGetStringForButton's spelling. With button
// labels off, a/b/x/y are the south/east/west/north positions.
constexpr Entry kControllerButtons[] = {
    {0, "a", "buttonSouth"},
    {1, "b", "buttonEast"},
    {2, "x", "buttonWest"},
    {3, "y", "buttonNorth"},
    {4, "back", "select"},
    {6, "start", "start"},
    {7, "leftstick", "leftStickPress"},
    {8, "rightstick", "rightStickPress"},
    {9, "leftshoulder", "leftShoulder"},
    {10, "rightshoulder", "rightShoulder"},
    {11, "dpup", "dpad/up"},
    {12, "dpdown", "dpad/down"},
    {13, "dpleft", "dpad/left"},
    {14, "dpright", "dpad/right"},
};

// SDL_GameControllerAxis values with SDL_GameControllerGetStringForAxis's spelling.
constexpr Entry kControllerAxes[] = {
    {0, "leftx", "leftStick"},       {1, "lefty", "leftStick"},        {2, "rightx", "rightStick"},
    {3, "righty", "rightStick"},     {4, "lefttrigger", "leftTrigger"}, {5, "righttrigger", "rightTrigger"},
};

// SDL_BUTTON_* values.
constexpr Entry kMouseButtons[] = {
    {1, "left", "leftButton"}, {2, "middle", "middleButton"}, {3, "right", "rightButton"},
    {4, "x1", "backButton"},   {5, "x2", "forwardButton"},
};

// clang-format on

std::string_view Lookup(std::span<const Entry> table, int value) {
    // A plain scan is enough for tables of this size, and the entries need no particular order.
    // Values are unique within a table but control names are not: scancodes 49 and 50 both give
    // "backslash", so going from a control back to an SDL value can have two answers.
    for (const Entry& entry : table) {
        if (entry.SdlValue == value) {
            return entry.Control;
        }
    }
    // Values without an entry end here, such as scancode 102 or controller button 5. Callers
    // should check for the empty view before queueing an event.
    return {};
}

}  // namespace

// The spans point at constants that live as long as the program, so they can be kept without
// copying.
std::span<const Entry> SdlInputNames::Scancodes() {
    return kScancodes;
}
std::span<const Entry> SdlInputNames::ControllerButtons() {
    return kControllerButtons;
}
std::span<const Entry> SdlInputNames::ControllerAxes() {
    return kControllerAxes;
}
std::span<const Entry> SdlInputNames::MouseButtons() {
    return kMouseButtons;
}

// Scancodes name a key's position, not the letter printed on it: 20 gives "q" even on a layout
// that shows another letter there.
std::string_view SdlInputNames::ControlForScancode(int scancode) {
    return Lookup(kScancodes, scancode);
}
// The four direction buttons map to the parts of the dpad, for example 11 to "dpad/up"; the input
// system computes the combined "dpad" from them.
std::string_view SdlInputNames::ControlForControllerButton(int button) {
    return Lookup(kControllerButtons, button);
}
// Both axes of a stick give the same name: 0 and 1 are both "leftStick". The caller has to tell x
// from y by the axis value and send both in one event, because a stick event replaces the whole
// position and an x sent alone would set y to zero. The triggers have a name each.
std::string_view SdlInputNames::ControlForControllerAxis(int axis) {
    return Lookup(kControllerAxes, axis);
}
// SDL counts mouse buttons from 1, so 0 gives an empty view. Button 1 becomes "leftButton", the
// one that drives the simulated touch.
std::string_view SdlInputNames::ControlForMouseButton(int button) {
    return Lookup(kMouseButtons, button);
}

}  // namespace engine
