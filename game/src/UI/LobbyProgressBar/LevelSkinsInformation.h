#pragma once
// LevelSkinsInformation: the skins granted for reaching levels, in ascending LevelNumber (a data asset).
//
// File form: {"type": "LevelSkinsInformation", "Skins": [{"Skin": "Materials/Skins/Gold", "LevelNumber": 5}]}

#include <vector>

#include "UI/LobbyProgressBar/LevelSkin.h"
#include "engine/core/DataAsset.h"

namespace game {

class LevelSkinsInformation : public engine::DataAsset {
public:
    std::vector<LevelSkin> Skins;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
