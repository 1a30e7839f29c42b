#pragma once
// CommandLine: parses peakrun's arguments into LaunchOptions.

#include <cstdint>
#include <string>

#include "LaunchOptions.h"

namespace app {

struct ParseOutcome {
    bool ShouldExit = false;  // --help, or an error
    int ExitCode = 0;
    LaunchOptions Options;
};

// Bounds of the values the command line takes; anything outside them is refused with a message, so no
// value can make a run hang or overflow further on.
inline constexpr std::uint64_t kMaxFrames = 100'000'000;  // about 19 days of play at 60 frames a second
inline constexpr double kMaxSeconds = 1'000'000.0;
inline constexpr float kMinFrameTime = 0.0001f;
inline constexpr float kMaxFrameTime = 1.0f;
inline constexpr int kMaxLevel = 9999;
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 16384;

// Never throws: --help, and every bad option or value, come back as ShouldExit with the exit code
// (0 for --help, non-zero otherwise) after the message has been printed.
ParseOutcome ParseCommandLine(int argc, const char* const* argv);
ParseOutcome ParseCommandLine(int argc, char** argv);

// $XDG_DATA_HOME/peakrun, else $HOME/.local/share/peakrun, else ./peakrun-data.
std::string DefaultDataDir();

}  // namespace app
