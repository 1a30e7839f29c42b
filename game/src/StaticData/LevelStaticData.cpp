/*
 * Ties a level description's fields to their names in the data file, and fills the start and
 * finish positions from a loaded scene. Point has its own Reflect(), which gives the nested form
 * used for the start position and each save point.
 */
#include "StaticData/LevelStaticData.h"

#include "Hero/InitialPoint.h"
#include "Logic/FinishBotPosition.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LevelStaticData::Point::Reflect(engine::Fields& fields) {
    fields.Field("Position", Position);
    fields.Field("Rotation", Rotation);
}

void LevelStaticData::Reflect(engine::Fields& fields) {
    fields.Field("LevelNumber", LevelNumber);
    fields.Field("Name", Name);
    fields.Field("Sprite", Sprite);
    fields.Field("UseTimer", UseTimer);
    fields.Field("OpenForAds", OpenForAds);
    fields.Field("OpenForGems", OpenForGems);
    fields.Field("GemsCost", GemsCost);
    fields.Field("SavePointsCount", SavePointsCount);
    fields.Field("SpawnBots", SpawnBots);
    fields.Field("BotsSpawnRange", BotsSpawnRange);
    fields.Field("InitialHeroPosition", InitialHeroPosition);
    fields.Field("FinishBotPosition", FinishBotPosition);
    fields.Field("SavePoints", SavePoints);
}

bool LevelStaticData::CollectData(std::string* error) {
    // Inactive markers count too: a designer may have switched one off while editing.
    InitialPoint* initialPoint = engine::Object::FindObjectOfType<InitialPoint>(true);
    // The qualified name is needed: inside this class a plain FinishBotPosition means the data
    // member, which hides the component type.
    game::FinishBotPosition* finish = engine::Object::FindObjectOfType<game::FinishBotPosition>(true);
    // Both markers are checked before the first write, so a failed call changes nothing. When both
    // are missing, the error names only InitialPoint.
    if (initialPoint == nullptr || finish == nullptr) {
        if (error != nullptr) {
            *error = initialPoint == nullptr ? "the scene has no InitialPoint (the hero start marker)"
                                             : "the scene has no FinishBotPosition";
        }
        return false;
    }
    const engine::Transform& start = initialPoint->GetTransform();
    InitialHeroPosition = Point(start.Position(), start.EulerAngles());
    FinishBotPosition = finish->GetTransform().Position();
    // Reached only on success, so the list survives when a marker is missing.
    SavePoints = {};
    return true;
}

PEAKRUN_REGISTER_DATA_ASSET(LevelStaticData);

}  // namespace game
