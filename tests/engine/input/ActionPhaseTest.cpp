// Action values and phases as frames go by: buttons, values, enable and disable, conflicts,
// composites, binding erase and masks.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/InputTestFixture.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"

using namespace engine;
using peakrun::testing::InputTestFixture;

namespace {

// Writes every phase of one action as "S", "P(x,y)", "C".
class PhaseLog {
public:
    explicit PhaseLog(InputAction& action) {
        action.Started().Add([this](const InputAction::CallbackContext&) { Lines.push_back("S"); });
        action.Performed().Add([this](const InputAction::CallbackContext& c) {
            const Vector2 v = c.ReadValue<Vector2>();
            Lines.push_back("P(" + Short(v.x) + "," + Short(v.y) + ")");
        });
        action.Canceled().Add([this](const InputAction::CallbackContext& c) {
            Lines.push_back(c.ReadValue<float>() == 0 ? "C" : "C-nonzero");
        });
    }
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
    std::vector<std::string> Lines;

private:
    static std::string Short(float f) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
        return buffer;
    }
};

using Lines = std::vector<std::string>;

class ActionPhaseTest : public InputTestFixture {
protected:
    InputAction& Make(const std::string& actions, const std::string& bindings, const char* name) {
        Asset = Load(MapJson(actions, bindings));
        Asset->Enable();
        return Asset->FindActionOrThrow(name);
    }
    std::unique_ptr<InputActionAsset> Asset;
};

TEST_F(ActionPhaseTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction& jump = Make(Action("Jump", "Button"), Binding("Jump", "<Keyboard>/space"), "Jump");
    PhaseLog log(jump);
    Frame(Key("space", true));
    EXPECT_EQ(log.Take(), (Lines{"S", "P(1,0)"}));
    EXPECT_TRUE(jump.IsPressed());
    Frame();
    Frame(Key("space", true));  // a key repeat changes nothing
    EXPECT_EQ(log.Take(), Lines{});
    Frame(Key("space", false));
    EXPECT_EQ(log.Take(), Lines{"C"});
    EXPECT_EQ(jump.ReadValue<float>(), 0.0f);
}

TEST_F(ActionPhaseTest, AnalogButtonPressesAtHalfAndReleasesBelowReleasePoint) {
    InputAction& jump = Make(Action("Jump", "Button"), Binding("Jump", "<Gamepad>/rightTrigger"), "Jump");
    PhaseLog log(jump);
    Frame(Pad("rightTrigger", 0.3f));
    EXPECT_EQ(log.Take(), Lines{});
    EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 0.3f) << "below the press point the value still reads";
    Frame(Pad("rightTrigger", 0.5f));
    EXPECT_EQ(log.Take(), (Lines{"S", "P(0.5,0)"}));
    Frame(Pad("rightTrigger", 0.4f));
    EXPECT_EQ(log.Take(), Lines{}) << "still above the release point";
    Frame(Pad("rightTrigger", 0.3f));
    EXPECT_EQ(log.Take(), Lines{"C"});
}

TEST_F(ActionPhaseTest, ValueStartsWhenLeavingZeroPerformsOnChangesAndCancelsAtZero) {
    InputAction& move = Make(Action("Move", "Value", true), Binding("Move", "<Gamepad>/leftStick"), "Move");
    PhaseLog log(move);
    Frame(Stick("leftStick", {0, 1}));
    EXPECT_EQ(log.Take(), (Lines{"S", "P(0,1)"}));
    Frame();
    EXPECT_EQ(log.Take(), Lines{}) << "no change, no performed";
    Frame(Stick("leftStick", {1, 0}));
    EXPECT_EQ(log.Take(), Lines{"P(1,0)"});
    Frame(Stick("leftStick", {0.05f, 0}));  // inside the dead zone
    EXPECT_EQ(log.Take(), Lines{"C"});
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2());
}

TEST_F(ActionPhaseTest, MouseDeltaIsAFrameLongValue) {
    InputAction& look = Make(Action("Look", "Value", true), Binding("Look", "<Mouse>/delta"), "Look");
    PhaseLog log(look);
    Frame(MouseVector("delta", {3, 1}), MouseVector("delta", {2, -1}));
    EXPECT_EQ(log.Take(), (Lines{"S", "P(5,0)"})) << "deltas add up within a frame";
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(5, 0));
    Frame();
    EXPECT_EQ(log.Take(), Lines{"C"});
}

TEST_F(ActionPhaseTest, DisabledActionReadsZeroAndDisablingMidPressCancels) {
    InputAction& move = Make(Action("Move", "Value", true), Binding("Move", "<Gamepad>/leftStick"), "Move");
    PhaseLog log(move);
    Frame(Stick("leftStick", {0, 1}));
    log.Take();
    float readInCancel = -1;
    move.Canceled().Add(
        [&](const InputAction::CallbackContext& c) { readInCancel = c.Action->ReadValue<float>(); });
    move.Disable();
    EXPECT_EQ(log.Take(), Lines{"C"});
    EXPECT_EQ(readInCancel, 0.0f) << "already zero inside the cancel";
    EXPECT_EQ(move.Phase(), InputActionPhase::Disabled);
    Frame(Stick("leftStick", {1, 0}));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2());
    EXPECT_EQ(log.Take(), Lines{});

    move.Enable();  // values check their state: the held stick counts on the next frame
    Frame();
    EXPECT_EQ(log.Take(), (Lines{"S", "P(1,0)"}));
}

TEST_F(ActionPhaseTest, ButtonHeldWhenEnabledWaitsForTheNextPress) {
    InputAction& jump = Make(Action("Jump", "Button"), Binding("Jump", "<Keyboard>/space"), "Jump");
    jump.Disable();
    Frame(Key("space", true));
    jump.Enable();
    PhaseLog log(jump);
    Frame();
    Frame();
    EXPECT_EQ(log.Take(), Lines{});
    EXPECT_FALSE(jump.IsPressed());
    Frame(Key("space", false));
    Frame(Key("space", true));
    EXPECT_EQ(log.Take(), (Lines{"S", "P(1,0)"}));
}

TEST_F(ActionPhaseTest, ButtonWithInitialStateCheckStartsFromAHeldKey) {
    InputAction& jump = Make(Action("Jump", "Button", true), Binding("Jump", "<Keyboard>/space"), "Jump");
    jump.Disable();
    Frame(Key("space", true));
    jump.Enable();
    PhaseLog log(jump);
    Frame();
    EXPECT_EQ(log.Take(), (Lines{"S", "P(1,0)"}));
}

TEST_F(ActionPhaseTest, LargestMagnitudeWinsAmongBindings) {
    InputAction& look =
        Make(Action("Look", "Value", true),
             Binding("Look", "<Gamepad>/rightStick") + "," + Binding("Look", "<Gamepad>/leftStick"), "Look");
    Frame(Stick("rightStick", {0.5f, 0}), Stick("leftStick", {0, -1}));
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(0, -1));
    Frame(Stick("leftStick", {0, 0}));
    EXPECT_NEAR(look.ReadValue<Vector2>().x,
                (0.5f - Gamepad::DeadZoneMin) / (Gamepad::DeadZoneMax - Gamepad::DeadZoneMin), 1e-6);
}

struct CompositeCase {
    std::vector<const char*> Keys;
    Vector2 Expected;
};

class CompositeTest : public ActionPhaseTest, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, KeysGiveANormalisedVector) {
    InputAction& move = Make(Action("Move", "Value", true), Wasd("Move"), "Move");
    for (const char* key : GetParam().Keys) {
        InputSystem::Queue(Key(key, true));
    }
    Frame();
    const Vector2 value = move.ReadValue<Vector2>();
    EXPECT_NEAR(value.x, GetParam().Expected.x, 1e-3);
    EXPECT_NEAR(value.y, GetParam().Expected.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Keys, CompositeTest,
                         ::testing::Values(CompositeCase{{"w"}, {0, 1}}, CompositeCase{{"a"}, {-1, 0}},
                                           CompositeCase{{"w", "d"}, {0.707f, 0.707f}},
                                           CompositeCase{{"s", "a"}, {-0.707f, -0.707f}},
                                           CompositeCase{{"w", "s"}, {0, 0}},
                                           CompositeCase{{"w", "s", "d"}, {1, 0}},
                                           CompositeCase{{}, {0, 0}}));

TEST_F(ActionPhaseTest, DigitalModeIsNotNormalised) {
    InputAction& move = Make(Action("Move", "Value", true), Wasd("Move", "2DVector(mode=1)"), "Move");
    Frame(Key("w", true), Key("d", true));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(1, 1));
}

TEST_F(ActionPhaseTest, ErasingACompositeErasesItsPartsAndLeavesTheRest) {
    InputAction& move = Make(
        Action("Move", "Value", true),
        Binding("Move", "<Gamepad>/leftStick") + "," + Wasd("Move") + "," + Binding("Move", "<Gamepad>/dpad"),
        "Move");
    ASSERT_EQ(move.Bindings().size(), 7u);
    EXPECT_TRUE(move.EraseBinding(1));
    ASSERT_EQ(move.Bindings().size(), 2u);
    EXPECT_EQ(move.Bindings()[1].Path, "<Gamepad>/dpad");
    Frame(Key("w", true), Pad("dpad/left", 1));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0));
    EXPECT_FALSE(move.EraseBinding(2));
    EXPECT_TRUE(Log.ContainsError("has no binding 2"));
}

TEST_F(ActionPhaseTest, BindingMaskAndDeviceListRestrictBindings) {
    std::string keyboard = Binding("Jump", "<Keyboard>/space");
    keyboard.replace(keyboard.find(R"("groups": "")"), 12, R"("groups": "Keyboard")");
    InputAction& jump =
        Make(Action("Jump", "Button"), keyboard + "," + Binding("Jump", "<Gamepad>/buttonSouth"), "Jump");
    InputBinding mask;
    mask.Groups = "Keyboard";
    Asset->SetBindingMask(mask);
    Frame(Pad("buttonSouth", 1));
    EXPECT_FALSE(jump.IsPressed());
    Asset->SetBindingMask(std::nullopt);
    Asset->SetDevices(std::vector<InputDeviceKind>{InputDeviceKind::Gamepad});
    Frame(Pad("buttonSouth", 0), Key("space", true));
    EXPECT_FALSE(jump.IsPressed());
    Asset->SetDevices(std::nullopt);
    Frame();
    EXPECT_TRUE(jump.IsPressed());
}

TEST_F(ActionPhaseTest, HandlerMayDestroyTheAssetMidFrame) {
    InputAction& jump =
        Make(Action("Jump", "Button") + "," + Action("Fire", "Button"),
             Binding("Jump", "<Keyboard>/space") + "," + Binding("Fire", "<Keyboard>/space"), "Jump");
    int started = 0;
    jump.Started().Add([&](const InputAction::CallbackContext&) {
        ++started;
        Asset.reset();  // its other action and the rest of this phase must not run
    });
    Frame(Key("space", true));
    EXPECT_EQ(started, 1);
    Frame(Key("space", false));
}

TEST_F(ActionPhaseTest, HandlerMayDisableAnotherActionMidFrame) {
    InputAction& jump =
        Make(Action("Jump", "Button") + "," + Action("Fire", "Button"),
             Binding("Jump", "<Keyboard>/space") + "," + Binding("Fire", "<Keyboard>/space"), "Jump");
    InputAction& fire = Asset->FindActionOrThrow("Fire");
    int fired = 0;
    fire.Performed().Add([&](const InputAction::CallbackContext&) { ++fired; });
    bool disableFire = true;
    jump.Performed().Add([&](const InputAction::CallbackContext&) {
        if (std::exchange(disableFire, false)) {
            fire.Disable();
        }
    });
    Frame(Key("space", true));
    EXPECT_EQ(fired, 0) << "disabled before its turn in the same frame";
    fire.Enable();
    Frame(Key("space", false));
    Frame(Key("space", true));
    EXPECT_EQ(fired, 1);
}

}  // namespace
