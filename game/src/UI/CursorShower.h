#pragma once
// CursorShower: frees the cursor while an advert shows. OnStartShowingAds: cursor free and
// visible. OnEndShowingAds: if _gamePanel is itself active, cursor locked and hidden (back to play);
// otherwise free and visible (a menu is open). On its first frame it subscribes to the advertising
// facade's StartShowingAds / EndShowingAds (AdsManager::Instance(), when there is one); it removes
// both when destroyed.
// Field: "_gamePanel" — the in-game panel object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AdsManager;

class CursorShower : public engine::Behaviour {
public:
    void OnStartShowingAds();
    void OnEndShowingAds();

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _gamePanel;
    engine::Ref<AdsManager> _ads;
};

}  // namespace game
