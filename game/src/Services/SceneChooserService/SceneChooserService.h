#pragma once
// SceneChooserService: ISceneChooserService as a plain value, initially empty.

#include "Services/SceneChooserService/ISceneChooserService.h"

namespace game {

class SceneChooserService final : public ISceneChooserService {
public:
    const std::string& NextSceneName() const override { return _nextSceneName; }
    void SetNextSceneName(std::string name) override { _nextSceneName = std::move(name); }

private:
    std::string _nextSceneName;
};

}  // namespace game
