// The command line refuses every bad value with a message and a non-zero exit, before the game starts.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// What one parse leaves behind: the outcome, and everything written to stderr while it ran, so a
// test can check the message as well as the exit code.
struct Parsed {
    app::ParseOutcome Outcome;
    std::string Errors;
};

// Runs the parser as a process start would, with a program name in front as argv[0]. The list is
// taken by value because it is changed here.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "peakrun");
    // Filled only after the program name is inserted: these pointers point into the strings of
    // args, and a later insertion could move the strings and leave the pointers dangling.
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // Both streams are captured around this call. Errors starts empty because the stderr text can
    // only be collected once the parser has returned; the stdout text is collected and dropped.
    Parsed parsed{app::ParseCommandLine(static_cast<int>(argv.size()), argv.data()), {}};
    ::testing::internal::GetCapturedStdout();
    parsed.Errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

struct BadValue {
    std::vector<std::string> Args;
    std::string Named;  // the message names the option
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing case as a command line instead of raw bytes.
void PrintTo(const BadValue& value, std::ostream* out) {
    for (const std::string& arg : value.Args) {
        *out << arg << ' ';
    }
}

class CommandLineBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(CommandLineBadValue, IsRefusedWithAMessageAndANonZeroExit) {
    const Parsed parsed = Parse(GetParam().Args);
    EXPECT_TRUE(parsed.Outcome.ShouldExit);
    EXPECT_NE(parsed.Outcome.ExitCode, 0);
    EXPECT_NE(parsed.Errors.find(GetParam().Named), std::string::npos) << parsed.Errors;
}

// Many rows sit on a type's edge: 2147483648 is one above the largest 32-bit int, 4294967296 is
// one above the largest seed accepted below. The last two rows are refused as combinations; 900000
// seconds at 0.0001 a frame would be 9,000,000,000 frames.
INSTANTIATE_TEST_SUITE_P(
    Values, CommandLineBadValue,
    ::testing::Values(BadValue{{"--frames", "abc"}, "--frames"}, BadValue{{"--frames", "1e3"}, "--frames"},
                      BadValue{{"--frames", "-5"}, "--frames"}, BadValue{{"--frames", "18446744073709551615"}, "--frames"},
                      BadValue{{"--frames", ""}, "--frames"}, BadValue{{"--frames", " 5"}, "--frames"},
                      BadValue{{"--level", "1.5"}, "--level"}, BadValue{{"--level", "2147483648"}, "--level"},
                      BadValue{{"--level", "2147483647"}, "--level"}, BadValue{{"--level", "-1"}, "--level"},
                      BadValue{{"--frame-time", "nan"}, "--frame-time"}, BadValue{{"--frame-time", "inf"}, "--frame-time"},
                      BadValue{{"--frame-time", "0"}, "--frame-time"}, BadValue{{"--frame-time", "2"}, "--frame-time"},
                      BadValue{{"--seconds", "nan"}, "--seconds"}, BadValue{{"--seconds", "-1"}, "--seconds"},
                      BadValue{{"--seconds", "1e300"}, "--seconds"}, BadValue{{"--seed", "-1"}, "--seed"},
                      BadValue{{"--seed", "4294967296"}, "--seed"}, BadValue{{"--size", "99999999999x720"}, "--size"},
                      BadValue{{"--size", "640x"}, "--size"}, BadValue{{"--platform", "toaster"}, "--platform"},
                      BadValue{{"--lang", "de"}, "--lang"}, BadValue{{"--store", "toaster"}, "--store"}, BadValue{{"--frames", "5", "--seconds", "1"}, "--frames"},
                      BadValue{{"--seconds", "900000", "--frame-time", "0.0001"}, "frames"}));

// Covers conversions at the top of the range too: 4294967295 is the largest 32-bit unsigned value
// and must arrive unclipped.
TEST(CommandLine, GoodValuesArriveConverted) {
    const Parsed parsed = Parse({"--headless", "--frames", "120", "--frame-time", "0.02", "--level", "3",
                                 "--seed", "4294967295", "--size", "800x600", "--platform", "desktop", "--lang", "tr"});
    ASSERT_FALSE(parsed.Outcome.ShouldExit) << parsed.Errors;
    const app::LaunchOptions& o = parsed.Outcome.Options;
    EXPECT_EQ(o.Frames, 120u);
    EXPECT_FLOAT_EQ(o.FrameTime, 0.02f);
    EXPECT_EQ(o.Level, 3);
    EXPECT_EQ(o.Seed, 4294967295u);
    EXPECT_EQ(o.Width, 800);
    EXPECT_EQ(o.Height, 600);
    EXPECT_EQ(o.Platform, app::PlatformChoice::Desktop);
    EXPECT_TRUE(o.PlatformGiven);
    EXPECT_EQ(o.Language, "tr");
    EXPECT_EQ(o.Display, app::DisplayMode::Headless);

    // An exponent is fine for seconds, 2.5e1 being 25, while the table above refuses 1e3 as a
    // frame count.
    const Parsed seconds = Parse({"--seconds", "2.5e1"});
    // Has to stop the test on failure, because Seconds is dereferenced next and may hold nothing
    // after a refused command line.
    ASSERT_FALSE(seconds.Outcome.ShouldExit) << seconds.Errors;
    EXPECT_DOUBLE_EQ(*seconds.Outcome.Options.Seconds, 25.0);
    // Without --platform the choice is made from the pointers present, and a replay may take its own.
    EXPECT_EQ(seconds.Outcome.Options.Platform, app::PlatformChoice::Auto);
    EXPECT_FALSE(seconds.Outcome.Options.PlatformGiven);
    EXPECT_TRUE(seconds.Outcome.Options.Language.empty());
}

}  // namespace
