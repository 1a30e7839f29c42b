#pragma once
// AssetPath: resource paths of the object templates the factory creates.

namespace game {

class AssetPath {
public:
    static constexpr const char* HeroPath = "HeroVoxelkin";
    static constexpr const char* HudPath = "HUD";
    static constexpr const char* NPCPath = "NPC";
};

}  // namespace game
