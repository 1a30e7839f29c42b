/*
 * Builds the steps a CourseAutopilot takes through a level, either written out in code for levels
 * 1 and 2 or read from a route file. Steps are queued in the order they are to be played, and
 * waits are conditions which look up the game's state each time they are asked. Those conditions
 * hold the GameHarness by reference, so it must outlive the pilot's run. Platform waits bracket
 * each ride: board on a fresh arrival, then step off once the platform stands at the other end.
 */
#include "CourseLevelRoutes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Logic/CutsceneManager.h"
#include "engine/core/Object.h"

#include "Hero/HeroMove.h"
#include "Logic/FlyingPlatform.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace peakrun::testing {
namespace {

// Looked up afresh on each call, because routes are built before the level's objects need exist.
// Null while no object has that name, which the conditions below read as "not yet".
game::FlyingPlatform* Ferry(GameHarness& game, const std::string& name) {
    engine::GameObject* object = game.Find(name);
    return object == nullptr ? nullptr : object->GetComponent<game::FlyingPlatform>();
}

// The ferry has just come to rest on waypoint `index` (so its whole wait lies ahead).
CourseAutopilot::Condition JustArrived(GameHarness& game, std::string name, int index) {
    // The name and index are copied, since the condition is asked long after this function has
    // returned.
    return [&game, name, index] {
        game::FlyingPlatform* ferry = Ferry(game, name);
        // Both indices equal means the platform stands on the point; under way, the point it heads
        // for differs from the one it left. The 0.1 s window rejects a late sighting: a platform
        // that stopped at 12.0 s counts until just before 12.1 s, so the hero never boards at the
        // end of a wait.
        return ferry != nullptr && ferry->CurrentPlatformIndex() == index &&
               ferry->CurrentPointIndex() == index &&
               engine::Time::GetTime() - ferry->StartStandingTimeOnPoint() < 0.1f;
    };
}

// True for the whole wait, with no time limit. That suits getting off, where the hero is already
// aboard; for boarding use JustArrived.
CourseAutopilot::Condition Standing(GameHarness& game, std::string name, int index) {
    return [&game, name, index] {
        game::FlyingPlatform* ferry = Ferry(game, name);
        return ferry != nullptr && ferry->CurrentPlatformIndex() == index &&
               ferry->CurrentPointIndex() == index;
    };
}

// Both parts are needed: the build index says which scene is active, the state name that the game
// loop has begun. Build indices are one above level numbers, so level 1 is 2.
CourseAutopilot::Condition Playing(GameHarness& game, int buildIndex) {
    return [&game, buildIndex] {
        return game.ActiveBuildIndex() == buildIndex && game.ActiveStateName() == "GameLoopState";
    };
}

// Level 1's opening fly-over has played to its end and handed the controls back.
CourseAutopilot::Condition IntroOver(GameHarness& game) {
    // A fly-over that is not found counts as not over, so the route keeps waiting instead of
    // walking off early.
    return [&game] {
        engine::GameObject* intro = game.Find("IntroFlyOver");
        const auto* player = intro != nullptr ? intro->GetComponent<engine::TimelinePlayer>() : nullptr;
        return player != nullptr && player->IsFinished() && !game.IsCutsceneShowing();
    };
}

}  // namespace

// Coordinates are world x and z. Each GoTo before a JumpTo sets the take-off point, so 23 then 29
// is a jump of 6 m; move the two together when the course changes. The last step ends only when
// nextBuildIndex plays, so pass another index if the finish leads elsewhere than level 2.
void AddLevelOneRoute(CourseAutopilot& pilot, GameHarness& game, int nextBuildIndex) {
    pilot.WaitUntil("level 1 is played", Playing(game, 2))
        .WaitUntil("the fly-over has ended", IntroOver(game))
        .GoTo(0.0f, 23.0f)
        .JumpTo(0.0f, 29.0f)
        .GoTo(0.0f, 56.0f)
        .JumpTo(0.0f, 62.0f)  // up onto the raised part
        .GoTo(0.0f, 79.3f)
        .WaitUntil("the ferry comes alongside", JustArrived(game, "Ferry", 0))
        .GoTo(0.0f, 82.0f)
        .WaitUntil("the ferry has crossed", Standing(game, "Ferry", 1))
        .GoTo(0.0f, 104.0f)
        .GoTo(0.0f, 129.4f)
        .JumpTo(0.0f, 135.5f)  // onto the turntable
        .GoTo(0.0f, 139.5f)
        .JumpTo(0.0f, 145.0f)
        .GoTo(0.0f, 169.4f)
        .JumpTo(0.0f, 175.0f)  // three stepping stones
        .GoTo(0.0f, 176.4f)
        .JumpTo(0.0f, 182.0f)
        .GoTo(0.0f, 183.4f)
        .JumpTo(0.0f, 189.0f)
        .GoTo(0.0f, 190.4f)
        .JumpTo(0.0f, 197.0f)
        .GoTo(2.5f, 218.0f, 0.5f)  // over the speed strip, then round the hazard
        .GoTo(2.5f, 230.0f, 0.5f)
        .GoTo(0.0f, 239.0f, 0.3f, Playing(game, nextBuildIndex));
}

void AddLevelTwoRoute(CourseAutopilot& pilot, GameHarness& game) {
    // Compares for equality, so the route counts on a save that starts with no deaths: the hazard
    // walk ends when the count goes from 0 to 1.
    auto deaths = [](int count) { return [count] { return game::SaveLoadSystem::DeathCount() == count; }; };
    // The gap ferry is jumped to through a function instead of fixed numbers, so its position is
    // read from the platform itself. The final step accepts any scene other than build index 3,
    // because the finish may lead to different places.
    pilot.WaitUntil("level 2 is played", Playing(game, 3))
        .GoTo(0.0f, 15.3f)
        .JumpTo(0.0f, 22.0f)
        .GoTo(0.0f, 26.0f)
        .JumpTo(0.0f, 31.0f)  // over the hazard block
        .GoTo(0.0f, 39.4f)
        .WaitUntil("the lift is down", JustArrived(game, "Lift", 0))
        .GoTo(0.0f, 42.0f)  // onto the lift, which rides up to the next platform
        .WaitUntil("the lift is up", Standing(game, "Lift", 1))
        .GoTo(0.0f, 46.0f)
        .GoTo(0.0f, 52.6f)
        .WaitUntil("the side ferry comes alongside", JustArrived(game, "SideFerry", 0))
        .GoTo(0.0f, 55.0f)
        .WaitUntil("the side ferry has crossed", Standing(game, "SideFerry", 1))
        .GoTo(12.0f, 59.0f)
        .GoTo(12.0f, 79.4f)
        .WaitUntil("the gap ferry comes near", JustArrived(game, "GapFerry", 0))
        .JumpTo([&game] { return game.Find("GapFerry")->GetTransform().Position(); })
        .WaitUntil("the gap ferry has crossed", Standing(game, "GapFerry", 1))
        .JumpTo(12.0f, 106.0f)
        .GoTo(11.0f, 119.3f)    // past the jump-boost pad, not over it
        .JumpTo(12.0f, 125.5f)  // onto the turntable
        .GoTo(13.8f, 126.5f)
        .JumpTo(19.5f, 126.5f)
        // Into the first hazard block on purpose: back to save point 4, and on.
        .GoTo(28.3f, 126.5f, 0.2f, deaths(1))
        .WaitUntil("the hero is back on save point 4",
                   [&game, &pilot] {
                       // Asked for anew each time, as the hero may be absent while the level comes
                       // back. The x < 23 check tells the save point from the hazard, which is
                       // approached at up to 28.3; the other checks make sure the hero can move
                       // before the next step.
                       game::HeroMove* mover = pilot.Mover();
                       return Playing(game, 3)() && mover != nullptr && mover->Enabled() &&
                              mover->Controller()->IsGrounded() && mover->GetTransform().Position().x < 23.0f;
                   })
        .GoTo(26.0f, 126.5f)
        .JumpTo(32.5f, 126.5f)
        .GoTo(34.0f, 126.5f)
        .JumpTo(40.5f, 126.5f)
        .GoTo(48.0f, 128.0f)
        .GoTo(50.0f, 133.0f)
        .GoTo(50.0f, 146.0f, 0.5f)  // across the strip that pushes sideways
        .GoTo(50.0f, 165.0f, 0.3f, [&game] { return game.ActiveBuildIndex() != 3 && game.ActiveStateName() == "GameLoopState"; });
}

// Steps are added while the file is read, so an unknown step returns false with the earlier ones
// already queued; drop the pilot then. The error text is written only on failure.
bool AddRouteFromFile(CourseAutopilot& pilot, GameHarness& game, const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // turns into an error.
    const nlohmann::json route = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || route.is_discarded() || !route.contains("Steps")) {
        error = path + ": not a route file";
        return false;
    }
    // Level 3 gives build index 4, the same offset as in the hand-written routes.
    const int buildIndex = route.value("Level", 0) + 1;
        for (const nlohmann::json& step : route["Steps"]) {
        const std::string what = step.value("Do", "");
        const float x = step.value("X", 0.0f);
        const float z = step.value("Z", 0.0f);
        // Keys left out of a step fall back to defaults: 0 for a coordinate, 0.3 for the
        // tolerance.
        const float tolerance = step.value("Tolerance", 0.3f);
        if (what == "WaitPlaying") {
            pilot.WaitUntil("the level is played", Playing(game, buildIndex));
        } else if (what == "WaitNoCutscene") {
            // Unlike IntroOver, a missing manager counts as finished, so a level without a
            // cutscene does not hold the route up.
            pilot.WaitUntil("the cutscene has ended", [] {
                auto* manager = engine::Object::FindObjectOfType<game::CutsceneManager>();
                return manager == nullptr || !manager->IsShowing();
            });
        } else if (what == "GoTo") {
            pilot.GoTo(x, z, tolerance);
        } else if (what == "JumpTo") {
            pilot.JumpTo(x, z, tolerance);
        } else if (what == "WaitArrived" || what == "WaitStanding") {
            const std::string name = step.value("Platform", "");
            const int point = step.value("Point", 0);
            pilot.WaitUntil(what + " " + name,
                            what == "WaitArrived" ? JustArrived(game, name, point) : Standing(game, name, point));
        } else if (what == "Finish") {
            // Walks with a fixed tolerance of 0.3, whatever the step says, and ends when any other
            // scene is being played.
            pilot.GoTo(x, z, 0.3f, [&game, buildIndex] {
                return game.ActiveBuildIndex() != buildIndex && game.ActiveStateName() == "GameLoopState";
            });
        } else {
            error = path + ": unknown step \"" + what + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace peakrun::testing
