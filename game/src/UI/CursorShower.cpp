/*
 * Switches the cursor lock around adverts by listening to the advert manager's start and end
 * events. Start remembers the manager in _ads, and OnDestroy uses that reference instead of asking
 * Instance() again, so it detaches from the same manager.
 */
#include "UI/CursorShower.h"

#include "Ads/AdsManager.h"
#include "Logic/GameInformation.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(CursorShower);

void CursorShower::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_gamePanel", _gamePanel);
}

void CursorShower::Start() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->StartShowingAds().Add(this, &CursorShower::OnStartShowingAds);
        ads->EndShowingAds().Add(this, &CursorShower::OnEndShowingAds);
        _ads = ads;
    }
}

void CursorShower::OnDestroy() {
    if (AdsManager* ads = _ads.Get()) {
        ads->StartShowingAds().Remove(this, &CursorShower::OnStartShowingAds);
        ads->EndShowingAds().Remove(this, &CursorShower::OnEndShowingAds);
    }
    _ads = nullptr;
}

void CursorShower::OnStartShowingAds() {
    GameInformation::LockCursor(false);
}

void CursorShower::OnEndShowingAds() {
    const engine::GameObject* panel = _gamePanel.Get();
    // The panel is checked when the advert ends, so a menu opened meanwhile counts. An unset panel
    // leaves the cursor free.
    GameInformation::LockCursor(panel != nullptr && panel->ActiveSelf());
}

}  // namespace game
