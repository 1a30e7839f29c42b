/*
 * Sends each log message to stderr, an optional file, the live captures and a bounded in-memory
 * tail. Log and LogError both funnel into Write, which works on one shared LogState; SetLogFile,
 * SetEcho and the captures change that same state, so they take effect from the next message on.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "engine/core/Vector3.h"

namespace engine {

// Lets the file-local Write append to a capture's _lines without a public method for it on
// LogCapture.
struct DebugSink {
    static void Deliver(LogCapture& capture, const LogLine& line) { capture._lines.push_back(line); }
};

namespace {

struct LogState {
    std::FILE* File = nullptr;
    bool Echo = true;
    std::deque<LogLine> Tail;
    std::vector<LogCapture*> Captures;
};

// The state is built on the first call, so logging from another file's static initialiser finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

constexpr std::size_t kTailLines = 256;

void Write(bool isError, std::string_view message) {
    LogState& state = State();
    LogLine line{isError, std::string(message)};
    if (state.Echo) {
        // A string_view need not end in a null character, so the length is passed to %.*s
        // explicitly.
        std::fprintf(stderr, "%s%.*s\n", isError ? "error: " : "", static_cast<int>(message.size()),
                     message.data());
    }
    if (state.File != nullptr) {
        std::fprintf(state.File, "%s%.*s\n", isError ? "error: " : "", static_cast<int>(message.size()),
                     message.data());
        // Flushed per line, so that lines already written survive a crash of the process.
        std::fflush(state.File);
    }
    for (LogCapture* capture : state.Captures) {
        DebugSink::Deliver(*capture, line);
    }
    // The line is moved only here, after the captures have taken their copies.
    state.Tail.push_back(std::move(line));
    if (state.Tail.size() > kTailLines) {
        state.Tail.pop_front();
    }
}

}  // namespace

void Debug::Log(std::string_view message) { Write(false, message); }
void Debug::LogError(std::string_view message) { Write(true, message); }

// Closes the current file first, so an empty path simply ends file logging. If the new file can't
// be opened, File is null by the time LogError runs, and the message skips the file branch.
void Debug::SetLogFile(const std::string& path) {
    LogState& state = State();
    if (state.File != nullptr) {
        std::fclose(state.File);
        state.File = nullptr;
    }
    if (path.empty()) {
        return;
    }
    state.File = std::fopen(path.c_str(), "a");
    if (state.File == nullptr) {
        LogError("cannot open the log file " + path + "; logging to stderr only");
    }
}

void Debug::SetEcho(bool echo) { State().Echo = echo; }

std::vector<LogLine> Debug::Tail(std::size_t count) {
    const auto& tail = State().Tail;
    // Clamped so that the iterator below can't pass the beginning: asking for 500 lines when 256
    // are held returns those 256.
    count = std::min(count, tail.size());
    return {tail.end() - static_cast<std::ptrdiff_t>(count), tail.end()};
}

std::string Debug::Describe(const Vector3& point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point.x, point.y, point.z);
    return text;
}

// The old echo setting is saved before the body replaces it and comes back in the destructor, so
// nested captures must end in reverse order of creation. Write uses the stored pointer until the
// destructor removes it.
LogCapture::LogCapture(bool echo) : _previousEcho(State().Echo) {
    State().Captures.push_back(this);
    State().Echo = echo;
}

LogCapture::~LogCapture() {
    auto& captures = State().Captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
    State().Echo = _previousEcho;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& l) { return l.Text.find(fragment) != std::string::npos; });
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.IsError && l.Text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::ErrorCount() const {
    return static_cast<std::size_t>(
        std::count_if(_lines.begin(), _lines.end(), [](const LogLine& l) { return l.IsError; }));
}

}  // namespace engine
