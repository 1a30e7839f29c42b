// The display templates' formatter, the real-time countdown and the speed-run clock.

#include <gtest/gtest.h>

#include <vector>

#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/CompositeFormat.h"
#include "Logic/LoadLevelData.h"
#include "Logic/SaveLoadSystem.h"
#include "Logic/SpeedrunTimer.h"
#include "Logic/Timer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/support/GameHarness.h"

using game::CompositeFormat;
using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

TEST(CompositeFormatTest, FillsTemplatesTheWayTheDisplaysWriteThem) {
    struct Case {
        const char* Template;
        std::vector<std::int64_t> Args;
        const char* Expected;
    };
    // Zeros in a format set a minimum width and never cut digits, so 123 minutes stay "123". A
    // minus sign comes on top of the padding: -5 gives "-05". Doubled braces stand for one literal
    // brace, and a width after the comma pads on the left, or on the right when negative. The last
    // value is written as a subtraction because its positive counterpart does not fit in 64 bits;
    // a formatter that simply negates it would overflow.
    const std::vector<Case> cases = {
        {"{0:00}:{1:00}", {0, 4}, "00:04"},
        {"{0:00}:{1:00}", {1, 59}, "01:59"},
        {"{0:00}:{1:00}", {123, 7}, "123:07"},
        {"{0:D2}:{1:D2}:{2:D3}", {2, 5, 250}, "02:05:250"},
        {"{0:d2}", {7}, "07"},
        {"{0:D}", {42}, "42"},
        {"{0:#0}", {3}, "3"},
        {"{0}/{1}", {2, 5}, "2/5"},
        {"РЕКЛАМА ЧЕРЕЗ: {0}", {3}, "РЕКЛАМА ЧЕРЕЗ: 3"},
        {"{1} before {0}", {1, 2}, "2 before 1"},
        {"{0}{0}", {9}, "99"},
        {"{{{0}}}", {5}, "{5}"},
        {"no items", {}, "no items"},
        {"{0:00}", {-5}, "-05"},
        {"[{0,4}] [{0,-4}]", {7}, "[   7] [7   ]"},
        {"{0:D3}", {-9223372036854775807LL - 1}, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template);
        engine::LogCapture log;
        std::string error;
        const std::optional<std::string> text =
            CompositeFormat::TryFormat(c.Template, c.Args, error);
        ASSERT_TRUE(text.has_value()) << error;
        EXPECT_EQ(*text, c.Expected);
        EXPECT_EQ(log.ErrorCount(), 0u);
    }
}

TEST(CompositeFormatTest, MalformedTemplateIsShownLiterallyAndLoggedOnce) {
    // "{0}:{1}" is well formed but refers to a second argument, and the calls below pass just one.
    // The entries with 9999 ask for a precision or width beyond what the formatter accepts.
    const std::vector<const char*> malformed = {
        "{0:00", "{0}:{1}", "time }", "{x}", "{}", "{0:X2}", "{0:D9999}", "{0,abc}", "{0,9999}", "{ 0}", "{-1}",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_EQ(CompositeFormat::Format(text, {1}), text);
        // The argument differs from the first call, so the single log entry must depend on the
        // template and not on the values.
        EXPECT_EQ(CompositeFormat::Format(text, {2}), text);
        EXPECT_EQ(log.ErrorCount(), 1u) << "logged the first time only";
    }
}

TEST(SpeedrunTimerTest, ShowsMinutesSecondsAndMillisecondsWithoutHours) {
    const std::string def = "{0:D2}:{1:D2}:{2:D3}";
    // 3725.25 seconds are 1 hour, 2 minutes and 5.25 seconds. The hour is dropped, not added to
    // the minutes, so "02" is shown and not "62".
    EXPECT_EQ(game::SpeedrunTimer::Format(def, 3725.25f), "02:05:250");
    EXPECT_EQ(game::SpeedrunTimer::Format(def, 187.25f), "03:07:250");
    EXPECT_EQ(game::SpeedrunTimer::Format(def, 0.0f), "00:00:000");
    // Just below a full minute, the milliseconds must not round up and carry into the seconds.
    EXPECT_EQ(game::SpeedrunTimer::Format(def, 59.999f), "00:59:999");
    // A damaged save's time starts the clock from zero.
    EXPECT_EQ(game::SpeedrunTimer::Format(def, -4.0f), "00:00:000");
    EXPECT_EQ(game::SpeedrunTimer::Format(def, std::numeric_limits<float>::infinity()), "00:00:000");
}

// The countdown in the running game, at several frame times (its waits are real-time waits of the
// routine runner, which must not drift with the frame length).
class TimerCountdown : public ::testing::TestWithParam<float> {
protected:
    // Boots a whole game at the frame time under test and hangs the timer below a parent, so that
    // a test can see it detach. Both events go into one list, which also records their order
    // relative to each other.
    void SetUp() override {
        GameHarnessOptions options;
        options.FrameTime = GetParam();
        _game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(_game->Boot());
        ASSERT_TRUE(_game->RunUntilPlaying());
        engine::GameObject* parent = engine::GameObject::Create("TimerParent");
        engine::GameObject* object = engine::GameObject::Create("Timer");
        object->GetTransform().SetParent(&parent->GetTransform());
        _timer = object->AddComponent<game::Timer>();
        // Stamped with unscaled time, as the countdown has to be measured while the time scale is
        // zero.
        _timer->TimeUpdated().Add([this](const std::string& text) {
            _texts.push_back({engine::Time::UnscaledTime() - _startedAt, text});
        });
        _timer->TimeEnded().Add([this] { _texts.push_back({engine::Time::UnscaledTime() - _startedAt, "ended"}); });
    }
    void Run(game::TimeHelper time) {
        // Taken before the timer starts, so that an event raised inside Run is not measured from
        // the previous countdown.
        _startedAt = engine::Time::UnscaledTime();
        _timer->Run(time, "{0:00}:{1:00}");
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& [at, text] : _texts) {
            texts.push_back(text);
        }
        return texts;
    }

    std::unique_ptr<GameHarness> _game;
    // Owned by its game object, so it is valid only while the game in _game is running.
    game::Timer* _timer = nullptr;
    float _startedAt = 0.0f;
    std::vector<std::pair<float, std::string>> _texts;
};

TEST_P(TimerCountdown, FiveSecondsCountDownOncePerRealSecondAndEndAfterFour) {
    engine::Time::SetTimeScale(0.0f);  // the countdown runs on while the game is paused
    Run(game::TimeHelper(0, 5));
    EXPECT_EQ(_timer->GetTransform().Parent(), nullptr) << "the timer becomes a root object";
    EXPECT_TRUE(_texts.empty()) << "nothing at the start";
    _game->RunSeconds(6.0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"00:04", "00:03", "00:02", "00:01", "00:00", "ended"}));
    const float frame = GetParam();
    for (std::size_t i = 0; i < _texts.size(); ++i) {
        // The entries at index 0 to 3 are due at seconds 1 to 4. "00:00" and "ended" at index 4
        // and 5 come together with "00:01", so their due time is held at 4.
        const float second = static_cast<float>(std::min<std::size_t>(i + 1, 4));
        // Events can only fire on a frame, so each may be off by up to one frame, plus a little
        // for float rounding.
        EXPECT_NEAR(_texts[i].first, second, frame + 1e-3f) << _texts[i].second;
    }
    EXPECT_TRUE(_timer->IsTimeEnded());
}

TEST_P(TimerCountdown, RunAgainDropsTheFirstCountdownAndShortOrBadLengthsEndSanely) {
    Run(game::TimeHelper(2, 0));
    _game->RunSeconds(1.5);
    EXPECT_EQ(Texts(), std::vector<std::string>{"01:59"});
    Run(game::TimeHelper(0, 3));
    // Drops the "01:59" of the first countdown. Had that one survived, its next tick would come
    // half a second into the new run and show up in the list.
    _texts.clear();
    _game->RunSeconds(3.5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"00:02", "00:01", "00:00", "ended"}));

    struct Case {
        game::TimeHelper Time;
        std::vector<std::string> Texts;
        bool Logged;
    };
    // Lengths of one second or less show zero twice and end. A negative length does the same but
    // is logged. The huge one is cut down: its first tick reads "5999:59", one second below 6000
    // minutes. Its minutes times 60 would not fit in a 32-bit integer.
    const std::vector<Case> cases = {
        {{0, 1}, {"00:00", "00:00", "ended"}, false},
        {{0, 0}, {"00:00", "00:00", "ended"}, false},
        {{0, -30}, {"00:00", "00:00", "ended"}, true},
        {{2147483647, 59}, {"5999:59"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Texts.front());
        engine::LogCapture log;
        // Cleared before Run this time, so a text reported from within Run would count too.
        _texts.clear();
        Run(c.Time);
        _game->RunSeconds(1.2);
        EXPECT_EQ(Texts(), c.Texts);
        EXPECT_EQ(log.ErrorCount(), c.Logged ? 1u : 0u);
    }
}

// 0.07 does not divide a second: 15 frames make 1.05. Waits that each began afresh on a frame
// would reach 4.2 seconds after four ticks, outside the tolerance of about 0.071, so this value
// exposes drift.
INSTANTIATE_TEST_SUITE_P(FrameTimes, TimerCountdown, ::testing::Values(1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f, 0.07f));

TEST(SpeedrunClock, StandsStillWhilePausedAndCarriesTheRunIntoTheNextLevel) {
    GameHarnessOptions options;
    options.StartLevel = 2;  // the level that shows the clock
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    game::SpeedrunTimer* clock = game.FindComponent<game::SpeedrunTimer>();
    ASSERT_NE(clock, nullptr) << "the level screen has a speed-run clock";
    const float before = clock->CurrentTime();
    engine::Time::SetTimeScale(0.0f);
    // Ten real seconds at time scale zero, which the clock must ignore although frames keep
    // running.
    game.RunSeconds(10.0);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), before) << "no progress while paused";
    engine::Time::SetTimeScale(1.0f);
    game.RunSeconds(30.0);
    const float run = clock->CurrentTime();
    EXPECT_NEAR(run, before + 30.0f, 0.05f);
    EXPECT_EQ(clock->ShownText(), game::SpeedrunTimer::Format("{0:D2}:{1:D2}:{2:D3}", run));

    // Build index 3 is level 2, the level this game started on.
    game.StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{3});  // played again
    ASSERT_TRUE(game.RunUntilPlaying());
    // The old clock ran on while the curtain closed; the new one starts from what it saved.
    const float saved = game::SaveLoadSystem::SpeedrunTime();
    EXPECT_GE(saved, run);
    EXPECT_LT(saved, run + 1.0f);
    // Looked up again because the first pointer belongs to the scene that was just replaced and
    // must not be used any more.
    game::SpeedrunTimer* next = game.FindComponent<game::SpeedrunTimer>();
    ASSERT_NE(next, nullptr);
    EXPECT_GE(next->CurrentTime(), saved);
    // The upper bound allows for the play time since the level opened, but not for the run being
    // added twice.
    EXPECT_LT(next->CurrentTime(), saved + 1.0f);
}

}  // namespace
