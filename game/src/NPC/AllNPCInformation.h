#pragma once
// AllNPCInformation: the bots' nicknames and chat phrases (one data asset per game). Both lists hand
// out their entries in turn, with a cursor shared by every user for the whole run.
//
// The bots' skin catalogue (Skins) joins this asset together with the hero's skin catalogue type.

#include "StaticData/GetNextStringList.h"
#include "engine/core/DataAsset.h"

namespace game {

class AllNPCInformation : public engine::DataAsset {
public:
    GetNextStringList Names;
    // Handed to the phrase service at start-up.
    GetNextStringList Phrases;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
