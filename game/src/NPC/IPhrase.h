#pragma once
// IPhrase: anything that speaks; PhraseSaid carries each phrase it says.

#include <string>

#include "engine/core/Event.h"

namespace game {

class IPhrase {
public:
    virtual ~IPhrase() = default;
    virtual engine::Event<std::string>& PhraseSaid() = 0;
};

}  // namespace game
