#pragma once
// StateReport: the run's state as one JSON document (`peakrun --state-out FILE`). The engine
// writes its own sections (scene, time, log tail); game subsystems add theirs by name, each
// producing a JSON value as text. A section that fails to produce valid JSON is reported as an
// error string in its place, never dropped silently.

#include <functional>
#include <string>

namespace engine {

class StateReport {
public:
    using Section = std::function<std::string()>;  // returns JSON text

    // Replaces any earlier section of that name.
    static void AddSection(const std::string& name, Section section);
    static void RemoveSection(const std::string& name);
    static void Clear();

    // The whole report, pretty-printed.
    static std::string Build(std::size_t logLines = 20);
    // Writes Build() to `path`; false (logged) when the file cannot be written.
    static bool WriteTo(const std::string& path);
};

}  // namespace engine
