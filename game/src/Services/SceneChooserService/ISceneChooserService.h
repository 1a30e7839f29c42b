#pragma once
// ISceneChooserService: holds the name of a scene to go to next. Registered at start-up and handed to
// the load-progress state; nothing in the game sets or reads it yet.

#include <string>

#include "Infrastructure/Services/IService.h"

namespace game {

class ISceneChooserService : public IService {
public:
    virtual const std::string& NextSceneName() const = 0;
    virtual void SetNextSceneName(std::string name) = 0;
};

}  // namespace game
