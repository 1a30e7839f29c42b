#pragma once
// CellsSpawner: builds the lobby's progress bar: _count cells, one per level from 1, each Completed
// below the current level, Current on it and Next above it, with a hero model in the reward skin on
// the cells of the levels that grant one (LevelSkinsInformation, in ascending LevelNumber).
//
// The current level is the game factory's current level when the component is created; in the lobby
// scene, where no level is current, the highest level reached stands in for it.
//
// The cells differ in width (the current cell and the reward cells are larger), so the spawner lays
// them out itself: a row centred on its own rectangle, "_spacing" (default 12) units apart.

#include <memory>
#include <vector>

#include "UI/LobbyProgressBar/CellInformation.h"
#include "engine/core/Behaviour.h"

namespace engine {
class ObjectTemplate;
class RectTransform;
}

namespace game {

class LevelSkinsInformation;

class CellsSpawner : public engine::Behaviour {
public:
    // What cells 1 to `count` show: walking the cells with a cursor over `skins`, a cell whose number
    // is the next listed skin's level gets that skin and moves the cursor on; the animation index is
    // the cursor after this cell.
    static std::vector<CellInformation> CellsFor(int count, const LevelSkinsInformation* skins,
                                                 int currentLevelNumber);

    int CurrentLevelNumber() const { return _currentLevelNumber; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void LayOutInARow(const std::vector<engine::RectTransform*>& cells) const;

    int _count = 8;
    float _spacing = 12.0f;
    std::shared_ptr<engine::ObjectTemplate> _template;
    std::shared_ptr<LevelSkinsInformation> _skinsInformation;
    int _currentLevelNumber = 0;
};

}  // namespace game
