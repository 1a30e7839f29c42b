// peakrun-level: level authoring from the command line.
//
//   peakrun-level collect [--assets DIR] <scene file> <description file>
//   peakrun-level generate [--assets DIR] <layout file>...
//   peakrun-level check [--assets DIR] <scene file>...
//
// generate: writes each layout's level (LevelLayout.h) into the assets: Scenes/<Name>.json,
// Resources/Static Data/Levels/<Name>.json and its timelines under Resources/Timelines, and the
// route beside the layout (<Name>.route.json). Files are replaced through temporary files.
// check: reports each scene's faults (LevelChecker.h), one line each; exit 1 when any has one.
//
// collect: // Loads the level scene headless, reads its hero start marker (InitialPoint) and bot finish marker
// (FinishBotPosition) and writes them into the level description (a LevelStaticData JSON file):
// InitialHeroPosition from the marker's world position and Euler angles, FinishBotPosition from the
// finish marker's world position, and SavePoints emptied. Every other field of the description keeps its
// value and its place; the file is written one field per line, each value compact. Values are rounded to
// 1/10000 so that a marker at 45 degrees reads 45, not 44.99999. The file is replaced through a temporary
// file, so a failed run never leaves it half-written.
//
// Exit codes: 0 written, 1 the scene or the description is unusable (one line on stderr says why),
// 2 bad command line.

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "LevelChecker.h"
#include "LevelLayout.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Whole numbers are written as integers (45, not 45.0), the way designers write them.
Json Rounded(float value) {
    const double rounded = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e9) {
        return Json(static_cast<long long>(rounded));  // also turns -0 into 0
    }
    return Json(rounded);
}

Json ToJson(engine::Vector3 v) {
    return Json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)});
}

bool Fail(const std::string& message) {
    std::cerr << "peakrun-level: " << message << '\n';
    return false;
}

bool ReadDescription(const fs::path& file, Json& description) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Fail("cannot read the description " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    description = Json::parse(text.str(), nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        return Fail(file.string() + ": not a JSON object");
    }
    if (!description.contains("type") || description["type"] != "LevelStaticData") {
        return Fail(file.string() + ": \"type\" must be \"LevelStaticData\"");
    }
    return true;
}

bool WriteText(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return Fail("cannot write " + temporary.string());
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Fail("cannot replace " + file.string() + ": " + ec.message());
    }
    return true;
}

// The scene's path as the engine names scenes: relative to the assets root (it may climb out of it).
bool SceneRelativeToAssets(const fs::path& scene, const fs::path& assetsRoot, std::string& relative) {
    std::error_code ec;
    if (!fs::is_regular_file(scene, ec)) {
        return Fail("no scene file " + scene.string());
    }
    const fs::path sceneFull = fs::weakly_canonical(scene, ec);
    const fs::path rootFull = ec ? fs::path() : fs::weakly_canonical(assetsRoot, ec);
    if (ec) {
        return Fail("cannot resolve " + scene.string() + " against the assets folder " + assetsRoot.string());
    }
    relative = sceneFull.lexically_relative(rootFull).generic_string();
    return !relative.empty() || Fail("cannot name " + scene.string() + " from the assets folder");
}

bool Collect(const fs::path& sceneFile, const fs::path& descriptionFile, const std::string& assetsRoot) {
    Json description;
    if (!ReadDescription(descriptionFile, description)) {
        return false;
    }
    std::string sceneRelative;
    if (!SceneRelativeToAssets(sceneFile, assetsRoot, sceneRelative)) {
        return false;
    }

    engine::PlayerPrefs::OpenInMemory();  // scene components may read preferences when they wake
    engine::RuntimeOptions options;
    options.AssetsRoot = assetsRoot;
    options.BuildScenes = {sceneRelative};
    if (!engine::Runtime::Boot(options)) {
        engine::Runtime::Shutdown();
        return Fail("the scene " + sceneFile.string() + " did not load (see the lines above)");
    }
    game::LevelStaticData collected;
    std::string error;
    const bool found = collected.CollectData(&error);
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
    if (!found) {
        return Fail(sceneFile.string() + ": " + error);
    }

    description["InitialHeroPosition"] = Json{{"Position", ToJson(collected.InitialHeroPosition.Position)},
                                              {"Rotation", ToJson(collected.InitialHeroPosition.Rotation)}};
    description["FinishBotPosition"] = ToJson(collected.FinishBotPosition);
    description["SavePoints"] = Json::array();
    if (!WriteText(descriptionFile, tools::LevelLayout::DescriptionText(description))) {
        return false;
    }
    std::cout << descriptionFile.string() << ": InitialHeroPosition "
              << description["InitialHeroPosition"].dump() << ", FinishBotPosition "
              << description["FinishBotPosition"].dump() << ", SavePoints emptied\n";
    return true;
}

bool Generate(const fs::path& layoutFile, const fs::path& assetsRoot) {
    std::ifstream in(layoutFile, std::ios::binary);
    if (!in) {
        return Fail("cannot read the layout " + layoutFile.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    const Json layout = Json::parse(text.str(), nullptr, false);
    if (layout.is_discarded()) {
        return Fail(layoutFile.string() + ": not valid JSON");
    }
    tools::GeneratedLevel level;
    std::string error;
    if (!tools::LevelLayout::Generate(layout, level, error)) {
        return Fail(layoutFile.string() + ": " + error);
    }
    std::error_code ec;
    fs::create_directories(assetsRoot / "Resources" / "Timelines", ec);
    const fs::path scene = assetsRoot / "Scenes" / (level.Name + ".json");
    const fs::path description = assetsRoot / "Resources" / "Static Data" / "Levels" / (level.Name + ".json");
    const fs::path route = layoutFile.parent_path() / (level.Name + ".route.json");
    if (!WriteText(scene, tools::LevelLayout::SceneText(level.Scene)) ||
        !WriteText(description, tools::LevelLayout::DescriptionText(level.Description)) ||
        !WriteText(route, level.Route.dump(1) + "\n")) {
        return false;
    }
    for (const auto& [path, timeline] : level.Timelines) {
        if (!WriteText(assetsRoot / "Resources" / (path + ".json"), timeline.dump(1) + "\n")) {
            return false;
        }
    }
    std::cout << layoutFile.string() << ": wrote " << scene.string() << ", " << description.string() << ", "
              << route.string() << " and " << level.Timelines.size() << " timeline(s)\n";
    return true;
}

bool Check(const fs::path& sceneFile, const std::string& assetsRoot) {
    std::vector<tools::LevelFault> faults;
    std::string error;
    if (!tools::LevelChecker::Check(sceneFile.string(), assetsRoot, faults, error)) {
        return Fail(sceneFile.string() + ": " + error);
    }
    for (const tools::LevelFault& fault : faults) {
        std::cout << sceneFile.string() << ": " << (fault.Object.empty() ? "" : "\"" + fault.Object + "\": ")
                  << fault.Message << '\n';
    }
    if (faults.empty()) {
        std::cout << sceneFile.string() << ": no faults\n";
    }
    return faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Peak Run level authoring.", "peakrun-level"};
    cli.require_subcommand(1);
    std::string assets;
    std::string scene;
    std::string description;
    CLI::App* collect = cli.add_subcommand(
        "collect", "Write a level scene's hero start and bot finish markers into its level description");
    collect->add_option("--assets", assets, "Content folder (default: the assets beside the game)");
    collect->add_option("scene", scene, "The level's scene file")->required();
    collect->add_option("description", description, "The level's description (LevelStaticData JSON)")
        ->required();
    std::vector<std::string> layouts;
    CLI::App* generate = cli.add_subcommand("generate", "Generate level scenes, descriptions and routes from layouts");
    generate->add_option("--assets", assets, "Content folder (default: the assets beside the game)");
    generate->add_option("layouts", layouts, "Layout files")->required();
    std::vector<std::string> scenes;
    CLI::App* check = cli.add_subcommand("check", "Report a level scene's faults without playing it");
    check->add_option("--assets", assets, "Content folder (default: the assets beside the game)");
    check->add_option("scenes", scenes, "Level scene files")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (assets.empty()) {
        assets = engine::Assets::FindDefaultRoot(argv[0]);
    }
    if (*generate) {
        bool ok = true;
        for (const std::string& layout : layouts) {
            ok = Generate(layout, assets) && ok;
        }
        return ok ? 0 : 1;
    }
    if (*check) {
        bool ok = true;
        for (const std::string& sceneFile : scenes) {
            ok = Check(sceneFile, assets) && ok;
        }
        return ok ? 0 : 1;
    }
    return Collect(scene, description, assets) ? 0 : 1;
}
