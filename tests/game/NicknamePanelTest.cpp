// The nickname panel as a new player meets it on the phone: a panel of its own over the whole HUD,
// whose background takes the taps that miss its controls (they never turn the camera behind it),
// and whose box and OK button work by touch. What is typed there and in the chat is kept by an input
// recording, so the run replays to the same nickname and chat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/ChatText.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "UI/EnterNicknamePanel.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TextInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDrawList.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;
using peakrun::testing::PersistenceTempDir;

namespace {

// A miss comes back as "(nothing)" instead of a null object, so a failed comparison prints what
// was under the point rather than crashing.
std::string HitAt(engine::Vector2 point) {
    const engine::UiRaycastHit hit = engine::EventSystem::Raycast(point);
    return hit.Object != nullptr ? hit.Object->Name() : "(nothing)";
}

TEST(NicknamePanel, StandsOverTheHudAndTakesANameByTouch) {
    GameHarnessOptions options;
    options.StartLevel = 1;
    std::unique_ptr<GameHarness> game = GameHarness::StartPlaying(options);
    ASSERT_NE(game, nullptr);
    game::EnterNicknamePanel* panel = game->FindComponent<game::EnterNicknamePanel>();
    ASSERT_NE(panel, nullptr);
    // Everything below depends on a start with no saved nickname, since that is what makes the
    // panel appear.
    ASSERT_TRUE(panel->IsShown()) << "no nickname saved yet";

    for (const char* control : {"NicknameTitle", "NicknameInput", "NicknameOk"}) {
        const std::optional<engine::Vector2> at = game->UiCenter(control);
        ASSERT_TRUE(at.has_value()) << control;
        // The title only has to be on screen. The box and the button must also be the first thing
        // hit at their own centres, or a tap would go to whatever lies over them.
        if (std::string(control) != "NicknameTitle") {
            EXPECT_EQ(HitAt(*at), control) << "above the touch-look field and the controls";
        }
    }
    // Between the box and the button, and in a corner of the panel: the background, not the HUD.
    const engine::Vector2 box = *game->UiCenter("NicknameInput");
    // The loop above has already asserted that both names have a centre, so the optionals are
    // dereferenced directly.
    const engine::Vector2 ok = *game->UiCenter("NicknameOk");
    EXPECT_EQ(HitAt((box + ok) * 0.5f), "NicknameBackground");
    const std::optional<engine::Vector2> back = game->UiCenter("NicknameBackground");
    ASSERT_TRUE(back.has_value());
    // The background must reach at least 330 units sideways and 130 vertically from its centre. A
    // smaller panel, or a control moved into that corner, changes what is hit here.
    EXPECT_EQ(HitAt(*back + engine::Vector2(-330.0f, 130.0f)), "NicknameBackground");

    // The box has to gain focus before text is queued, and the queued text reaches it only when a
    // frame runs. OK is therefore tapped after that frame.
    ASSERT_TRUE(game->TapUi("NicknameInput"));
    ASSERT_TRUE(game->Find("NicknameInput")->GetComponent<engine::InputField>()->IsFocused());
    engine::TextInput::Queue("Ace");
    game->RunFrames(1);
    ASSERT_TRUE(game->TapUi("NicknameOk"));
    EXPECT_EQ(game::SaveLoadSystem::PlayerNickname(""), "Ace");
    EXPECT_FALSE(panel->IsShown());
    // The point was measured while the panel was up, so the same spot on the screen is tested
    // before and after it closes.
    EXPECT_EQ(HitAt(box), "TouchLookField") << "once it is gone the screen turns the camera again";
}

// One rectangle as it reaches the screen: the bounds of its corners and a packed colour whose top
// byte is the alpha.
struct DrawnQuad {
    engine::Rect Area;
    std::uint32_t Rgba = 0;
};

// Every quad of the frame's UI, in drawing order (world-space labels left out).
std::vector<DrawnQuad> DrawnQuads() {
    engine::UiDrawList list;
    // The callback that places world points on the screen refuses each one, which is what keeps
    // world-space labels out of the list.
    engine::UiBatcher::Build(list, [](const engine::Vector3&, engine::Vector2&) { return false; });
    std::vector<DrawnQuad> quads;
    const auto& indices = list.Indices();
    const auto& vertices = list.Vertices();
    // A quad is two triangles, so six indices. Twelve indices give quads starting at 0 and 6, and
    // a tail shorter than six is ignored.
    for (std::size_t first = 0; first + 6 <= indices.size(); first += 6) {
        // The bounds start inside out, so the first vertex replaces all four and the rest can only
        // widen them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (std::size_t i = first; i < first + 6; ++i) {
            const engine::UiVertex& v = vertices[indices[i]];
            x0 = std::min(x0, v.X), y0 = std::min(y0, v.Y), x1 = std::max(x1, v.X), y1 = std::max(y1, v.Y);
        }
        // The colour of the first vertex stands for the whole quad, which is enough to recognise a
        // flat fill such as the background.
        quads.push_back({{x0, y0, x1 - x0, y1 - y0}, vertices[indices[first]].Rgba});
    }
    return quads;
}

// Position and size may each differ by less than one unit, which absorbs rounding between layout
// and drawing: widths 100 and 100.9 match, 100 and 101 do not.
bool Near(const engine::Rect& a, const engine::Rect& b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.width - b.width) < 1 &&
           std::abs(a.height - b.height) < 1;
}

// Each edge may overhang by up to one unit: within an outer span of 0 to 100, an inner span of -1
// to 101 still counts as inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.XMax() <= outer.XMax() + 1 &&
           inner.YMax() <= outer.YMax() + 1;
}

// The panel once floated its title and OK over the hero with nothing behind them: it must be drawn on
// a solid backing of its own, with its controls on that backing and nothing of the HUD over it.
TEST(NicknamePanel, IsDrawnOnASolidBackgroundWithItsControlsOnTop) {
    GameHarnessOptions options;
    options.StartLevel = 1;
    std::unique_ptr<GameHarness> game = GameHarness::StartPlaying(options);
    ASSERT_NE(game, nullptr);
    engine::GameObject* background = game->Find("NicknameBackground");
    ASSERT_NE(background, nullptr);
    const engine::Rect area = background->GetComponent<engine::RectTransform>()->ScreenRect();
    // The colour is packed in the same form as the vertex colours, so the background can be found
    // among the drawn quads by plain equality.
    const std::uint32_t backing =
        engine::UiDrawList::PackColor(background->GetComponent<engine::Image>()->EffectiveColor());
    // Alpha runs from 0 to 255, so 200 demands roughly 78% opacity.
    EXPECT_GE(backing >> 24, 200u) << "the scene shows through only faintly";

    std::vector<DrawnQuad> quads = DrawnQuads();
    // Colour and area must both match, since another element could share either one. Both are kept
    // from when the panel was open, so the test can be reused after it closes.
    const auto isBacking = [&](const DrawnQuad& q) { return q.Rgba == backing && Near(q.Area, area); };
    const auto at = std::find_if(quads.begin(), quads.end(), isBacking);
    ASSERT_NE(at, quads.end()) << "no background drawn behind the panel";
    for (const char* control : {"NicknameTitle", "NicknameInput", "NicknameOk"}) {
        const engine::Rect rect = game->Find(control)->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(rect, area)) << control << " sticks out of the panel";
        // Later quads paint over earlier ones, so only those after the background count. Text may
        // fill just part of its control, hence a containment test instead of an equal area.
        EXPECT_TRUE(std::any_of(at + 1, quads.end(), [&](const DrawnQuad& q) { return Inside(q.Area, rect); }))
            << control << " is not drawn over the background";
    }
    // A later quad that touches the panel must fit within it, so a HUD element drawn across its
    // edge is caught.
    for (auto q = at + 1; q != quads.end(); ++q) {
        if (!engine::Rect::Intersect(q->Area, area).IsEmpty()) {
            EXPECT_TRUE(Inside(q->Area, area)) << "something else is drawn over the panel";
        }
    }

    ASSERT_TRUE(game->TapUi("NicknameInput"));
    engine::TextInput::Queue("Ace");
    game->RunFrames(1);
    ASSERT_TRUE(game->TapUi("NicknameOk"));
    // The list is a snapshot, so it has to be built again once the panel has closed. This also
    // invalidates the iterator found earlier.
    quads = DrawnQuads();
    EXPECT_TRUE(std::none_of(quads.begin(), quads.end(), isBacking)) << "the background goes with the panel";
}

// The two results that the recorded run and its replay are compared on.
struct Typed {
    std::string Nickname;
    std::string LastChatLine;
};

// The saved nickname, and the player's last line in the chat (bots speak there too).
Typed WhatWasTyped(GameHarness& game) {
    // The nickname is read first because the chat search is built from it: for "Ace" it looks for
    // "[Ace]:".
    Typed typed{game::SaveLoadSystem::PlayerNickname(""), ""};
    if (game::ChatText* chat = game.FindComponent<game::ChatText>()) {
        // The loop does not stop at a match, so the latest matching line wins. Without a match the
        // chat line stays empty.
        for (const std::string& line : chat->LastLines(500)) {
            if (line.find("[" + typed.Nickname + "]:") != std::string::npos) {
                typed.LastChatLine = line;
            }
        }
    }
    return typed;
}

// Press and release get a frame each, so a second call is seen as a new key press and not as one
// key held down.
void PressEnter(GameHarness& game) {
    engine::InputSystem::Queue(engine::InputEvent::Key("enter", true));
    game.RunFrames(1);
    engine::InputSystem::Queue(engine::InputEvent::Key("enter", false));
    game.RunFrames(1);
}

TEST(NicknamePanel, TypedNicknameAndChatAreKeptByARecordingAndReplay) {
    // Declared outside the inner block so that the recording outlives the first game and can still
    // be opened by the replay.
    PersistenceTempDir dir;
    const std::string recording = (dir.Path() / "typed.input").string();
    const GameHarnessOptions options{.StartLevel = 1, .IsMobile = false};
    Typed recorded;
    std::uint64_t frames = 0;
    {
        // The block ends the first game before the second boots, as both go through the same
        // static input system.
        GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        // Recording starts straight after boot, and playback below starts at the same point.
        // Moving one without the other would shift the input against the game's frames.
        ASSERT_TRUE(engine::InputSystem::StartRecording(recording, "desktop"));
        ASSERT_TRUE(game.RunUntilInControl());
        ASSERT_TRUE(game.TapUi("NicknameInput"));
        // Multi-byte letters, a space and a percent sign check that the recording keeps text
        // exactly, beyond plain ASCII.
        engine::InputSystem::QueueText("Çağrı 100%");
        game.RunFrames(2);
        ASSERT_TRUE(game.TapUi("NicknameOk"));
        PressEnter(game);
        // The line is typed in two parts over separate frames with a trailing space in the first,
        // so "gg wp" appears only if order and spaces survive.
        engine::InputSystem::QueueText("gg ");
        game.RunFrames(1);
        engine::InputSystem::QueueText("wp");
        game.RunFrames(1);
        PressEnter(game);
        game.RunFrames(5);
        recorded = WhatWasTyped(game);
        frames = game.FramesRun();
        engine::InputSystem::StopRecording();
    }
    // These stop the test if nothing was typed; otherwise two empty results would compare equal
    // and the replay would prove nothing.
    ASSERT_EQ(recorded.Nickname, "Çağrı 100%");
    ASSERT_NE(recorded.LastChatLine.find("gg wp"), std::string::npos) << recorded.LastChatLine;

    GameHarness replay(options);
    ASSERT_TRUE(replay.Boot());
    ASSERT_TRUE(engine::InputSystem::StartPlayback(recording));
    // No taps or keys are queued here: the input comes from the file, and the frame count takes
    // the replay to where the first run was read.
    replay.RunFrames(frames);
    EXPECT_TRUE(engine::InputSystem::IsPlaybackFinished());
    const Typed replayed = WhatWasTyped(replay);
    EXPECT_EQ(replayed.Nickname, recorded.Nickname);
    EXPECT_EQ(replayed.LastChatLine, recorded.LastChatLine);
}

}  // namespace
