#pragma once
// LobbyLevelsChooser: shows the lobby's levels one page at a time, with next and previous buttons that
// wrap around; an optional extra page (_ideaGameObject, when active) follows the last level.
// Fields: "_spawner" (LevelButtonsSpawner), "_next", "_previous" (Buttons), "_ideaGameObject".

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class LevelButtonsSpawner;

class LobbyLevelsChooser : public engine::Behaviour {
public:
    ~LobbyLevelsChooser() override;

    void ChooseNextLevel();
    void ChoosePreviousLevel();
    // Shows exactly the page at `index`.
    void ChooseLevel(int index);
    void OnButtonsSpawned(std::vector<engine::GameObject*> levels);

    int CurrentButtonIndex() const { return _currentButtonIndex; }
    int PageCount() const { return static_cast<int>(_levels.size()); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void SelectTheShownLevel();

    engine::Ref<LevelButtonsSpawner> _spawner;
    engine::Ref<engine::Button> _next;
    engine::Ref<engine::Button> _previous;
    engine::Ref<engine::GameObject> _ideaGameObject;
    int _currentButtonIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> _levels;
    bool _subscribed = false;
};

}  // namespace game
