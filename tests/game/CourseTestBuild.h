#pragma once
// CourseTestBuild: a throw-away assets folder for course tests that play the real game (its start-up,
// lobby, hero, HUD and course templates) on test level scenes.
//
// The folder lives under the system temp directory and is removed with the object. It links every
// entry of the repository's assets/ and assets/Resources/ except the build list, the scenes and the
// level descriptions, which it writes itself: build index 0 is the real start-up scene, 1 the real
// lobby, and 2.. the given level scenes (files below tests/game/assets/Course/Scenes), each described
// as level (build index - 1), without bots or timer, with the hero start (and the bots' finish) given. Resources below
// tests/game/assets/Course/Resources (test timelines) join the repository's.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace peakrun::testing {

struct CourseTestLevel {
    std::string SceneFile;  // below tests/game/assets/Course/Scenes ("Flat.json")
    engine::Vector3 Start;  // the hero start of the level description
    std::optional<engine::Vector3> BotFinish = std::nullopt;  // the description's FinishBotPosition
};

class CourseTestBuild {
public:
    explicit CourseTestBuild(const std::vector<CourseTestLevel>& levels);
    ~CourseTestBuild();
    CourseTestBuild(const CourseTestBuild&) = delete;
    CourseTestBuild& operator=(const CourseTestBuild&) = delete;

    // The assets root to boot on.
    std::string Root() const { return _root.string(); }

private:
    std::filesystem::path _root;
};

}  // namespace peakrun::testing
