#pragma once
// LevelButtonsSpawner: on its first frame creates one LobbyButton under itself for every level the
// lobby lists (LobbyLevelList::Build over IStaticDataService::GetAllLevels()), in level order, and then
// raises ButtonsSpawned with their objects.
// Field: "_prefab" (the template of a LobbyButton).

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectTemplate;
}

namespace game {

class LobbyButton;

class LevelButtonsSpawner : public engine::Behaviour {
public:
    engine::Event<std::vector<engine::GameObject*>>& ButtonsSpawned() { return _buttonsSpawned; }
    const std::vector<engine::Ref<LobbyButton>>& LobbyButtons() const { return _lobbyButtons; }
    // Builds the list now (what the first frame does).
    void Spawn();

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override { Spawn(); }

private:
    std::shared_ptr<engine::ObjectTemplate> _prefab;
    std::vector<engine::Ref<LobbyButton>> _lobbyButtons;
    engine::Event<std::vector<engine::GameObject*>> _buttonsSpawned;
};

}  // namespace game
