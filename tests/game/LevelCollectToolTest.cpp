// peakrun-level collect: the built tool, run as a designer runs it, on a scene with markers and on
// broken input. The description it writes must load as a level description again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StaticData/LevelStaticData.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "CourseTestBuild.h"
#include "game/support/GameHarness.h"
#include "support/FileText.h"

// POSIX leaves this declaration to the program. RunTool passes it on so the tool runs with the
// test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

using peakrun::testing::ReadWholeFile;

// Gives a test its own temporary asset tree holding a fresh copy of the fixture's description,
// which collect rewrites in place, and runs the tool as a separate process. The folder name varies
// with the process id alone, so test processes can run side by side, while tests within one
// process depend on TearDown clearing the folder for the next.
class LevelCollectToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("peakrun-collect-" + std::to_string(::getpid()));
        fs::create_directories(_dir / "Resources" / "Static Data" / "Levels");
        _description = _dir / "Resources" / "Static Data" / "Levels" / "Level7.json";
        fs::copy_file(Fixture() / "Level.json", _description);
    }
    void TearDown() override { fs::remove_all(_dir); }

    static fs::path Fixture() { return peakrun::testing::GameTestAssets("Collect"); }

    // Runs the tool without a shell; returns its exit code, its stderr in `errors` (and its stdout in
    // `output` when given).
    int RunTool(const std::vector<std::string>& arguments, std::string& errors, std::string* output = nullptr) {
        // Files take the tool's output instead of pipes: a full pipe would block the tool until
        // someone read it, while here the test can simply wait for the exit. They are emptied at
        // the start of a run, so nothing from an earlier call is left in them.
        const fs::path errorFile = _dir / "stderr.txt";
        const fs::path outputFile = _dir / "stdout.txt";
        std::vector<std::string> all = {PEAKRUN_LEVEL_TOOL};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // posix_spawn wants a null-terminated array of char pointers. These point into the strings
        // of `all`, which therefore must not change or go away before the call.
        std::vector<char*> argv;
        for (std::string& argument : all) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // argv[0] is used as a path, with no search through PATH. Failure comes back as the return
        // value, not through errno.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot run " << argv[0];
            return -1;
        }
        int status = 0;
        // Waits for the tool to end, so both files are complete when read, and collects its status
        // so no zombie remains.
        waitpid(pid, &status, 0);
        errors = ReadWholeFile(errorFile);
        if (output != nullptr) {
            *output = ReadWholeFile(outputFile);
        }
        // A tool killed by a signal has no exit code and yields -1, which no real exit code (0 to
        // 255) can equal; a crash is thus not taken for the expected 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path _dir;
    fs::path _description;
};

TEST_F(LevelCollectToolTest, CollectWritesTheMarkersWorldPlacesEmptiesSavePointsAndKeepsTheOtherFields) {
    std::string errors;
    ASSERT_EQ(RunTool({"collect", "--assets", Fixture().string(), (Fixture() / "Scenes/Course.json").string(),
                       _description.string()},
                      errors),
              0)
        << errors;

    // Loaded back the way the game loads descriptions.
    engine::RuntimeOptions options;
    options.AssetsRoot = _dir.string();
    options.BuildScenes = {"Scenes/Unused.json"};
    options.LoadFirstScene = false;
    ASSERT_TRUE(engine::Runtime::Boot(options));
    std::string error;
    auto level = engine::Resources::Load<game::LevelStaticData>("Static Data/Levels/Level7", &error);
    ASSERT_NE(level, nullptr) << error;
    // The marker sits at (2, 0.5, -3) under a parent at (10, 0, 0).
    EXPECT_EQ(level->InitialHeroPosition.Position, engine::Vector3(12, 0.5f, -3));
    EXPECT_EQ(level->InitialHeroPosition.Rotation, engine::Vector3(0, 45, 0))
        << "rounded to a designer's value";
    EXPECT_EQ(level->FinishBotPosition, engine::Vector3(0, 1, 80));
    EXPECT_TRUE(level->SavePoints.empty());
    EXPECT_EQ(level->LevelNumber, 7);
    EXPECT_EQ(level->Name, "Cliffs");
    EXPECT_TRUE(level->UseTimer);
    EXPECT_EQ(level->GemsCost, 30);
    EXPECT_EQ(level->SavePointsCount, 1) << "only the save-point list is emptied";
    engine::Runtime::Shutdown();

    // Fields keep their places, one a line.
    const std::string text = ReadWholeFile(_description);
    // Compares offsets in the text, so the order of the fields is checked and not only their
    // values. The closing quote keeps "SavePoints" from matching the start of "SavePointsCount".
    EXPECT_LT(text.find("\"LevelNumber\""), text.find("\"Name\""));
    EXPECT_LT(text.find("\"SavePoints\""), text.find("\"SavePointsCount\""));
    EXPECT_NE(text.find("\"InitialHeroPosition\": {\"Position\":[12,0.5,-3],\"Rotation\":[0,45,0]}"),
              std::string::npos)
        << text;
}

TEST_F(LevelCollectToolTest, RunningCollectTwiceChangesNothingMore) {
    std::string errors;
    const std::vector<std::string> arguments = {"collect", "--assets", Fixture().string(),
                                                (Fixture() / "Scenes/Course.json").string(),
                                                _description.string()};
    ASSERT_EQ(RunTool(arguments, errors), 0) << errors;
    const std::string once = ReadWholeFile(_description);
    // The second run reads what the first one wrote. Equal text means the rounding and number
    // format are stable as well as the values.
    ASSERT_EQ(RunTool(arguments, errors), 0) << errors;
    EXPECT_EQ(ReadWholeFile(_description), once);
}

// One faulty input for collect. Either the scene or the description is at fault, and Error is a
// part of the message expected on stderr.
struct BadCollect {
    const char* Name;
    const char* Scene;        // below the fixture folder
    const char* Description;  // text written to the description file; null keeps the good one
    const char* Error;
};

class LevelCollectToolFailure : public LevelCollectToolTest,
                                public ::testing::WithParamInterface<BadCollect> {};

TEST_P(LevelCollectToolFailure, BadInputFailsWithOneLineAndLeavesTheDescriptionAlone) {
    const BadCollect& bad = GetParam();
    // Replaces the good copy from SetUp. The unnamed stream is closed at the end of the statement,
    // so the text is written out before the tool starts.
    if (bad.Description != nullptr) {
        std::ofstream(_description, std::ios::binary | std::ios::trunc) << bad.Description;
    }
    // Taken after the replacement, so a bad description must also survive byte for byte.
    const std::string before = ReadWholeFile(_description);
    std::string errors;
    EXPECT_EQ(RunTool({"collect", "--assets", Fixture().string(), (Fixture() / bad.Scene).string(),
                       _description.string()},
                      errors),
              1);
    EXPECT_NE(errors.find(bad.Error), std::string::npos) << errors;
    EXPECT_EQ(ReadWholeFile(_description), before);
    EXPECT_FALSE(fs::exists(_description.string() + ".tmp"));
}

// The lambda turns Name into the test's name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCollectToolFailure,
    ::testing::Values(BadCollect{"NoStartMarker", "Scenes/NoStart.json", nullptr, "has no InitialPoint"},
                      BadCollect{"NoSuchScene", "Scenes/Nowhere.json", nullptr, "no scene file"},
                      BadCollect{"NotADescription", "Scenes/Course.json", R"({"type": "AllNPCInformation"})",
                                 "\"type\" must be \"LevelStaticData\""},
                      BadCollect{"MalformedDescription", "Scenes/Course.json",
                                 "{\"type\": ", "not a JSON object"}),
    [](const ::testing::TestParamInfo<BadCollect>& param) { return std::string(param.param.Name); });

}  // namespace

namespace {

using LevelCheckToolTest = LevelCollectToolTest;

// Takes the levels from the build settings, so a level is covered as soon as it is listed there.
// The suite name is an alias of the collect fixture, which supplies RunTool and the temporary
// folder.
TEST_F(LevelCheckToolTest, EveryShippedLevelPassesTheCheck) {
    const fs::path assets = fs::path(PEAKRUN_SOURCE_DIR) / "assets";
    std::istringstream build(ReadWholeFile(assets / "BuildSettings.json"));
    std::string line;
    int levels = 0;
    while (std::getline(build, line)) {
        const auto open = line.find("\"Scenes/Level");
        if (open == std::string::npos) {
            continue;
        }
        // Cuts the path out from between its quotes. With the first quote at 2 and the next at 21,
        // as for Scenes/Level1.json indented by two spaces, 21 - 2 - 1 = 18 characters are taken
        // from position 3.
        const std::string scene = line.substr(open + 1, line.find('"', open + 1) - open - 1);
        std::string errors;
        std::string output;
        EXPECT_EQ(RunTool({"check", "--assets", assets.string(), (assets / scene).string()}, errors, &output), 0)
            << scene << ":\n" << output << errors;
        ++levels;
    }
    // If the layout of the settings changed and no line matched, the loop would pass without
    // checking anything; this catches that.
    EXPECT_GE(levels, 2);
}

TEST_F(LevelCheckToolTest, FindsEachKindOfFaultInABrokenLevel) {
    // Broken: described with its start in the air and no save points. Unreachable: its bots' finish
    // lies on an island beyond the one a link leads to. DeadEnd: the finish is reached, but a side
    // route sends bots down into a pit that no link leads out of.
    peakrun::testing::CourseTestBuild build({{"Broken.json", {0.0f, 5.0f, 2.0f}},
                                             {"Unreachable.json", {0.0f, 0.0f, 2.0f}, engine::Vector3(0.0f, 0.0f, 50.0f)},
                                             {"DeadEnd.json", {0.0f, 0.0f, 2.0f}, engine::Vector3(0.0f, 0.0f, 32.0f)}});
    std::string errors;
    std::string output;
    // Level1 to Level3 are the build's scenes in the order given above. The findings of check are
    // looked for on stdout, while the errors of collect and generate are looked for on stderr.
    EXPECT_EQ(RunTool({"check", "--assets", build.Root(), build.Root() + "/Scenes/Level1.json"}, errors, &output), 1)
        << output << errors;
    const char* expected[] = {
        "the hero start (0, 5, 2) is not on ground",
        "\"FloatingSave\": the save point at (0, 9, 50) is not on ground",
        "the scene has 4 save points, the description counts 0 and lists 0",
        "\"NearSave\": save point 2 comes before the one ahead of it in the course",
        "\"SolidHazard\": a trigger piece without a trigger volume",
        "\"LooseFerry\": a moving platform needs a Rigidbody and a solid collider",
        "\"FarSave\": the save point _id \"shared-id\" is also used by \"StartSave\"",
        "the level has no finish line",
        "the level has no bots' finish marker",
        "the hero start (0, 5, 2) is not on the navigation mesh",
    };
    for (const char* fault : expected) {
        EXPECT_NE(output.find(fault), std::string::npos) << "missing: " << fault << "\nin:\n" << output;
    }

    EXPECT_EQ(RunTool({"check", "--assets", build.Root(), build.Root() + "/Scenes/Level2.json"}, errors, &output), 1)
        << output << errors;
    // The searched text stops at 35, which leaves the decimals of the farthest point open. The
    // finish is at z 50, so the mesh ends about 15 short of it.
    EXPECT_NE(output.find("the bots' finish (0, 0, 50) cannot be reached from the hero start (0, 0, 2) on the "
                          "navigation mesh; the mesh leads no farther than (0, 0.1, 35"),
              std::string::npos)
        << output << "(the link to the near island is taken, nothing leads on)";

    EXPECT_EQ(RunTool({"check", "--assets", build.Root(), build.Root() + "/Scenes/Level3.json"}, errors, &output), 1)
        << output << errors;
    EXPECT_NE(output.find("\"DeadEndJumpDown\": the bots' finish cannot be reached from the side route's point "
                          "(8, -2, 10)"),
              std::string::npos)
        << output;
    // An unreachable finish is reported with this phrase, as for Level2, so its absence shows that
    // only the side route is blamed.
    EXPECT_EQ(output.find("from the hero start"), std::string::npos) << output << "(the finish itself is reachable)";
}

TEST_F(LevelCheckToolTest, GenerateWritesTheSameLevelTwiceAndRefusesBadLayoutsNamingThePiece) {
    const fs::path assets = _dir / "assets";
    fs::create_directories(assets / "Scenes");
    fs::create_directories(assets / "Resources" / "Static Data" / "Levels");
    const fs::path layout = _dir / "Level9.json";
    std::ofstream(layout) << R"({"Name": "Level9", "Number": 9, "Intro": {"Duration": 5},
        "Course": [{"Piece": "Start"}, {"Piece": "Platform", "Rise": 1}, {"Piece": "Save"},
                   {"Piece": "Ferry"}, {"Piece": "Lift"}, {"Piece": "Turntable"}, {"Piece": "Platform"},
                   {"Piece": "Stones"}, {"Piece": "Hazard"}, {"Piece": "Pad"}, {"Piece": "Gems"},
                   {"Piece": "Strip"}, {"Piece": "Cutscene"}, {"Piece": "Finish"}]})";
    std::string errors;
    ASSERT_EQ(RunTool({"generate", "--assets", assets.string(), layout.string()}, errors), 0) << errors;
    const std::string scene = ReadWholeFile(assets / "Scenes" / "Level9.json");
    const std::string description = ReadWholeFile(assets / "Resources" / "Static Data" / "Levels" / "Level9.json");
    const std::string route = ReadWholeFile(_dir / "Level9.route.json");
    // Runs over its own earlier output, so anything that varies between runs, such as a random id
    // or a time, would show in the comparisons.
    ASSERT_EQ(RunTool({"generate", "--assets", assets.string(), layout.string()}, errors), 0) << errors;
    EXPECT_EQ(ReadWholeFile(assets / "Scenes" / "Level9.json"), scene);
    EXPECT_EQ(ReadWholeFile(assets / "Resources" / "Static Data" / "Levels" / "Level9.json"), description);
    EXPECT_EQ(ReadWholeFile(_dir / "Level9.route.json"), route);
    EXPECT_TRUE(fs::exists(assets / "Resources" / "Timelines" / "Level9Intro.json"));
    // The layout has one Save piece but the count is 2, so it is not simply the number of Save
    // pieces.
    EXPECT_NE(description.find("\"SavePointsCount\": 2"), std::string::npos) << description;
    EXPECT_NE(scene.find("\"template\": \"Course/Gem\""), std::string::npos) << scene;

    struct Bad {
        const char* Layout;
        const char* Message;
    };
    // Pieces are counted from 1 in messages, so the entry after Start is piece 2. A gap of 4 is
    // within 0..5 and is refused only because of the rise of 2 beside it, and 1e400 is beyond the
    // range of a double, so it is refused as JSON.
    const Bad bad[] = {
        {R"({"Name": "L", "Number": 9, "Course": [{"Piece": "Start"}, {"Piece": "Bridge"}, {"Piece": "Finish"}]})",
         "piece 2 (Bridge): unknown piece"},
        {R"({"Name": "L", "Number": 9, "Course": [{"Piece": "Start"}, {"Piece": "Platform", "Gap": 9}, {"Piece": "Finish"}]})",
         "piece 2 (Platform): \"Gap\" must lie within 0..5"},
        {R"({"Name": "L", "Number": 9, "Course": [{"Piece": "Start"}, {"Piece": "Platform", "Gap": 4, "Rise": 2}]})",
         "a rise above 1.2 m needs a gap of at most 3 m"},
        {R"({"Name": "L", "Number": 9, "Course": [{"Piece": "Start"}]})", "the course ends with a Finish piece"},
        {R"({"Name": "L", "Number": 9, "Course": [{"Piece": "Platform"}]})", "the course begins with a Start piece"},
        {R"({"Name": "L", "Number": 1e400, "Course": []})", "not valid JSON"},
        {R"({"Name": "L", "Number": 9, "Description": {"SavePoints": []}, "Course": [{"Piece": "Start"}, {"Piece": "Finish"}]})",
         "comes from the course itself"},
    };
    // One file is reused, and trunc clears the previous layout. RunTool replaces errors once the
    // tool has run, so a message is not matched against text left from an earlier case.
    for (const Bad& b : bad) {
        const fs::path file = _dir / "Bad.json";
        std::ofstream(file, std::ios::trunc) << b.Layout;
        EXPECT_EQ(RunTool({"generate", "--assets", assets.string(), file.string()}, errors), 1) << b.Layout;
        EXPECT_NE(errors.find(b.Message), std::string::npos) << errors;
    }
}

}  // namespace
