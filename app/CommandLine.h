#pragma once
// CommandLine: parses peakrun's arguments into LaunchOptions.

#include <string>

#include "LaunchOptions.h"

namespace app {

struct ParseOutcome {
    bool ShouldExit = false;  // --help, or an error
    int ExitCode = 0;
    LaunchOptions Options;
};

ParseOutcome ParseCommandLine(int argc, char** argv);

// $XDG_DATA_HOME/peakrun, else $HOME/.local/share/peakrun, else ./peakrun-data.
std::string DefaultDataDir();

}  // namespace app
