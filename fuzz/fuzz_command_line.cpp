// peakrun's command line: the input is split into arguments at each NUL byte.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzSupport.h"

namespace {

// CLI11 prints help to stdout and errors to stderr; stderr is libFuzzer's too, so it is silenced only
// around each parse.
int g_devNull = -1;
int g_stderr = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    std::freopen("/dev/null", "w", stdout);
    g_devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    g_stderr = dup(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"peakrun"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::fflush(stderr);
    dup2(g_devNull, 2);
    const app::ParseOutcome outcome = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    std::fflush(stderr);
    dup2(g_stderr, 2);
    if (!outcome.ShouldExit) {
        const app::LaunchOptions& o = outcome.Options;
        if ((o.Frames && *o.Frames > app::kMaxFrames) || !(o.FrameTime >= app::kMinFrameTime) ||
            !(o.FrameTime <= app::kMaxFrameTime) || (o.Seconds && !(*o.Seconds <= app::kMaxSeconds)) ||
            (o.Level && (*o.Level < 0 || *o.Level > app::kMaxLevel))) {
            fuzz::Fail("a value outside its bounds was accepted");
        }
    }
    return 0;
}
