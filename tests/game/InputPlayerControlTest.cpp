// The action map the game carries, its typed wrappers, and their callback registration.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/Input/NewInputSystemControl.h"
#include "Services/Input/PlayerControl.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"
#include "support/InputTestFixture.h"

using namespace engine;
using game::NewInputSystemControl;
using game::PlayerControl;

namespace {

// Adds nothing to the input fixture, which supplies Log and Frame; it gives these tests their own
// suite name and a base for the parameterised tests below.
class InputPlayerControlTest : public peakrun::testing::InputTestFixture {};

// One row of the expected table. A plain binding has no name and both flags false; a composite row
// is followed by the rows of its parts, so the order of the rows matters.
struct ExpectedBinding {
    const char* Action;
    const char* Path;
    const char* Name;  // composite name or part
    bool IsComposite;
    bool IsPart;
};

// Every binding of the map, in order.
const std::vector<ExpectedBinding> kBindings = {
    {"Move", "<Gamepad>/leftStick", "", false, false},
    {"Move", "2DVector", "WASD", true, false},
    {"Move", "<Keyboard>/w", "up", false, true},
    {"Move", "<Keyboard>/s", "down", false, true},
    {"Move", "<Keyboard>/a", "left", false, true},
    {"Move", "<Keyboard>/d", "right", false, true},
    {"Move", "2DVector", "Arrows", true, false},
    {"Move", "<Keyboard>/upArrow", "up", false, true},
    {"Move", "<Keyboard>/downArrow", "down", false, true},
    {"Move", "<Keyboard>/leftArrow", "left", false, true},
    {"Move", "<Keyboard>/rightArrow", "right", false, true},
    {"Look", "<Mouse>/delta", "", false, false},
    {"Look", "<Gamepad>/rightStick", "", false, false},
    {"Jump", "<Keyboard>/space", "", false, false},
    {"Jump", "<Gamepad>/buttonNorth", "", false, false},
    {"SwapLobbyPanel", "<Keyboard>/escape", "", false, false},
    {"SwapLobbyPanel", "<Keyboard>/tab", "", false, false},
    {"SwapLobbyPanel", "<Gamepad>/start", "", false, false},  // a gamepad alone opens and closes the lobby
};

// Accepts lower-case hex digits only, in groups of 8, 4, 4, 4 and 12. It is used with regex_match,
// which must cover the whole id, so extra characters fail.
const std::regex kGuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

// Compares the map built into the class with the two tables, entry by entry. Adding, removing or
// reordering an action or binding needs the same change in its table.
TEST_F(InputPlayerControlTest, EmbeddedMapHasExactlyTheGamesActionsAndBindings) {
    PlayerControl control;
    EXPECT_EQ(Log.ErrorCount(), 0u) << "every path names a known control";
    const InputActionAsset& asset = control.Asset();
    // A fatal check, since the next line reads element 0.
    ASSERT_EQ(asset.ActionMaps().size(), 1u);
    const InputActionMap& player = *asset.ActionMaps()[0];
    EXPECT_EQ(player.Name(), "Player");
    EXPECT_TRUE(std::regex_match(player.Id(), kGuid));
    EXPECT_TRUE(control.ControlSchemes().empty());

    struct ExpectedAction {
        const char* Name;
        InputActionType Type;
        const char* ControlType;
        bool InitialStateCheck;
    };
    // Rows are matched by position, so they follow the order of the actions in the map.
    const ExpectedAction actions[] = {{"Move", InputActionType::Value, "Vector2", true},
                                      {"Look", InputActionType::Value, "Vector2", true},
                                      {"Jump", InputActionType::Button, "Button", false},
                                      {"CursorLock", InputActionType::Button, "Button", false},
                                      {"SwapLobbyPanel", InputActionType::Button, "Button", false}};
    // Equal sizes are required first, so the loop cannot read past the end of the map's actions.
    ASSERT_EQ(player.Actions().size(), std::size(actions));
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        const InputAction& action = *player.Actions()[i];
        EXPECT_EQ(action.Name(), actions[i].Name);
        EXPECT_EQ(action.Type(), actions[i].Type) << action.Name();
        EXPECT_EQ(action.ExpectedControlType(), actions[i].ControlType) << action.Name();
        EXPECT_EQ(action.InitialStateCheck(), actions[i].InitialStateCheck) << action.Name();
        EXPECT_TRUE(action.Processors().empty() && action.Interactions().empty()) << action.Name();
        EXPECT_TRUE(std::regex_match(action.Id(), kGuid)) << action.Name();
    }
    EXPECT_TRUE(control.Player().CursorLock().Bindings().empty()) << "CursorLock is never bound";

    ASSERT_EQ(player.Bindings().size(), kBindings.size());
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < kBindings.size(); ++i) {
        const InputBinding& binding = player.Bindings()[i];
        // Adds the row number to each failure of this pass, as most checks below do not name their
        // binding.
        SCOPED_TRACE("binding " + std::to_string(i));
        EXPECT_EQ(binding.Action, kBindings[i].Action);
        EXPECT_EQ(binding.Path, kBindings[i].Path);
        EXPECT_EQ(binding.Name, kBindings[i].Name);
        EXPECT_EQ(binding.IsComposite, kBindings[i].IsComposite);
        EXPECT_EQ(binding.IsPartOfComposite, kBindings[i].IsPart);
        EXPECT_TRUE(binding.Groups.empty() && binding.Processors.empty() && binding.Interactions.empty());
        EXPECT_TRUE(std::regex_match(binding.Id, kGuid)) << binding.Id;
        ids.push_back(binding.Id);
    }
    // Sorting brings equal ids next to each other, where adjacent_find can see them: a, b, a
    // becomes a, a, b.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "binding ids are unique";
}

// Sets the second map against the first: the same map and action ids, but no SwapLobbyPanel, a
// different order for Look, and a key for CursorLock.
TEST_F(InputPlayerControlTest, VariantDiffersOnlyWhereItShould) {
    PlayerControl control;
    NewInputSystemControl variant;
    EXPECT_EQ(Log.ErrorCount(), 0u);
    const InputActionMap& player = variant.Player().Get();
    EXPECT_EQ(player.Id(), control.Player().Get().Id());
    EXPECT_EQ(variant.FindAction("SwapLobbyPanel"), nullptr);
    // Four actions are left of the first map's five, as SwapLobbyPanel is missing.
    ASSERT_EQ(player.Actions().size(), 4u);
    for (const auto& action : player.Actions()) {
        // The partner is found by name, so the order of the actions may differ between the two
        // maps.
        EXPECT_EQ(action->Id(), control.FindAction(action->Name(), true)->Id()) << action->Name();
    }
    const auto look = variant.Player().Look().Bindings();
    ASSERT_EQ(look.size(), 2u);
    // These are the two Look bindings of the first map in reverse order.
    EXPECT_EQ(look[0].Path, "<Gamepad>/rightStick");
    EXPECT_EQ(look[1].Path, "<Mouse>/delta");
    const auto cursorLock = variant.Player().CursorLock().Bindings();
    ASSERT_EQ(cursorLock.size(), 1u);
    EXPECT_EQ(cursorLock[0].Path, "<Keyboard>/t");
    // The stick is one binding, and each of the two composites counts itself and its four parts: 1
    // + 5 + 5 = 11.
    EXPECT_EQ(variant.Player().Move().Bindings().size(), 11u);
    EXPECT_EQ(variant.Player().Jump().Bindings().size(), 2u);
}

// Joins the input fixture with a string parameter, so every name in the list below runs as its own
// test on a fresh fixture.
class MissingActionTest : public InputPlayerControlTest, public ::testing::WithParamInterface<const char*> {};

// Renames one entry in a copy of the embedded map text, so the wrapper cannot find it and its
// constructor has to throw.
TEST_P(MissingActionTest, WrapperFailsNamingTheMissingAction) {
    const std::string name = GetParam();
    std::string json(PlayerControl::EmbeddedJson());
    const std::string entry = "\"name\": \"" + name + "\"";
    // The entry must match the embedded text exactly, spacing included. Without this check a
    // failed search would hand npos to replace, which throws an error of its own.
    ASSERT_NE(json.find(entry), std::string::npos);
    json.replace(json.find(entry), entry.size(), "\"name\": \"Renamed\"");
    try {
        PlayerControl control(json, "PlayerControl");
        // Reached only if the constructor did not throw.
        FAIL() << "no error for a map without " << name;
    } catch (const std::runtime_error& e) {
        // The quotes around the name matter for the case Player: without them the search would
        // also match inside PlayerControl, the source name expected in the same message.
        EXPECT_NE(std::string(e.what()).find("'" + name + "'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("PlayerControl"), std::string::npos) << e.what();
    }
}

// The first name is the map itself; the other five are its actions.
INSTANTIATE_TEST_SUITE_P(Actions, MissingActionTest,
                         ::testing::Values("Player", "Move", "Look", "Jump", "CursorLock", "SwapLobbyPanel"));

TEST_F(InputPlayerControlTest, MalformedMapTextIsRefusedWithItsPlace) {
    try {
        // The text is valid JSON, but actions holds a number where a list belongs, so the refusal
        // comes from the shape of the map and not from its syntax.
        PlayerControl control("{\"maps\": [\n{\"name\": \"Player\", \"actions\": 3}]}", "PlayerControl");
        FAIL();
    } catch (const std::runtime_error& e) {
        // The message starts with the source name given to the constructor and then gives the path
        // to the bad value, counted from 0.
        EXPECT_NE(std::string(e.what()).find("PlayerControl: maps[0].actions: expected an array"),
                  std::string::npos)
            << e.what();
    }
}

// Writes each callback down as action and phase in order of arrival, so a test can compare whole
// sequences. The recorder is registered by address and has to outlive its registration.
class Recorder final : public PlayerControl::IPlayerActions {
public:
    std::vector<std::string> Calls;
    void OnMove(const PlayerControl::CallbackContext& c) override { Note("Move", c); }
    void OnLook(const PlayerControl::CallbackContext& c) override { Note("Look", c); }
    void OnJump(const PlayerControl::CallbackContext& c) override { Note("Jump", c); }
    void OnCursorLock(const PlayerControl::CallbackContext& c) override { Note("CursorLock", c); }
    // Recorded under the shorter name Swap, which the expected lists use as well.
    void OnSwapLobbyPanel(const PlayerControl::CallbackContext& c) override { Note("Swap", c); }

private:
    // A context that is neither started nor performed is written as canceled, so the three phases
    // share one line of code.
    void Note(const char* action, const PlayerControl::CallbackContext& c) {
        Calls.push_back(std::string(action) + (c.Started()     ? " started"
                                               : c.Performed() ? " performed"
                                                               : " canceled"));
    }
};

using Calls = std::vector<std::string>;

// Registers, replaces and removes two recorders while keys change. Each list is cleared before the
// next step, so a check sees only the calls of that step.
TEST_F(InputPlayerControlTest, CallbacksCoverEveryPhaseAndAreAddedOnce) {
    PlayerControl control;
    control.Enable();
    Recorder first;
    control.Player().AddCallbacks(&first);
    // The same recorder is added twice; if it were registered twice, each entry below would appear
    // twice.
    control.Player().AddCallbacks(&first);
    // Null is accepted and leaves the registered recorder in place.
    control.Player().AddCallbacks(nullptr);
    // Both keys go down in one frame, and a button press gives started and performed together in
    // that frame.
    Frame(InputEvent::Key("space", true), InputEvent::Key("escape", true));
    EXPECT_EQ(first.Calls, (Calls{"Jump started", "Jump performed", "Swap started", "Swap performed"}));
    first.Calls.clear();
    Frame(InputEvent::Key("space", false));
    // A release gives canceled alone.
    EXPECT_EQ(first.Calls, Calls{"Jump canceled"});

    Recorder second;
    // SetCallbacks replaces what was registered before, so the first recorder hears nothing of the
    // next key.
    control.Player().SetCallbacks(&second);
    first.Calls.clear();
    Frame(InputEvent::Key("w", true));
    EXPECT_TRUE(first.Calls.empty());
    // The W key reaches Move through its composite, yet only the action's own phases are reported.
    EXPECT_EQ(second.Calls, (Calls{"Move started", "Move performed"}));

    control.Player().RemoveCallbacks(&second);
    control.Player().RemoveCallbacks(&first);  // not added: nothing happens
    second.Calls.clear();
    Frame(InputEvent::Key("w", false));
    EXPECT_TRUE(second.Calls.empty());
}

// Switches the map through the typed accessor and reads the result from the accessor and from the
// asset.
TEST_F(InputPlayerControlTest, AccessorEnablesAndDisablesTheMap) {
    PlayerControl control;
    EXPECT_FALSE(control.Player().Enabled());
    control.Player().Enable();
    EXPECT_TRUE(control.Player().Enabled());
    EXPECT_TRUE(control.Contains(control.Player().Jump()));
    NewInputSystemControl other;
    // The Jump actions of both maps share one id, as the variant test shows, so membership cannot
    // rest on the id alone.
    EXPECT_FALSE(control.Contains(other.Player().Jump()));
    control.Player().Disable();
    // The asset has a single map, so once that is disabled nothing in the asset is enabled.
    EXPECT_FALSE(control.Asset().Enabled());
}

}  // namespace
