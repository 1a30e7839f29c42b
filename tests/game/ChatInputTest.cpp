// The player's side of the chat, played through the real HUD: Enter opens the message box and Enter
// again sends and closes it, an empty box sends nothing, messages go under the saved nickname (or the
// default one), and the nickname panel asks once and refuses a blank name.

#include <gtest/gtest.h>

#include <string>

#include "Logic/ChatText.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/ChatInputField.h"
#include "UI/EnterNicknameButton.h"
#include "UI/EnterNicknamePanel.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// Plays the chat box and the nickname panel through a booted game, feeding key events and field
// text in and reading the chat's lines back out. A test calls Start first, because the component
// pointers are null until it has booted the game and found them. After that, PressEnter both opens
// and sends, Field reaches an input field by its object's name, and PlayerLines counts what
// arrived in the chat under a nickname.
class ChatInput : public ::testing::Test {
protected:
    // A helper rather than SetUp because the phone test needs a different option, and options must
    // be filled in before the harness is built.
    void Start(bool isMobile = false) {
        GameHarnessOptions options;
        options.StartLevel = 1;
        options.IsMobile = isMobile;
        _game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(_game->Boot());
        ASSERT_TRUE(_game->RunUntilInControl());
        _box = _game->FindComponent<game::ChatInputField>();
        _chat = _game->FindComponent<game::ChatText>();
        _nickname = _game->FindComponent<game::EnterNicknamePanel>();
        ASSERT_NE(_box, nullptr);
        ASSERT_NE(_chat, nullptr);
        ASSERT_NE(_nickname, nullptr);
    }

    void PressEnter() {
        engine::InputSystem::Queue(engine::InputEvent::Key("enter", true));
        _game->RunFrames(1);
        // The release gets a frame of its own, so the next PressEnter is again a change from up to
        // down and not one long press.
        engine::InputSystem::Queue(engine::InputEvent::Key("enter", false));
        _game->RunFrames(1);
    }

    engine::InputField& Field(const std::string& name) {
        return *_game->Find(name)->GetComponent<engine::InputField>();
    }

    std::size_t PlayerLines(const std::string& nickname) const {
        std::size_t count = 0;
        for (const std::string& line : _chat->LastLines(500)) {
            // The comparison adds 0 or 1 per line. It searches the whole line because a colour tag
            // precedes the bracket, and spaces count: the nickname " Ace " is found only as "[ Ace
            // ]:".
            count += line.find("[" + nickname + "]:") != std::string::npos;
        }
        return count;
    }

    std::unique_ptr<GameHarness> _game;
    // Borrowed from the running game; this class never deletes them, and they are of use only
    // while _game lives.
    game::ChatInputField* _box = nullptr;
    game::ChatText* _chat = nullptr;
    game::EnterNicknamePanel* _nickname = nullptr;
};

TEST_F(ChatInput, EnterOpensTheBoxAndEnterAgainSendsUnderTheDefaultNickname) {
    Start();
    EXPECT_FALSE(_box->IsOpen());
    EXPECT_TRUE(_nickname->IsShown()) << "no nickname saved yet: the panel asks on the first frame";

    PressEnter();
    ASSERT_TRUE(_box->IsOpen());
    EXPECT_TRUE(Field("ChatInput").IsFocused());
    Field("ChatInput").InsertText("hello <color=#FF0000>all</color>");
    PressEnter();
    EXPECT_FALSE(_box->IsOpen());
    EXPECT_EQ(Field("ChatInput").GetText(), "") << "the box is cleared";
    ASSERT_EQ(PlayerLines("Игрок123"), 1u);
    const std::string line = _chat->LastLines(1).front();
    // The typed "<" must arrive as the three bytes E2 80 B9, a lookalike that opens no tag, while
    // ">" stays. The literal is split because the "c" of "color" is a hex digit and would
    // otherwise be read as part of the \xB9 escape.
    EXPECT_NE(line.find("hello \xE2\x80\xB9" "color=#FF0000>all"), std::string::npos) << line;
}

TEST_F(ChatInput, AnEmptyBoxSendsNothing) {
    Start();
    // Counts every line and not just the player's, so an empty message sent under any nickname
    // would show.
    const std::size_t before = _chat->LastLines(500).size();
    PressEnter();
    PressEnter();
    EXPECT_FALSE(_box->IsOpen());
    EXPECT_EQ(_chat->LastLines(500).size(), before);
}

TEST_F(ChatInput, TheNicknamePanelRefusesABlankNameAndSavesATypedOneForTheChat) {
    Start();
    auto* ok = _game->FindComponent<game::EnterNicknameButton>();
    ASSERT_NE(ok, nullptr);
    Field("NicknameInput").InsertText("   ");
    ok->OnButtonClick();
    EXPECT_EQ(ok->RefusedCount(), 1);
    EXPECT_TRUE(_nickname->IsShown());
    EXPECT_EQ(game::SaveLoadSystem::PlayerNickname(""), "");

    // SetText replaces the whole content, so the three blanks typed before cannot end up in the
    // name.
    Field("NicknameInput").SetText(" Ace ");
    ok->OnButtonClick();
    EXPECT_FALSE(_nickname->IsShown());
    EXPECT_EQ(game::SaveLoadSystem::PlayerNickname(""), " Ace ") << "kept as typed";

    PressEnter();
    Field("ChatInput").InsertText("gg");
    PressEnter();
    // The name saved a moment ago is used without restarting the game, and the default one no
    // longer appears.
    EXPECT_EQ(PlayerLines(" Ace "), 1u);
    EXPECT_EQ(PlayerLines("Игрок123"), 0u);
}

TEST_F(ChatInput, OnThePhoneTheBoxStartsHidden) {
    Start(true);
    EXPECT_FALSE(_box->IsOpen());
    EXPECT_FALSE(_game->Find("ChatBoxContent")->ActiveSelf());
}

}  // namespace
