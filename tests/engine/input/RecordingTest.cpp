// Recorded input files: the format, what is refused, recording live play, and replaying it exactly.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/InputTestFixture.h"
#include "engine/input/InputRecording.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchTracking.h"
#include "engine/input/Touchscreen.h"
#include "support/FileText.h"

using namespace engine;
using peakrun::testing::InputTestFixture;

namespace {

using peakrun::testing::ReadWholeFile;

// Two directions are exercised. Text goes through Parse or Load into Events, Texts, frame times
// and a platform, and ToText must give back the same content. Queued input goes through
// StartRecording and frame steps into a file, which StartPlayback feeds to the devices on the same
// frames. The fixture gives each test its own scratch directory, so written files cannot collide.
// Tests that record and then replay in one process first reset the InputSystem and set FrameIndex
// back to 0, because events and text are matched by frame number.
class RecordingTest : public InputTestFixture {
protected:
    void SetUp() override {
        InputTestFixture::SetUp();
        // For a parameterised test the name holds a slash between test and case, as in
        // "IsRefusedWithFileLineAndReason/Empty". Left in, it would nest directories.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps apart test processes that run the same test at the same time on one
        // machine.
        Dir = std::filesystem::temp_directory_path() /
              ("peakrun-input-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override {
        // The base fixture shuts down while the directory still exists; the files are deleted
        // last.
        InputTestFixture::TearDown();
        std::filesystem::remove_all(Dir);
    }
    // Only joins the path and creates nothing, so a name with missing parent directories stays
    // unopenable, which UnwritableRecordingPathIsReported relies on.
    std::string PathOf(const char* name) const { return (Dir / name).string(); }
    std::filesystem::path Dir;
};

// A version 1 file with 13 events on frames 1 to 12; frames 2 and 8 hold none. Frame 3 presses and
// releases space, a tap inside one frame. Several tests count on these positions and frames, so an
// added line shifts the indices in ParsesEveryKindOfLine and the frame counts in the playback
// tests.
const char* kSample =
    "# peakrun input v1\n"
    "# walk right, jump, look around, touch\n"
    "\n"
    "1 keyboard d 1\n"
    "3 keyboard space 1\n"
    "3 keyboard space 0\n"
    "4 mouse delta 2.5 -1.25\n"
    "4 gamepad leftStick 0.3 -0.7\n"
    "5 touch 0 down 100 200\n"
    "6 touch 0 move 110.5 195\n"
    "7 touch 0 up 110.5 195\n"
    "7 gamepad rightTrigger 0.91\n"
    "9 keyboard d 0\n"
    "10 mouse leftButton 1\n"
    "11 mouse position 5 5\n"
    "12 mouse leftButton 0\n";

// Checks the total, then samples events by index, counted from 0 in file order.
TEST_F(RecordingTest, ParsesEveryKindOfLine) {
    std::optional<InputRecording> recording = InputRecording::Parse(kSample, "sample.input");
    ASSERT_TRUE(recording);
    // The header, the comment line and the blank line make no events; the other 13 lines make one
    // each.
    ASSERT_EQ(recording->Events.size(), 13u);
    // The Key helper takes only the control and its state, so the frame has to be set by hand
    // before the whole event is compared.
    EXPECT_EQ(recording->Events[0], [] {
        InputEvent e = InputEvent::Key("d", true);
        e.Frame = 1;
        return e;
    }());
    // Index 6 is the line "6 touch 0 move 110.5 195": the finger number and the touch event are
    // split into Finger and Control, and the two numbers become Value.
    const InputEvent& move = recording->Events[6];
    EXPECT_EQ(move.Device, InputDeviceKind::Touchscreen);
    EXPECT_EQ(move.Finger, 0);
    EXPECT_EQ(move.Control, "move");
    EXPECT_EQ(move.Value, Vector2(110.5f, 195));
    // Exact equality is meant: the decimal text must parse to the very float the literal gives.
    EXPECT_EQ(recording->Events[4].Value, Vector2(0.3f, -0.7f));
}

// Goes text, events, text, events. Equal events show that writing loses nothing, and equal text
// shows that the written form is stable when it is read and written again.
TEST_F(RecordingTest, SavedTextReadsBackToTheSameEvents) {
    std::optional<InputRecording> recording = InputRecording::Parse(kSample, "sample.input");
    ASSERT_TRUE(recording);
    const std::string text = recording->ToText();
    std::optional<InputRecording> again = InputRecording::Parse(text, "again.input");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Events, recording->Events);
    EXPECT_EQ(again->ToText(), text);
    // The newlines on both sides pin a whole line, so extra digits or a third number would not
    // match.
    EXPECT_NE(text.find("\n4 mouse delta 2.5 -1.25\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n3 keyboard space 1\n"), std::string::npos) << "scalars take one number";
}

// One refused file. The whole text is given, header included, so that a case can also break the
// header.
struct BadFile {
    // Becomes the test's name suffix, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* Name;
    std::string Text;
    // A piece of the error that starts with the line number, for example ":3: frame 4 comes after
    // frame 5".
    std::string Expected;
};

class MalformedInputFileTest : public RecordingTest, public ::testing::WithParamInterface<BadFile> {};

// Each case is tried twice, through Load for the message and through StartPlayback to show that a
// refused file leaves nothing playing.
TEST_P(MalformedInputFileTest, IsRefusedWithFileLineAndReason) {
    const std::string path = PathOf("bad.input");
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Load opens it.
    std::ofstream(path) << GetParam().Text;
    std::string error;
    EXPECT_FALSE(InputRecording::Load(path, &error));
    // rfind with position 0 can match only at the start, which makes this a "begins with" check on
    // the path.
    EXPECT_EQ(error.rfind(path + ":", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().Expected), std::string::npos) << error;
    // Counted before StartPlayback, which tries the same bad file again and may add to the log.
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_FALSE(InputSystem::StartPlayback(path));
    EXPECT_FALSE(InputSystem::IsPlaying());
}

const std::string kHeader = "# peakrun input v1\n";
// The time and platform cases below use this header. A text line under it is refused as an unknown
// device, since typed text needs version 3.
const std::string kHeaderV2 = "# peakrun input v2\n";
const std::string kHeaderV3 = "# peakrun input v3\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInputFileTest,
    ::testing::Values(
        BadFile{"Empty", "", ":1: empty file"},
        BadFile{"NoHeader", "1 keyboard w 1\n", ":1: the first line must be"},
        BadFile{"OtherVersion", "# peakrun input v4\n", ":1: the first line must be"},
        BadFile{"NegativeFrame", kHeader + "-1 keyboard w 1\n", ":2: frame '-1'"},
        BadFile{"FramesGoBack", kHeader + "5 keyboard w 1\n4 keyboard w 0\n",
                ":3: frame 4 comes after frame 5"},
        BadFile{"UnknownDevice", kHeader + "1 joystick fire 1\n", ":2: unknown device 'joystick'"},
        BadFile{"UnknownKey", kHeader + "1 keyboard hyperspace 1\n",
                ":2: the keyboard has no control 'hyperspace'"},
        BadFile{"DerivedControl", kHeader + "1 gamepad dpad 1 0\n", ":2: control 'dpad' is derived"},
        BadFile{"TooFewValues", kHeader + "1 mouse delta 3\n", ":2: control 'delta' takes 2 values, found 1"},
        BadFile{"TooManyValues", kHeader + "1 keyboard w 1 1\n", ":2: control 'w' takes 1 value, found 2"},
        BadFile{"NotANumber", kHeader + "1 keyboard w yes\n", ":2: value 'yes' is not a finite number"},
        BadFile{"NotFinite", kHeader + "1 mouse delta inf 0\n", ":2: value 'inf' is not a finite number"},
        BadFile{"ButtonOutOfRange", kHeader + "1 keyboard w 2\n", ":2: value of 'w' must lie in 0..1"},
        BadFile{"StickOutOfRange", kHeader + "1 gamepad leftStick 0 1.5\n", ":2: stick axes"},
        BadFile{"BadTouchEvent", kHeader + "1 touch 0 press 1 1\n", ":2: unknown touch event 'press'"},
        BadFile{"BadFinger", kHeader + "1 touch one down 1 1\n", ":2: finger 'one'"},
        BadFile{"ShortLine", kHeader + "1 keyboard\n", ":2: expected '<frame> <device>"},
        // A frame no replay could reach in reasonable time would make it run for ever.
        BadFile{"AbsurdFrame", kHeader + "18446744073709551615 keyboard w 1\n", ":2: frame 18446744073709551615 is later"},
        BadFile{"FrameBeyondTheLongestRecording", kHeader + "10000001 keyboard w 1\n", ":2: frame 10000001 is later"},
        BadFile{"AbsurdTimeFrame", kHeaderV2 + "18446744073709551615 time 0.1\n", ":2: frame '18446744073709551615'"},
        BadFile{"ZeroFrameTime", kHeaderV2 + "1 time 0\n", ":2: frame time '0'"},
        BadFile{"NanFrameTime", kHeaderV2 + "1 time nan\n", ":2: frame time 'nan'"},
        BadFile{"HugeFrameTime", kHeaderV2 + "1 time 5\n", ":2: frame time '5'"},
        BadFile{"TimeGoesBack", kHeaderV2 + "5 keyboard w 1\n4 time 0.1\n", ":3: frame 4 comes after frame 5"},
        BadFile{"PlatformAfterEvents", kHeaderV2 + "1 keyboard w 1\nplatform phone\n", ":3: the platform line comes once"},
        BadFile{"TextInAVersionTwoFile", kHeaderV2 + "1 text hello\n", ":2: unknown device 'text'"},
        BadFile{"TextWithASpace", kHeaderV3 + "1 text hello world\n", ":2: expected '<frame> text <typed>'"},
        BadFile{"TextWithNothingTyped", kHeaderV3 + "1 text\n", ":2: expected '<frame> text <typed>'"},
        BadFile{"CutEscape", kHeaderV3 + "1 text ab%4\n", ":2: '%' at 3 of the text"},
        BadFile{"EscapeThatIsNotHex", kHeaderV3 + "1 text %G0\n", ":2: '%' at 1 of the text"},
        BadFile{"TextTooLong", kHeaderV3 + "1 text " + std::string(4097, 'x') + "\n", ":2: the text is longer than 4096"},
        BadFile{"TextGoesBack", kHeaderV3 + "5 keyboard w 1\n4 text a\n", ":3: frame 4 comes after frame 5"},
        BadFile{"AbsurdTextFrame", kHeaderV3 + "18446744073709551615 text a\n", ":2: frame '18446744073709551615'"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A time line sets the length of its own frame and of the later ones until another time line
// replaces it.
TEST_F(RecordingTest, FrameTimesAndThePlatformReadBackAndHoldUntilTheNextTimeLine) {
    // The text is laid out just as the writer does it, platform first and a frame's time before
    // its events, because it is compared byte for byte below.
    const std::string text = kHeaderV3 + "platform desktop\n1 time 0.016666668\n1 keyboard w 1\n" +
                             "4 time 0.0333\n6 time 0.007\n6 keyboard w 0\n";
    std::optional<InputRecording> recording = InputRecording::Parse(text, "timed.input");
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->Platform, "desktop");
    EXPECT_EQ(recording->ToText(), text) << "written back as read";
    // The frames lie on and between the time lines. Frame 0 comes before the first and has no
    // time, 3 still holds the value of frame 1, 5 that of frame 4, and 900, far past the last
    // line, that of frame 6.
    const std::pair<std::uint64_t, std::optional<float>> expected[] = {
        {0, std::nullopt}, {1, 0.016666668f}, {3, 0.016666668f}, {4, 0.0333f}, {5, 0.0333f}, {6, 0.007f}, {900, 0.007f}};
    for (const auto& [frame, seconds] : expected) {
        EXPECT_EQ(recording->FrameTimeAt(frame), seconds) << "frame " << frame;
    }
    EXPECT_FALSE(InputRecording::Parse(kSample, "old.input")->FrameTimeAt(5)) << "a version 1 file has none";
}

// One lambda drives both runs, so live play and replay see the same number of frames. Each run
// returns pairs of frame and text, and comparing these checks the content and the moment of
// arrival together.
TEST_F(RecordingTest, TypedTextIsRecordedWithItsFrameAndReplaysAsTypedWhileLiveTypingIsDropped) {
    // Spaces, '%', a tab, Cyrillic, Turkish and markup: each must come back byte for byte.
    const std::vector<std::string> typed = {"Ace", " Игрок 100% ", "Çağrı\tÜ", "<color=#FF0000>x</color>"};
    const std::string path = PathOf("typed.input");
    auto play = [&](bool live) {
        std::vector<std::pair<std::uint64_t, std::string>> arrived;
        // Starts each run with no text left over from the one before; only then does Start begin
        // to listen.
        TextInput::Reset();
        TextInput::Start();
        // With four texts, i runs from 0 to 8. The odd steps 1, 3, 5 and 7 queue typed[0] to
        // typed[3], and the even ones queue nothing, so text that arrives a frame early or late
        // changes the result.
        for (std::size_t i = 0; i <= 2 * typed.size(); ++i) {
            if (i % 2 == 1) {
                // During the replay a different text is queued on the same frames; if live typing
                // leaked in, it would show up in the returned pairs.
                InputSystem::QueueText(live ? typed[i / 2] : "typed over the replay");
            }
            Frame();
            // Taken after each frame. Empty results are skipped, so the list holds just the frames
            // on which text arrived.
            if (std::string text = TextInput::TakeText(); !text.empty()) {
                arrived.emplace_back(FrameIndex, text);
            }
        }
        TextInput::Stop();
        // Queued after Stop, while the recording is still open in the live run; the count of Texts
        // below shows that it was not written.
        InputSystem::QueueText("nobody listens");
        Frame();
        TextInput::Reset();
        return arrived;
    };
    ASSERT_TRUE(InputSystem::StartRecording(path));
    const auto live = play(true);
    // Ends the recording before the file is loaded.
    InputSystem::StopRecording();
    ASSERT_EQ(live.size(), typed.size());

    const std::optional<InputRecording> recording = InputRecording::Load(path);
    ASSERT_TRUE(recording);
    ASSERT_EQ(recording->Texts.size(), typed.size()) << "the unheard text is not kept";
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(recording->Texts[i].Utf8, typed[i]);
        // The frame in the file must equal the FrameIndex the listener saw, or a replay would
        // deliver the text on another frame.
        EXPECT_EQ(recording->Texts[i].Frame, live[i].first);
    }
    EXPECT_EQ(InputRecording::Parse(recording->ToText(), "again")->Texts, recording->Texts);
    EXPECT_EQ(ReadWholeFile(path).rfind("# peakrun input v3\n", 0), 0u);

    // Clears the input state of the live run. With FrameIndex back at 0 the replay can reach the
    // same frame numbers as the live run, which the compared pairs include.
    InputSystem::Reset();
    FrameIndex = 0;
    InputSystem::StartPlayback(*recording);
    EXPECT_EQ(play(false), live);
    EXPECT_TRUE(InputSystem::IsPlaybackFinished());
}

// Within one frame the written order is time, events, text, and frame 3 shows that text can stand
// on a frame with no events.
TEST_F(RecordingTest, TextLinesSitAfterTheirFramesEventsAndOlderVersionsStillRead) {
    const std::string text = kHeaderV3 + "platform phone\n1 time 0.016666668\n1 keyboard w 1\n1 text a%20b\n" +
                             "3 text %25\n4 time 0.02\n4 keyboard w 0\n4 text %D0%98\n";
    std::optional<InputRecording> recording = InputRecording::Parse(text, "typed.input");
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->ToText(), text) << "written back as read";
    // The escapes decode byte by byte: %20 is a space, %25 the percent sign itself, and %D0%98 the
    // two bytes of one Cyrillic letter.
    EXPECT_EQ(recording->Texts, (std::vector<InputRecording::TypedText>{{1, "a b"}, {3, "%"}, {4, "\xD0\x98"}}));

    const std::string olderText = kHeaderV2 + "platform desktop\n1 time 0.016666668\n1 keyboard w 1\n";
    std::optional<InputRecording> older = InputRecording::Parse(olderText, "older.input");
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->Texts.empty());
    EXPECT_EQ(older->Events.size(), 1u);
    // Only the header changes when a version 2 file is saved, so the expected text is the new
    // header followed by the old body.
    EXPECT_EQ(older->ToText(), kHeaderV3 + olderText.substr(kHeaderV2.size())) << "saved again as the current version";
    EXPECT_TRUE(InputRecording::Parse(kSample, "oldest.input"));
}

// The level runs checked in under tests/game/fixtures were recorded before typed text was kept: each
// must still load to the very lines it holds (the level replays themselves play them to the finish).
TEST_F(RecordingTest, CheckedInLevelRunsLoadToTheLinesTheyHold) {
    // PEAKRUN_SOURCE_DIR has to be defined by the build, so the fixtures are found whatever the
    // working directory is.
    const std::filesystem::path fixtures = std::filesystem::path(PEAKRUN_SOURCE_DIR) / "tests/game/fixtures";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
        if (entry.path().extension() != ".input") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadWholeFile(entry.path());
        // Without a newline, find returns npos and adding 1 wraps to 0. The header is then empty
        // and the check below fails.
        const std::size_t bodyAt = text.find('\n') + 1;
        const std::string header = text.substr(0, bodyAt);
        // Accepts versions 1 and 2 only, so a level run checked in with a version 3 header would
        // stop the test here.
        ASSERT_TRUE(header == kHeader || header == kHeaderV2) << header;
        std::string error;
        const std::optional<InputRecording> recording = InputRecording::Parse(text, entry.path().string(), &error);
        ASSERT_TRUE(recording) << error;
        EXPECT_TRUE(recording->Texts.empty());
        EXPECT_FALSE(recording->Events.empty());
        // The body must match byte for byte, so a fixture has to be in the writer's own number
        // format and line order, with no comments or blank lines.
        EXPECT_EQ(recording->ToText(), kHeaderV3 + text.substr(bodyAt)) << "the same frames, times and events";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no level runs found in " << fixtures;
}

// A file that cannot be opened has no line to point at, so the message gives the file name and the
// reason without a line number.
TEST_F(RecordingTest, MissingFileIsReportedByName) {
    std::string error;
    EXPECT_FALSE(InputRecording::Load(PathOf("none.input"), &error));
    EXPECT_NE(error.find("none.input: cannot open"), std::string::npos) << error;
}

// Each Frame call plays one recorded frame, so the calls have to be counted: the checks fall on
// frames 1, 2, 3, 4, 9 and 12.
TEST_F(RecordingTest, PlaybackFeedsDevicesAtTheirFramesAndDropsLiveInput) {
    InputSystem::StartPlayback(*InputRecording::Parse(kSample, "sample.input"));
    // Frame 1: the recording presses d while a live q arrives in the same frame.
    Frame(Key("q", true));
    EXPECT_TRUE(Keyboard::Current().IsPressed("d"));
    EXPECT_FALSE(Keyboard::Current().IsPressed("q")) << "live input is dropped while playing";
    Frame();
    EXPECT_FALSE(Keyboard::Current().IsPressed("space"));
    Frame();
    // Frame 3 holds both the press and the release of space, yet the press is still seen on this
    // frame.
    EXPECT_TRUE(Keyboard::Current().WasPressedThisFrame("space"));
    Frame();
    // The release, recorded on frame 3, shows on frame 4, so a tap inside one frame is visible as
    // a press and then a release.
    EXPECT_TRUE(Keyboard::Current().WasReleasedThisFrame("space"));
    EXPECT_FALSE(InputSystem::IsPlaybackFinished());
    // Frames 5 to 9; the recording lets go of d on frame 9.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_FALSE(Keyboard::Current().IsPressed("d"));
    // Frames 10 to 12. The last event is on frame 12, so playback is finished after it.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_TRUE(InputSystem::IsPlaybackFinished());
}

TEST_F(RecordingTest, PlayingAFileAndRecordingItAgainWritesTheSameFile) {
    const std::string original = PathOf("original.input");
    {
        std::ofstream file(original);
        // kSample itself would not do: it has a version 1 header, a comment and a blank line,
        // which the recorder does not write. The inner block closes the file before playback opens
        // it.
        file << InputRecording::Parse(kSample, "sample")->ToText();  // the recorder's own form
    }
    const std::string copy = PathOf("copy.input");
    ASSERT_TRUE(InputSystem::StartPlayback(original));
    // Recording runs while the playback does, so the recorder sees the replayed events as its
    // input.
    ASSERT_TRUE(InputSystem::StartRecording(copy));
    TouchTracking::EnableMouseSimulation();  // made touches are not written: they come back on replay
    // Two frames more than the last event needs; frames without events must leave no trace in the
    // copy.
    for (int i = 0; i < 14; ++i) {
        Frame();
    }
    InputSystem::StopRecording();
    EXPECT_EQ(ReadWholeFile(copy), ReadWholeFile(original));
}

// Compares what the game would read, not the events: the values of three actions and the number of
// jump starts, frame by frame.
TEST_F(RecordingTest, RecordingLivePlayAndReplayingItGivesTheSameActionValuesEveryFrame) {
    const std::string json = MapJson(
        Action("Move", "Value", true) + "," + Action("Jump", "Button") + "," + Action("Look", "Value", true),
        Binding("Move", "<Gamepad>/leftStick") + "," + Wasd("Move") + "," +
            Binding("Jump", "<Keyboard>/space") + "," + Binding("Jump", "<Gamepad>/buttonNorth") + "," +
            Binding("Look", "<Mouse>/delta") + "," + Binding("Look", "<Touchscreen>/primaryTouch/delta"));
    const std::string path = PathOf("live.input");

    auto play = [&](bool live) {
        // Each run loads its own asset, so no action state carries over from the live run.
        auto asset = Load(json);
        asset->Enable();
        InputAction& move = asset->FindActionOrThrow("Move");
        InputAction& jump = asset->FindActionOrThrow("Jump");
        InputAction& look = asset->FindActionOrThrow("Look");
        std::vector<std::string> trace;
        int jumps = 0;
        // Counts starts as well as values, because a tap can begin and end without leaving a
        // pressed value to read.
        jump.Started().Add([&](const InputAction::CallbackContext&) { ++jumps; });
        for (int frame = 0; frame < 40; ++frame) {
            if (live) {
                // A pseudo-random mix of keys, stick, buttons, mouse and touch, with taps inside a frame.
                const unsigned r = (static_cast<unsigned>(frame) * 2654435761u) >> 7;
                // On frame 0, r is 0, which picks 'w' and a release, since 0 % 5 is 0. Releases of
                // keys that are not down are therefore part of the mix.
                if (r % 3 == 0)
                    InputSystem::Queue(InputEvent::Key(std::string(1, "wasd"[r % 4]), r % 5 != 0));
                if (r % 4 == 1)
                    InputSystem::Queue(Stick("leftStick", {(r % 7) / 7.0f, -(r % 3) / 3.0f}));
                // Press and release go into the same frame, in this order.
                if (r % 5 == 2) {
                    InputSystem::Queue(Key("space", true));
                    InputSystem::Queue(Key("space", false));
                }
                if (r % 6 == 3)
                    InputSystem::Queue(Pad("buttonNorth", (r % 10) / 10.0f));
                // The remainder is unsigned but becomes a float before 4 is taken away, so x runs
                // from -4 to 4 without wrapping.
                if (r % 2 == 0)
                    InputSystem::Queue(MouseVector("delta", {(r % 9) - 4.0f, (r % 5) * 0.37f}));
                // One finger goes down on frame 10, moves on frames 11 to 19 and lifts on frame
                // 20.
                if (frame == 10)
                    InputSystem::Queue(Finger(0, "down", {10, 10}));
                if (frame > 10 && frame < 20)
                    InputSystem::Queue(Finger(0, "move", {10.0f + frame, 10.0f}));
                if (frame == 20)
                    InputSystem::Queue(Finger(0, "up", {30, 10}));
            }
            Frame();
            const Vector2 m = move.ReadValue<Vector2>();
            const Vector2 l = look.ReadValue<Vector2>();
            // to_string writes six decimals, so equality is to that precision. The running jump
            // count makes a lost or extra start show on every later frame.
            trace.push_back(std::to_string(m.x) + "," + std::to_string(m.y) + " " +
                            std::to_string(jump.ReadValue<float>()) + " " + std::to_string(l.x) + "," +
                            std::to_string(l.y) + " " + std::to_string(jumps));
        }
        return trace;
    };

    ASSERT_TRUE(InputSystem::StartRecording(path));
    const std::vector<std::string> livePlay = play(true);
    InputSystem::Reset();  // closes the recording
    // The replay has to count frames from the start again, or the recorded events would not fall
    // on the frames they came from.
    FrameIndex = 0;
    ASSERT_TRUE(InputSystem::StartPlayback(path));
    const std::vector<std::string> replay = play(false);
    EXPECT_EQ(replay, livePlay);
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

// Nothing creates the parent directories. The failed start must return false, leave the recorder
// off and log the reason.
TEST_F(RecordingTest, UnwritableRecordingPathIsReported) {
    EXPECT_FALSE(InputSystem::StartRecording(PathOf("no/such/dir/x.input")));
    EXPECT_FALSE(InputSystem::IsRecording());
    EXPECT_TRUE(Log.ContainsError("cannot create the input recording"));
}

}  // namespace
