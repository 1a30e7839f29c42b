#pragma once
// GetNextMaterialList: the material form of GetNextList (skin catalogues). The hero's catalogue is
// indexed directly by skin number; the bots take their skins from it in turn.
//
// File form: {"List": ["Materials/Skins/Classic", ...]}, each entry a Material by resource path.

#include <memory>

#include "StaticData/GetNextList.h"
#include "engine/render/Material.h"

namespace game {

class GetNextMaterialList : public GetNextList<std::shared_ptr<engine::Material>> {};

}  // namespace game
