// Reading action maps from the interchange format: what is refused, what is reported and ignored.

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/InputTestFixture.h"
#include "engine/input/Keyboard.h"

using namespace engine;
using peakrun::testing::InputTestFixture;

namespace {

class ActionAssetTest : public InputTestFixture {};

TEST_F(ActionAssetTest, ReadsMapsActionsBindingsAndControlSchemes) {
    const std::string json = R"({"name": "Controls", "maps": [{"name": "Player", "id": "p", "actions": [
        {"name": "Jump", "type": "Button", "id": "j", "expectedControlType": "Button", "processors": "",
         "interactions": "", "initialStateCheck": true}],
        "bindings": [{"name": "", "id": "b1", "path": "<Keyboard>/space", "interactions": "",
         "processors": "",
         "groups": "Keyboard;Desktop", "action": "Jump", "isComposite": false, "isPartOfComposite": false}]}],
        "controlSchemes": [{"name": "Desktop", "bindingGroup": "Desktop",
         "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": true}]}]})";
    auto asset = Load(json);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Name(), "Controls");
    InputAction& jump = asset->FindActionOrThrow("Player/Jump");
    EXPECT_EQ(&jump, asset->FindAction("jump"));
    EXPECT_EQ(&jump, asset->FindActionMapOrThrow("p").FindAction("j"));
    EXPECT_EQ(jump.Type(), InputActionType::Button);
    EXPECT_EQ(jump.ExpectedControlType(), "Button");
    EXPECT_TRUE(jump.InitialStateCheck());
    ASSERT_EQ(jump.Bindings().size(), 1u);
    EXPECT_EQ(jump.Bindings()[0].Groups, "Keyboard;Desktop");
    ASSERT_NE(asset->FindControlScheme("Desktop"), nullptr);
    ASSERT_EQ(asset->FindControlScheme("Desktop")->Devices.size(), 1u);
    EXPECT_TRUE(asset->FindControlScheme("Desktop")->Devices[0].IsOr);
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

struct Malformed {
    const char* Name;
    std::string Json;
    std::string Expected;  // a fragment of the one error line
};

class MalformedMapTest : public InputTestFixture, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedMapTest, IsRefusedWithWhereAndWhy) {
    const Malformed& c = GetParam();
    std::string error;
    EXPECT_EQ(InputActionAsset::FromJson(c.Json, "maps/player.json", &error), nullptr);
    EXPECT_NE(error.find("maps/player.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError(c.Expected));
}

const std::string kGoodAction = InputTestFixture::Action("Jump", "Button");

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedMapTest,
    ::testing::Values(
        Malformed{"SyntaxErrorGivesLineAndColumn", "{\"maps\": [\n  {\"name\": \"P\",,}\n]}",
                  "maps/player.json:2:"},
        Malformed{"NotAnObject", "[1, 2]", "(top level): expected an object"},
        Malformed{"NoMaps", R"({"name": "x"})", "maps: missing"},
        Malformed{"MapsNotAnArray", R"({"maps": {}})", "maps: expected an array"},
        Malformed{"MapWithoutName", R"({"maps": [{"actions": []}]})", "maps[0].name: missing"},
        Malformed{"ActionNameNotAString",
                  R"({"maps": [{"name": "P", "actions": [{"name": 3, "type": "Button"}]}]})",
                  "maps[0].actions[0].name: expected a string"},
        Malformed{"UnknownActionType",
                  R"({"maps": [{"name": "P", "actions": [{"name": "Jump", "type": "Toggle"}]}]})",
                  "maps[0].actions[0].type: unknown action type 'Toggle'"},
        Malformed{"InitialStateCheckNotABool",
                  R"({"maps": [{"name": "P", "actions": [{"name": "Jump", "initialStateCheck": "yes"}]}]})",
                  "maps[0].actions[0].initialStateCheck: expected true or false"},
        Malformed{"DuplicateAction", InputTestFixture::MapJson(kGoodAction + "," + kGoodAction, ""),
                  "maps[0].actions[1].name: a second action named 'Jump'"},
        Malformed{"DuplicateMap", R"({"maps": [{"name": "P"}, {"name": "p"}]})",
                  "maps[1].name: a second map named 'p'"},
        Malformed{"PartWithoutComposite",
                  InputTestFixture::MapJson(kGoodAction, InputTestFixture::Binding("Jump", "<Keyboard>/w",
                                                                                   "up", false, true)),
                  "maps[0].bindings[0]: a composite part ('up') without a composite before it"},
        Malformed{"BindingNotAnObject", InputTestFixture::MapJson(kGoodAction, "\"<Keyboard>/w\""),
                  "maps[0].bindings[0]: expected an object"},
        // The library's own exceptions beyond syntax: a number too large for a double.
        Malformed{"NumberOverflow", "1e400", "number overflow"},
        Malformed{"NumberOverflowInsideAMap", R"({"maps": [{"name": "P", "x": -1e400}]})", "number overflow"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST_F(ActionAssetTest, UnknownBindingPathIsReportedOnceAndTheRestStillWorks) {
    auto asset = Load(MapJson(Action("Jump", "Button"), Binding("Jump", "<Keyboard>/spacebar") + "," +
                                                            Binding("Jump", "<Joystick>/trigger") + "," +
                                                            Binding("Jump", "<Keyboard>/space")));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(Log.ErrorCount(), 2u);
    EXPECT_TRUE(Log.ContainsError("'<Keyboard>/spacebar' of action 'Test/Jump'"));
    EXPECT_TRUE(Log.ContainsError("'<Joystick>/trigger' of action 'Test/Jump'"));

    InputAction& jump = asset->FindActionOrThrow("Jump");
    jump.Enable();
    jump.Disable();
    jump.Enable();
    jump.EraseBinding(2);  // re-resolves the rest
    asset->SetDevices(std::vector<InputDeviceKind>{InputDeviceKind::Keyboard});
    EXPECT_EQ(Log.ErrorCount(), 2u) << "reported again after re-resolving";
    asset->SetDevices(std::nullopt);
    EXPECT_TRUE(jump.EraseBinding(0));
    EXPECT_TRUE(jump.EraseBinding(0));
    Frame(Key("space", true));
    EXPECT_FALSE(jump.IsPressed()) << "all bindings erased";
}

TEST_F(ActionAssetTest, UnknownCompositePartAndUnsupportedModifiersAreReportedAndIgnored) {
    const std::string bindings = Binding("Move", "2DVector", "WASD", true) + "," +
                                 Binding("Move", "<Keyboard>/w", "upward", false, true) + "," +
                                 Binding("Move", "<Keyboard>/d", "right", false, true) + "," +
                                 Binding("Ghost", "<Keyboard>/g");
    std::string actions = Action("Move", "Value");
    actions.replace(actions.find(R"("processors": "")"), 16, R"("processors": "invertVector2")");
    auto asset = Load(MapJson(actions, bindings));
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(Log.ContainsError("has no part 'upward'"));
    EXPECT_TRUE(Log.ContainsError("processors 'invertVector2' of action 'Test/Move' are not supported"));
    EXPECT_TRUE(Log.ContainsError("is for action 'Ghost', which map 'Test' does not have"));

    asset->Enable();
    Frame(Key("d", true), Key("w", true));
    EXPECT_EQ(asset->FindActionOrThrow("Move").ReadValue<Vector2>(), Vector2(1, 0));
}

TEST_F(ActionAssetTest, MissingActionOrMapThrowsNamingIt) {
    auto asset = Load(MapJson(Action("Jump", "Button"), ""));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->FindAction("Fly"), nullptr);
    try {
        asset->FindActionMapOrThrow("Test").FindActionOrThrow("Fly");
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Fly'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
    }
    EXPECT_THROW(asset->FindActionMapOrThrow("Vehicle"), std::runtime_error);
    EXPECT_THROW(InputActionAsset::FromJsonOrThrow("{", "embedded"), std::runtime_error);
}

TEST_F(ActionAssetTest, LoadFileNamesTheFileThatCannotBeOpened) {
    std::string error;
    EXPECT_EQ(InputActionAsset::LoadFile("/nonexistent/input.json", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/input.json"), std::string::npos);
}

TEST_F(ActionAssetTest, FindBindingGivesTheIndexWithinItsAction) {
    auto asset = Load(MapJson(Action("Move", "Value") + "," + Action("Jump", "Button"),
                              Binding("Jump", "<Keyboard>/space") + "," + Wasd("Move") + "," +
                                  Binding("Jump", "<Gamepad>/buttonSouth")));
    ASSERT_NE(asset, nullptr);
    InputAction* action = nullptr;
    InputBinding mask;
    mask.Path = "<gamepad>/buttonsouth";
    EXPECT_EQ(asset->FindBinding(mask, &action), 1);
    EXPECT_EQ(action, asset->FindAction("Jump"));
    mask.Path = "<Keyboard>/a";
    EXPECT_EQ(asset->FindBinding(mask, &action), 3);  // composite, up, down, left
    EXPECT_EQ(action, asset->FindAction("Move"));
    mask.Path = "<Keyboard>/q";
    EXPECT_EQ(asset->FindBinding(mask, &action), -1);
    EXPECT_EQ(action, nullptr);
}

}  // namespace
