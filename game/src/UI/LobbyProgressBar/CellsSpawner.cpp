#include "UI/LobbyProgressBar/CellsSpawner.h"

#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/SaveLoadSystem.h"
#include "StaticData/LevelStaticData.h"
#include "UI/LobbyProgressBar/Cell.h"
#include "UI/LobbyProgressBar/LevelSkinsInformation.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CellsSpawner::Reflect(engine::Fields& fields) {
    fields.Field("_count", _count);
    fields.Field("_template", _template);
    fields.Field("_skinsInformation", _skinsInformation);
}

std::vector<CellInformation> CellsSpawner::CellsFor(int count, const LevelSkinsInformation* skins,
                                                    int currentLevelNumber) {
    std::vector<CellInformation> cells;
    std::size_t skin = 0;
    for (int number = 1; number <= count; ++number) {
        std::shared_ptr<engine::Material> content;
        if (skins != nullptr && skin < skins->Skins.size() && skins->Skins[skin].LevelNumber == number) {
            content = skins->Skins[skin].Skin;
            ++skin;
        }
        const State state = number < currentLevelNumber    ? State::Completed
                            : number == currentLevelNumber ? State::Current
                                                           : State::Next;
        cells.emplace_back(std::move(content), state, static_cast<int>(skin));
    }
    return cells;
}

void CellsSpawner::Awake() {
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    std::shared_ptr<LevelStaticData> level = factory != nullptr ? factory->CurrentLevel() : nullptr;
    _currentLevelNumber = level != nullptr ? level->LevelNumber : SaveLoadSystem::MaxReachedLevel(1);
}

void CellsSpawner::Start() {
    if (_template == nullptr) {
        return;
    }
    engine::Transform& own = GetGameObject().GetTransform();
    for (const CellInformation& information : CellsFor(_count, _skinsInformation.get(), _currentLevelNumber)) {
        engine::GameObject* created =
            engine::Object::Instantiate(*_template, own.Position(), engine::Quaternion::Identity(), &own);
        if (Cell* cell = created != nullptr ? created->GetComponent<Cell>() : nullptr) {
            cell->Initialize(information);
        }
    }
}

PEAKRUN_REGISTER_COMPONENT(CellsSpawner);

}  // namespace game
