// The lobby's menus worked with the keyboard alone and with a gamepad alone, in the real game: the
// level pages, the gem shop, the skin shop and the settings open and close, the menu behind an open
// panel takes no input, the selection comes back to the button that opened a panel, and level 1 is
// entered from its button.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Data/SettingType.h"
#include "LobbyLookups.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/LobbyLevelsChooser.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDeviceKind.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;

namespace {

// The keys or the gamepad buttons that work a menu.
struct Controls {
    const char* Name;
    bool Gamepad;
    const char* Left;
    const char* Right;
    const char* Up;
    const char* Down;
    const char* Press;
    const char* SwapLobby;
};

void PrintTo(const Controls& controls, std::ostream* out) {
    *out << controls.Name;
}

const Controls kKeyboard{"Keyboard", false,       "leftArrow", "rightArrow",
                         "upArrow",  "downArrow", "enter",     "escape"};
const Controls kGamepad{"Gamepad", true,        "dpad/left",   "dpad/right",
                        "dpad/up", "dpad/down", "buttonSouth", "start"};

class LobbyMenuKeys : public ::testing::TestWithParam<Controls> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Game.Boot());
        ASSERT_TRUE(Game.RunUntilPlaying());
        ASSERT_EQ(Game.ActiveBuildIndex(), 1);
        ASSERT_TRUE(Game.RunUntil([this] { return peakrun::testing::LevelListIsBuilt(Game); }));
        Game.RunFrames(1);
    }

    void Tap(const char* control) {
        const Controls& c = GetParam();
        auto event = [&](bool down) {
            return c.Gamepad ? engine::InputEvent::Button(engine::InputDeviceKind::Gamepad, control, down)
                             : engine::InputEvent::Key(control, down);
        };
        engine::InputSystem::Queue(event(true));
        Game.RunFrames(1);
        engine::InputSystem::Queue(event(false));
        Game.RunFrames(1);
    }
    std::string Selected() const {
        const engine::GameObject* selected = engine::EventSystem::Selected();
        return selected != nullptr ? selected->Name() : "";
    }
    bool Inside(const std::string& ancestor) const {
        const engine::GameObject* selected = engine::EventSystem::Selected();
        const engine::GameObject* above = Game.Find(ancestor);
        return selected != nullptr && above != nullptr &&
               selected->GetTransform().IsChildOf(above->GetTransform());
    }
    // Moves the selection with one direction until `name` is selected (at most `presses` times).
    bool MoveTo(const std::string& name, const char* direction, int presses = 6) {
        for (int i = 0; i < presses && Selected() != name; ++i) {
            Tap(direction);
        }
        EXPECT_EQ(Selected(), name) << "moving with " << direction;
        return Selected() == name;
    }
    bool Active(const std::string& name) const {
        const engine::GameObject* found = Game.Find(name);
        return found != nullptr && found->ActiveInHierarchy();
    }

    static engine::Rect ScreenRect(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        return rect != nullptr ? rect->ScreenRect() : engine::Rect{};
    }
    static bool Within(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float slack = 0.5f;  // pixels
        return !inner.IsEmpty() && inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
    }

    GameHarness Game;
};

TEST_P(LobbyMenuKeys, EveryLobbyMenuOpensAndClosesAndLevelOneIsEnteredWithoutAPointer) {
    const Controls& c = GetParam();
    ASSERT_TRUE(Active("LobbyContent"));
    EXPECT_TRUE(Inside("LobbyContent"))
        << "the open lobby hands the selection to its first control: " << Selected();
    EXPECT_EQ(Selected(), "LobbyButton") << "the lobby starts on the shown level, not on an arrow";

    // The level pages: the next button walks level 1, level 2 and the page after the last, then wraps.
    auto* chooser = Game.FindComponent<game::LobbyLevelsChooser>();
    ASSERT_TRUE(MoveTo("NextLevel", c.Right));
    for (int expected : {1, 2, 0}) {
        Tap(c.Press);
        EXPECT_EQ(chooser->CurrentButtonIndex(), expected);
    }

    // The gem shop, straight below the level card: open, boxed in while open, closed back to its button.
    ASSERT_TRUE(MoveTo("LobbyButton", c.Left));
    ASSERT_TRUE(MoveTo("GemShopButton", c.Down));
    Tap(c.Press);
    ASSERT_TRUE(Active("GemShop"));
    EXPECT_TRUE(Inside("GemShop")) << Selected();
    for (const char* direction : {c.Right, c.Right, c.Right, c.Right, c.Down, c.Left, c.Up}) {
        Tap(direction);
        EXPECT_TRUE(Inside("GemShop")) << "after " << direction << ": " << Selected();
    }
    ASSERT_TRUE(MoveTo("CloseGemShop", c.Down));
    Tap(c.Press);
    EXPECT_FALSE(Active("GemShop"));
    EXPECT_EQ(Selected(), "GemShopButton");

    // The skin shop: a skin is bought (and so put on) from its panel, and the shop closes again.
    game::SaveLoadSystem::AddGems(200);
    ASSERT_TRUE(MoveTo("ShopButton", c.Left));
    Tap(c.Press);
    ASSERT_TRUE(Active("Shop"));
    ASSERT_TRUE(MoveTo("CloseShop", c.Down));
    for (int i = 0; i < 4 && Selected().rfind("Buy", 0) != 0; ++i) {
        Tap(c.Up);  // onto the bottom row's get buttons
        EXPECT_TRUE(Inside("Shop")) << Selected();
    }
    ASSERT_EQ(Selected().rfind("Buy", 0), 0u) << Selected();
    Tap(c.Press);
    EXPECT_NE(game::SaveLoadSystem::SelectedSkinNumber(), 0);
    EXPECT_LT(game::SaveLoadSystem::GemsCount(), 200);
    ASSERT_TRUE(MoveTo("CloseShop", c.Down));
    Tap(c.Press);
    EXPECT_FALSE(Active("Shop"));
    EXPECT_EQ(Selected(), "ShopButton");

    // The settings: the sound slider moves a tenth per press; the swap input waits while they are open.
    ASSERT_TRUE(MoveTo("SettingsButton", c.Right));
    Tap(c.Press);
    ASSERT_TRUE(Active("Settings"));
    // Each volume row lays its parts out within itself: the slider's fill stays on the slider's track
    // and the label beside it, so the rows do not spill over each other.
    for (const char* rowName : {"MusicVolume", "SoundVolume"}) {
        const engine::GameObject* row = Game.Find(rowName);
        ASSERT_NE(row, nullptr) << rowName;
        const engine::GameObject* slider = peakrun::testing::ChildNamed(*row, "Slider");
        const engine::GameObject* fill = slider != nullptr ? peakrun::testing::ChildNamed(*slider, "Fill") : nullptr;
        const engine::GameObject* label = peakrun::testing::ChildNamed(*row, "Label");
        ASSERT_TRUE(fill != nullptr && label != nullptr) << rowName;
        const engine::Rect rowRect = ScreenRect(*row);
        EXPECT_TRUE(Within(ScreenRect(*fill), ScreenRect(*slider))) << rowName;
        EXPECT_TRUE(Within(ScreenRect(*slider), rowRect)) << rowName;
        EXPECT_TRUE(Within(ScreenRect(*label), rowRect)) << rowName;
    }
    ASSERT_TRUE(MoveTo("CloseSettings", c.Down));
    Tap(c.Up);
    ASSERT_TRUE(Inside("SoundVolume")) << Selected();
    for (int i = 0; i < 5; ++i) {
        Tap(c.Left);
    }
    EXPECT_NEAR(game::SaveLoadSystem::SettingValue(game::SettingType::Sound, 1.0f), 0.5f, 1e-4f);
    Tap(c.SwapLobby);
    EXPECT_TRUE(Active("LobbyContent"));
    ASSERT_TRUE(MoveTo("CloseSettings", c.Down));
    Tap(c.Press);
    EXPECT_FALSE(Active("Settings"));
    EXPECT_EQ(Selected(), "SettingsButton");

    // The swap input closes the lobby and opens it again, and level 1 is entered from its button.
    Tap(c.SwapLobby);
    EXPECT_FALSE(Active("LobbyContent"));
    Tap(c.SwapLobby);
    ASSERT_TRUE(Active("LobbyContent"));
    ASSERT_TRUE(MoveTo("NextLevel", c.Right));
    ASSERT_TRUE(MoveTo("LobbyButton", c.Left));
    Tap(c.Press);
    ASSERT_TRUE(Game.RunUntil([&] { return Game.ActiveBuildIndex() == 2; }));
    EXPECT_TRUE(Game.RunUntilPlaying());
}

INSTANTIATE_TEST_SUITE_P(Controls, LobbyMenuKeys, ::testing::Values(kKeyboard, kGamepad),
                         [](const ::testing::TestParamInfo<Controls>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
