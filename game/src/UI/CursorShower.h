#pragma once
// CursorShower: frees the cursor while an advert shows. OnStartShowingAds: cursor free and
// visible. OnEndShowingAds: if _gamePanel is itself active, cursor locked and hidden (back to play);
// otherwise free and visible (a menu is open). On its first frame it follows the advertising
// facade's StartShowingAds / EndShowingAds events where the facade exists; when destroyed it stops.
// Field: "_gamePanel" — the in-game panel object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CursorShower : public engine::Behaviour {
public:
    void OnStartShowingAds();
    void OnEndShowingAds();

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::GameObject> _gamePanel;
};

}  // namespace game
