#pragma once
// LoadLevelData: the payload of the level-loading state, the build index of the scene to load. Made
// once per request and not changed.

namespace game {

class LoadLevelData {
public:
    explicit LoadLevelData(int sceneBuildIndex) : SceneBuildIndex(sceneBuildIndex) {}

    int SceneBuildIndex;

    bool operator==(const LoadLevelData&) const = default;
};

}  // namespace game
