#pragma once
// LevelStaticData: the authored description of one game level, a data asset under
// "Static Data/Levels". Read-only at run time. The level's scene has build index LevelNumber + 1.
//
// File form: {"type": "LevelStaticData", "LevelNumber": 1, "Name": "...", ...,
//             "InitialHeroPosition": {"Position": [x, y, z], "Rotation": [x, y, z]},
//             "FinishBotPosition": [x, y, z], "SavePoints": [{"Position": ..., "Rotation": ...}, ...]}
// Positions are world metres, rotations Euler degrees. Fields left out keep the defaults below.

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Vector3.h"

namespace engine {
class Fields;
}

namespace game {

class LevelStaticData : public engine::DataAsset {
public:
    // A place and a facing on the level.
    struct Point {
        Point() = default;
        Point(engine::Vector3 position, engine::Vector3 rotation) : Position(position), Rotation(rotation) {}

        engine::Vector3 Position;  // world metres
        engine::Vector3 Rotation;  // Euler degrees

        void Reflect(engine::Fields& fields);
        bool operator==(const Point&) const = default;
    };

    // Unique among all descriptions.
    int LevelNumber = 0;
    // Shown on the level's lobby button.
    std::string Name;
    // Resource path of the lobby button's picture.
    std::string Sprite;
    bool UseTimer = false;
    bool OpenForAds = false;
    bool OpenForGems = false;
    int GemsCost = 0;
    int SavePointsCount = 0;
    bool SpawnBots = false;
    // Carried with the description; the spawn range in use comes from NPCSpawnInformation.
    float BotsSpawnRange = 2.0f;
    // Where the hero is created and which way it faces; also the centre of the bots' spawn square.
    Point InitialHeroPosition;
    // The point every bot runs to.
    engine::Vector3 FinishBotPosition;
    // The save points in course order (index = save-point index).
    std::vector<Point> SavePoints;

    // Authoring: with the level's scene loaded, copies the hero start marker (InitialPoint) into
    // InitialHeroPosition and the FinishBotPosition component's position into FinishBotPosition, and
    // empties SavePoints. Returns false, with `error` naming what is missing, when the scene lacks a
    // marker; nothing is changed then.
    bool CollectData(std::string* error = nullptr);

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
