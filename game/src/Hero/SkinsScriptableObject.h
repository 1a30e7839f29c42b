#pragma once
// SkinsScriptableObject: the skin catalogue, a data asset ("Skins"). Entry n of SkinMaterials is the
// material of skin number n, as the skin shop numbers its panels.
//
// File form: {"type": "SkinsScriptableObject", "SkinMaterials": {"List": ["Materials/Skins/...", ...]}}.

#include "StaticData/GetNextMaterialList.h"
#include "engine/core/DataAsset.h"

namespace game {

class SkinsScriptableObject : public engine::DataAsset {
public:
    GetNextMaterialList SkinMaterials;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
