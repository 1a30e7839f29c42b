#pragma once
// ILoadingCurtain: the screen cover shown while a scene changes or the hero is moved.

#include "Infrastructure/Services/IService.h"
#include "engine/core/Event.h"

namespace game {

class ILoadingCurtain : public IService {
public:
    // Starts closing the curtain; Showed is raised once it covers the screen.
    virtual void Show() = 0;
    // Starts opening the curtain. Raises nothing.
    virtual void Hide() = 0;
    // Raised once each time the curtain has closed completely.
    virtual engine::Event<>& Showed() = 0;
};

}  // namespace game
