/*
 * Assembles the throw-away assets folder from symbolic links plus a few generated JSON files. The
 * constructor does all the work: it creates the real directories first, links the repository's
 * entries around them, then adds one scene link and one description per level while it grows the
 * build list, which it writes last. Anything replaced must be left out of the linking, because
 * creating a link over an existing name throws. The destructor deletes the tree.
 */
#include "CourseTestBuild.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>

namespace peakrun::testing {
namespace {

namespace fs = std::filesystem;

// PEAKRUN_SOURCE_DIR is a macro supplied by the build.
const fs::path& RepositoryAssets() {
    static const fs::path path = fs::path(PEAKRUN_SOURCE_DIR) / "assets";
    return path;
}

// Links every entry of `from` into `to`, except those named in `skip`.
void LinkEntries(const fs::path& from, const fs::path& to, const std::vector<std::string>& skip) {
    // Goes one level deep: a subdirectory becomes a single link to the whole directory. Writing
    // beneath such a link would change the repository's own files.
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) {
            continue;
        }
        if (entry.is_directory()) {
            fs::create_directory_symlink(entry.path(), to / name);
        } else {
            fs::create_symlink(entry.path(), to / name);
        }
    }
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Gives six decimals, so 2 becomes "2.000000", which is a valid JSON number.
std::string Number(float value) {
    return std::to_string(value);
}

}  // namespace

CourseTestBuild::CourseTestBuild(const std::vector<CourseTestLevel>& levels) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running in parallel, and the counter separates
    // several builds inside one process.
    _root = fs::temp_directory_path() /
            ("peakrun-course-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run may carry this name, and its
    // links would make the calls below throw.
    fs::remove_all(_root);
    fs::create_directories(_root / "Resources" / "Static Data" / "Levels");
    fs::create_directories(_root / "Scenes");

    LinkEntries(RepositoryAssets(), _root, {"BuildSettings.json", "Scenes", "Resources"});
    // Static Data stays a real directory, so the generated level files land in the temporary tree.
    LinkEntries(RepositoryAssets() / "Resources", _root / "Resources", {"Static Data"});
    // Test-only resources (timelines of the test levels) beside the repository's.
    const fs::path testResources = fs::path(PEAKRUN_SOURCE_DIR) / "tests/game/assets/Course/Resources";
    if (fs::is_directory(testResources)) {
        LinkEntries(testResources, _root / "Resources", {});
    }
    fs::create_symlink(RepositoryAssets() / "Scenes" / "Startup.json", _root / "Scenes" / "Startup.json");
    fs::create_symlink(RepositoryAssets() / "Scenes" / "Lobby.json", _root / "Scenes" / "Lobby.json");

    std::string build = "{\"scenes\": [\"Scenes/Startup.json\", \"Scenes/Lobby.json\"";
    const fs::path testScenes = fs::path(PEAKRUN_SOURCE_DIR) / "tests/game/assets/Course/Scenes";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // For i = 0 this gives level 1, Level1.json and build index 2, after the two scenes
        // already in the list.
        const int level = static_cast<int>(i) + 1;
        const std::string scene = "Level" + std::to_string(level) + ".json";
        fs::create_symlink(testScenes / levels[i].SceneFile, _root / "Scenes" / scene);
        build += ", \"Scenes/" + scene + "\"";
        const engine::Vector3 start = levels[i].Start;
        // Stays empty without a bot finish, so the key is missing from the description instead of
        // being null.
        std::string botFinish;
        if (const auto& finish = levels[i].BotFinish) {
            botFinish = ", \"FinishBotPosition\": [" + Number(finish->x) + ", " + Number(finish->y) + ", " +
                        Number(finish->z) + "]";
        }
        Write(_root / "Resources" / "Static Data" / "Levels" / scene,
              "{\"type\": \"LevelStaticData\", \"LevelNumber\": " + std::to_string(level) +
                  ", \"Name\": \"Test " + std::to_string(level) +
                  "\", \"SpawnBots\": false, \"UseTimer\": false, \"InitialHeroPosition\": {\"Position\": [" +
                  Number(start.x) + ", " + Number(start.y) + ", " + Number(start.z) + "], \"Rotation\": [0, 0, 0]}" +
                  botFinish + "}\n");
    }
    Write(_root / "BuildSettings.json", build + "]}\n");
}

CourseTestBuild::~CourseTestBuild() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    // remove_all deletes links without following them, so the repository files remain.
    std::error_code ignored;
    fs::remove_all(_root, ignored);
}

}  // namespace peakrun::testing
