// The SDL translation tables name only controls our devices have, and cover the keys the game binds.

#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/SdlInputNames.h"

using namespace engine;

namespace {

// Checks the SDL tables from two sides. The helper walks a table and asks the matching device for
// each control name, where a negative index means the device has none. The second test then pins
// raw SDL numbers to control names, which catches an entry that names a real but wrong control.
void ExpectAllKnown(std::span<const SdlInputNames::Entry> table, const InputDevice& device) {
    for (const SdlInputNames::Entry& entry : table) {
        EXPECT_GE(device.ControlIndex(entry.Control), 0) << entry.SdlName << " -> " << entry.Control;
    }
}

TEST(SdlInputNamesTest, EveryEntryNamesAControlOfItsDevice) {
    ExpectAllKnown(SdlInputNames::Scancodes(), Keyboard::Current());
    ExpectAllKnown(SdlInputNames::ControllerButtons(), Gamepad::Current());
    ExpectAllKnown(SdlInputNames::ControllerAxes(), Gamepad::Current());
    ExpectAllKnown(SdlInputNames::MouseButtons(), Mouse::Current());
}

TEST(SdlInputNamesTest, TranslatesTheControlsTheGameBinds) {
    EXPECT_EQ(SdlInputNames::ControlForScancode(26), "w");                   // SDL_SCANCODE_W
    EXPECT_EQ(SdlInputNames::ControlForScancode(44), "space");               // SDL_SCANCODE_SPACE
    EXPECT_EQ(SdlInputNames::ControlForScancode(41), "escape");              // SDL_SCANCODE_ESCAPE
    EXPECT_EQ(SdlInputNames::ControlForScancode(43), "tab");                 // SDL_SCANCODE_TAB
    EXPECT_EQ(SdlInputNames::ControlForScancode(82), "upArrow");             // SDL_SCANCODE_UP
    EXPECT_EQ(SdlInputNames::ControlForControllerButton(3), "buttonNorth");  // SDL_CONTROLLER_BUTTON_Y
    // The vertical axis gives the name of the whole stick, not of one axis, so the name alone does
    // not say which component it moves.
    EXPECT_EQ(SdlInputNames::ControlForControllerAxis(3), "rightStick");     // SDL_CONTROLLER_AXIS_RIGHTY
    EXPECT_EQ(SdlInputNames::ControlForMouseButton(1), "leftButton");        // SDL_BUTTON_LEFT
    // Scancode 0 is SDL's unknown key; the lookup answers with an empty name.
    EXPECT_EQ(SdlInputNames::ControlForScancode(0), "");
}

}  // namespace
