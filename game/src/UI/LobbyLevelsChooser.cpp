/*
 * Turns the spawned level buttons into pages of which one is active at a time. The pages arrive
 * through the spawner's event, and until then the list is empty and the arrows do nothing. Every
 * page change goes through ChooseLevel, which keeps _currentButtonIndex and the active objects in
 * step. Subscriptions made in Awake are undone once, by OnDestroy or the destructor, whichever
 * runs first.
 */
#include "UI/LobbyLevelsChooser.h"

#include "UI/LevelButtonsSpawner.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(LobbyLevelsChooser);

void LobbyLevelsChooser::Reflect(engine::Fields& fields) {
    fields.Field("_spawner", _spawner);
    fields.Field("_next", _next);
    fields.Field("_previous", _previous);
    fields.Field("_ideaGameObject", _ideaGameObject);
}

void LobbyLevelsChooser::Awake() {
    // The spawner raises its event from its Start, so the subscription has to be in place by then.
    if (LevelButtonsSpawner* spawner = _spawner.Get()) {
        spawner->ButtonsSpawned().Add(this, &LobbyLevelsChooser::OnButtonsSpawned);
    }
    if (engine::Button* next = _next.Get()) {
        next->OnClick().Add(this, &LobbyLevelsChooser::ChooseNextLevel);
    }
    if (engine::Button* previous = _previous.Get()) {
        previous->OnClick().Add(this, &LobbyLevelsChooser::ChoosePreviousLevel);
    }
    _subscribed = true;
}

LobbyLevelsChooser::~LobbyLevelsChooser() {
    Unsubscribe();
}

void LobbyLevelsChooser::OnDestroy() {
    Unsubscribe();
}

void LobbyLevelsChooser::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (LevelButtonsSpawner* spawner = _spawner.Get()) {
        spawner->ButtonsSpawned().Remove(this, &LobbyLevelsChooser::OnButtonsSpawned);
    }
    if (engine::Button* next = _next.Get()) {
        next->OnClick().Remove(this, &LobbyLevelsChooser::ChooseNextLevel);
    }
    if (engine::Button* previous = _previous.Get()) {
        previous->OnClick().Remove(this, &LobbyLevelsChooser::ChoosePreviousLevel);
    }
}

void LobbyLevelsChooser::OnButtonsSpawned(std::vector<engine::GameObject*> levels) {
    // Replaces the old pages, so a second spawn does not add to them.
    _levels.assign(levels.begin(), levels.end());
    // Must be read before ChooseLevel runs, because from then on the extra page is switched on and
    // off like the others and its active state no longer tells whether it takes part.
    if (engine::GameObject* idea = _ideaGameObject.Get(); idea != nullptr && idea->ActiveSelf()) {
        _levels.emplace_back(idea);
    }
    ChooseLevel(_currentButtonIndex);
    SelectTheShownLevel();
}

// The lobby panel selects its first control when it opens, which is the previous-page arrow: once the
// level pages exist, the keyboard and the gamepad start on the shown level instead.
void LobbyLevelsChooser::SelectTheShownLevel() {
    const engine::GameObject* selected = engine::EventSystem::Selected();
    const engine::Button* previous = _previous.Get();
    const engine::Button* next = _next.Get();
    // Only a selection resting on an arrow is moved; one that is elsewhere, or none at all, is
    // left alone.
    const bool onAnArrow = selected != nullptr && ((previous != nullptr && selected == &previous->GetGameObject()) ||
                                                   (next != nullptr && selected == &next->GetGameObject()));
    if (!onAnArrow || _currentButtonIndex < 0 || _currentButtonIndex >= PageCount()) {
        return;
    }
    engine::GameObject* page = _levels[static_cast<std::size_t>(_currentButtonIndex)].Get();
    if (page == nullptr || !page->ActiveInHierarchy()) {
        return;
    }
    // Takes the first button that can be used, which may belong to a lock on the page; if there is
    // none the arrow stays selected.
    for (engine::Button* button : page->GetComponentsInChildren<engine::Button>()) {
        if (button->IsInteractable() && button->GetGameObject().ActiveInHierarchy()) {
            button->Select();
            return;
        }
    }
}

void LobbyLevelsChooser::ChooseLevel(int index) {
    _currentButtonIndex = index;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        // A page whose object is gone is skipped but keeps its place, so the other indices do not
        // shift.
        if (engine::GameObject* page = _levels[i].Get()) {
            page->SetActive(static_cast<int>(i) == index);
        }
    }
}

void LobbyLevelsChooser::ChooseNextLevel() {
    if (_levels.empty()) {
        return;
    }
    // With three pages, index 2 goes to 3 % 3 = 0. The empty check above also keeps the remainder
    // from dividing by zero.
    ChooseLevel((_currentButtonIndex + 1) % PageCount());
}

void LobbyLevelsChooser::ChoosePreviousLevel() {
    if (_levels.empty()) {
        return;
    }
    const int previous = _currentButtonIndex - 1;
    // With three pages, index 0 gives -1 and wraps to 2.
    ChooseLevel(previous < 0 ? PageCount() - 1 : previous);
}

}  // namespace game
