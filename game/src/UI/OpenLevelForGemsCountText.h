#pragma once
// OpenLevelForGemsCountText: shows the gem price of its lobby button's level, from its first frame.
// Fields: "_text" (default: the Text on the same object), "_lobbyButton".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class LobbyButton;

class OpenLevelForGemsCountText : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<LobbyButton> _lobbyButton;
};

}  // namespace game
