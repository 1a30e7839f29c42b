#pragma once
// LevelSkin: a hero skin that reaching a level grants, shown on that level's cell of the progress bar.

#include <memory>

#include "engine/render/Material.h"

namespace engine {
class Fields;
}

namespace game {

struct LevelSkin {
    std::shared_ptr<engine::Material> Skin;
    int LevelNumber = 0;

    void Reflect(engine::Fields& fields);
};

}  // namespace game
