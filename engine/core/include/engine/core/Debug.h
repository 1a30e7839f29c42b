#pragma once
// The game's log: one line per call, to stderr, to the log file in the data directory (once one is
// set) and to any capture that a test holds open. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Vector3;

struct LogLine {
    bool IsError = false;
    std::string Text;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    // Opens (appending) the log file; an unwritable path is reported once and logging goes on
    // without a file.
    static void SetLogFile(const std::string& path);
    // Turns the stderr echo on or off (on by default; tests turn it off under a capture).
    static void SetEcho(bool echo);

    // The last `count` lines logged in this run, oldest first (at most 256 are kept).
    static std::vector<LogLine> Tail(std::size_t count);

    // A point as log lines show it: "(x, y, z)" with two decimals.
    static std::string Describe(const Vector3& point);

private:
    friend struct DebugSink;
};

// Collects every line logged while it lives; nested captures each see all lines.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // True when a line (of either channel) contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const;
    std::size_t ErrorCount() const;
    void Clear() { _lines.clear(); }

private:
    friend struct DebugSink;
    std::vector<LogLine> _lines;
    bool _previousEcho;
};

}  // namespace engine
