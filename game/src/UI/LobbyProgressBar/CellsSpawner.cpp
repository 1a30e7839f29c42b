/*
 * Turns the level count, the skin list and the current level into a centred row of cells. Awake
 * settles the current level first, because Start needs it to work out each cell's state. Start
 * then creates one object per entry from CellsFor, lets each cell initialise itself and passes the
 * rectangles to LayOutInARow, which measures them only after the cells have chosen their sizes.
 */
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
#include "engine/ui/RectTransform.h"

namespace game {

void CellsSpawner::Reflect(engine::Fields& fields) {
    fields.Field("_count", _count);
    fields.Field("_template", _template);
    fields.Field("_skinsInformation", _skinsInformation);
    fields.Field("_spacing", _spacing);
}

// With skins at levels 3 and 5, a count of 8 and current level 4, cells 1 to 3 are Completed, 4 is
// Current and 5 to 8 are Next; the animation index runs 0, 0, 1, 1, 2, 2, 2, 2.
std::vector<CellInformation> CellsSpawner::CellsFor(int count, const LevelSkinsInformation* skins,
                                                    int currentLevelNumber) {
    std::vector<CellInformation> cells;
    std::size_t skin = 0;
    for (int number = 1; number <= count; ++number) {
        std::shared_ptr<engine::Material> content;
        // Only the skin under the cursor is compared, so level numbers must rise strictly from 1
        // or more; a repeated or out-of-order entry would hold the cursor and hide every skin
        // after it.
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
    std::vector<engine::RectTransform*> row;
    for (const CellInformation& information :
         CellsFor(_count, _skinsInformation.get(), _currentLevelNumber)) {
        engine::GameObject* created =
            engine::Object::Instantiate(*_template, own.Position(), engine::Quaternion::Identity(), &own);
        if (Cell* cell = created != nullptr ? created->GetComponent<Cell>() : nullptr) {
            // Must come before the layout, since Initialize may change the cell's size.
            cell->Initialize(information);
        }
        if (engine::RectTransform* rect =
                created != nullptr ? created->GetComponent<engine::RectTransform>() : nullptr) {
            row.push_back(rect);
        }
    }
    LayOutInARow(row);
}

void CellsSpawner::LayOutInARow(const std::vector<engine::RectTransform*>& cells) const {
    float width = 0.0f;
    for (const engine::RectTransform* cell : cells) {
        width += cell->SizeDelta().x;
    }
    // The empty check keeps the unsigned size() - 1 from wrapping round.
    width += _spacing * static_cast<float>(cells.empty() ? 0 : cells.size() - 1);
    // Widths 100, 140 and 100 with spacing 12 total 364, so x starts at -182 and the centres fall
    // at -132, 0 and 132.
    float x = -width * 0.5f;
    for (engine::RectTransform* cell : cells) {
        const float cellWidth = cell->SizeDelta().x;
        cell->SetAnchorMin({0.5f, 0.5f});
        cell->SetAnchorMax({0.5f, 0.5f});
        cell->SetPivot({0.5f, 0.5f});
        cell->SetAnchoredPosition({x + cellWidth * 0.5f, 0.0f});
        x += cellWidth + _spacing;
    }
}

PEAKRUN_REGISTER_COMPONENT(CellsSpawner);

}  // namespace game
