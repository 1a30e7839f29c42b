/*
 * Fills the lobby with level buttons: LobbyLevelList::Build decides which levels to list, and
 * Spawn turns each entry into a copy of the template under this object. The kept references and
 * the list handed to ButtonsSpawned are filled in the same loop, so their order matches. A
 * listener has to subscribe before Spawn runs, as the event is raised at its end.
 */
#include "UI/LevelButtonsSpawner.h"

#include "Infrastructure/Services/AllServices.h"
#include "Services/StaticDataService/IStaticDataService.h"
#include "StaticData/LevelStaticData.h"
#include "UI/LobbyButton.h"
#include "UI/LobbyLevelList.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(LevelButtonsSpawner);

void LevelButtonsSpawner::Reflect(engine::Fields& fields) {
    fields.Field("_prefab", _prefab);
}

void LevelButtonsSpawner::Spawn() {
    IStaticDataService* staticData = AllServices::Container().Single<IStaticDataService>();
    _lobbyButtons.clear();
    std::vector<engine::GameObject*> objects;
    if (staticData != nullptr && _prefab != nullptr) {
        for (const LobbyLevelList::Entry& entry : LobbyLevelList::Build(staticData->GetAllLevels())) {
            engine::GameObject* created = engine::Object::Instantiate(*_prefab, &GetGameObject().GetTransform());
            LobbyButton* button = created != nullptr ? created->GetComponent<LobbyButton>() : nullptr;
            if (button == nullptr) {
                engine::Debug::LogError("LevelButtonsSpawner on \"" + GetGameObject().Name() +
                                        "\": _prefab has no LobbyButton; the level list stays empty");
                break;
            }
            const LevelStaticData& level = *entry.Level;
            // The entry's own lock flags are not passed on: Initialize works them out again from
            // the level's advert and gem flags, which is why interactable can be plain true here.
            button->Initialize(entry.LevelNumber, true, level.OpenForAds, level.OpenForGems, level.GemsCost, false,
                               level.Sprite, level.Name);
            _lobbyButtons.emplace_back(button);
            objects.push_back(created);
        }
    }
    // Raised even when no button was created, with an empty list.
    _buttonsSpawned.Invoke(objects);
}

}  // namespace game
