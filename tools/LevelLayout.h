#pragma once
// LevelLayout: a level written compactly as a run of course pieces, and what it generates: the
// level scene, the level description, the route a player takes through it (for the autopilot that
// records the level's proof) and the timelines of its cutscenes. Regenerating from the same layout
// gives the same files, byte for byte: ids are derived from the level and the piece, not drawn.
//
// A layout file (assets/Layouts/LevelN.json):
//
//     {"Name": "Level3", "Number": 3,
//      "Description": {"UseTimer": true, "SpawnBots": false, "OpenForGems": true, "GemsCost": 60},
//      "Look": {"Lighting": {<SceneLighting fields>}, "Ground": "Materials/...", "Decor": [...]},
//      "Course": [{"Piece": "Start", "Length": 16}, {"Piece": "Platform", "Gap": 3, "Length": 12},
//                 {"Piece": "Save"}, ... {"Piece": "Finish"}]}
//
// The course runs along +Z from the start; each piece continues from where the last one ended.
// Pieces (fields with their defaults):
//   Start     Length 16, Width 6                 the start platform, hero start and start save point
//   Platform  Gap 3, Length 12, Width 5, Rise 0, Shift 0
//                                                a static platform; a gap or rise is jumped
//   Save                                          a save point on the last platform
//   Stones    Count 3, Gap 3, Size 2.5, Rise 0   stepping stones, each jumped onto
//   Ferry     Length 16, Land 10                 a platform that travels the gap; a landing after it
//   Lift      Rise 3, Land 10                    a platform that rises to a higher landing
//   Turntable Gap 2, Speed 45                    a rotating platform, jumped onto
//   Strip     Speed 5, RunOut 8                  a speed strip pushing forward, then a run-out
//   Hazard    Length 14, Width 6, Side 1         a platform with a hazard block on one side
//   Pad       Side -1                            a jump-boost pad beside the route on the last platform
//   Gems      Side 1, Count 3                    a ledge of gems beside the last platform (the player's detour)
//   Detour    Side 1, Drop 1.5, Chance 0.5       the bots' side route: a lower ledge beside the last
//                                                platform (16 m or longer), a jump-down point that sends a
//                                                bot down with Chance and a go-up point that sends it on
//   Cutscene  Duration 4                         a triggered cutscene that looks over what follows
//   Finish    Gap 3, Length 16, Width 8          the finish platform and finish line
// "Intro": {"Duration": 6} at the top level adds a fly-over played when the level starts.
//
// The scene gets a navigation mesh over its static ground for the bots, and an off-mesh link wherever
// the course leaves the ground: over each gap and rise, across each ride and each turntable.
//
// Generate() checks every number it reads (finite, in the range a hero can play) and names the
// piece and field of the first fault.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

struct GeneratedLevel {
    std::string Name;
    int Number = 0;
    nlohmann::ordered_json Scene;        // the scene file's content
    nlohmann::ordered_json Description;  // the LevelStaticData file's content
    nlohmann::ordered_json Route;        // the autopilot's route
    // Timeline assets by resource path ("Timelines/Level3Intro").
    std::vector<std::pair<std::string, nlohmann::ordered_json>> Timelines;
};

class LevelLayout {
public:
    // False with `error` naming the piece and field at fault.
    static bool Generate(const nlohmann::ordered_json& layout, GeneratedLevel& level, std::string& error);

    // The scene's text, one object per line, as level scenes are written by hand too.
    static std::string SceneText(const nlohmann::ordered_json& scene);
    // One field per line, each value compact: the layout the level descriptions are written in.
    static std::string DescriptionText(const nlohmann::ordered_json& description);
    // A GUID-form identity text derived from `seed` (stable across runs).
    static std::string StableId(const std::string& seed);
};

}  // namespace tools
