/*
 * Gathers the scene, the clock values, the registered sections and the last log lines into one
 * JSON text, and can write it to a file. Sections are callbacks kept in a shared map and run anew
 * for each report.
 */
#include "engine/core/StateReport.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::map<std::string, StateReport::Section>& Sections() {
    static std::map<std::string, StateReport::Section> sections;
    return sections;
}

}  // namespace

void StateReport::AddSection(const std::string& name, Section section) { Sections()[name] = std::move(section); }
void StateReport::RemoveSection(const std::string& name) { Sections().erase(name); }
void StateReport::Clear() { Sections().clear(); }

std::string StateReport::Build(std::size_t logLines) {
    nlohmann::ordered_json report;
    Scene& active = SceneManager::ActiveScene();
    report["scene"] = {{"buildIndex", active.BuildIndex()}, {"name", active.Name()}};
    report["frameCount"] = Time::FrameCount();
    report["time"] = Time::GetTime();
    report["unscaledTime"] = Time::UnscaledTime();
    report["timeScale"] = Time::TimeScale();
    // The map yields sections in name order. A section named like an earlier key, such as "time",
    // replaces that value, and one named "log" is itself replaced below.
    for (const auto& [name, section] : Sections()) {
        std::string text = section();
        auto value = nlohmann::ordered_json::parse(text, nullptr, false);
        report[name] = value.is_discarded() ? nlohmann::ordered_json("error: section produced invalid JSON") : value;
    }
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const LogLine& line : Debug::Tail(logLines)) {
        lines.push_back((line.IsError ? "error: " : "") + line.Text);
    }
    report["log"] = lines;
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
    // throw.
    return report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool StateReport::WriteTo(const std::string& path) {
    // Built before the file is opened, since opening truncates what was there.
    const std::string text = Build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text << '\n')) {
        Debug::LogError("cannot write the state report to " + path);
        return false;
    }
    return true;
}

}  // namespace engine
