#pragma once
// AllNPCInformation: the bots' nicknames, skins and chat phrases (one data asset per game). Each list
// hands out its entries in turn, with a cursor shared by every user for the whole run.

#include <memory>

#include "Hero/SkinsScriptableObject.h"
#include "StaticData/GetNextStringList.h"
#include "engine/core/DataAsset.h"

namespace game {

class AllNPCInformation : public engine::DataAsset {
public:
    GetNextStringList Names;
    // The skin catalogue (the hero's); bots take its materials in turn.
    std::shared_ptr<SkinsScriptableObject> Skins;
    // Handed to the phrase service at start-up.
    GetNextStringList Phrases;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
