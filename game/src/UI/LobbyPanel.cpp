/*
 * Runs the menu laid over a scene. Awake hooks up the input service and the lobby button, and
 * Start sets the first state from GameInformation::GameContinue. Opening and closing go through
 * the base panel's Open, with AfterOpen carrying the effects: either game time stops or the hero
 * and camera are held, and an advert is offered on opening. Unsubscribe undoes the hooks and can
 * be called repeatedly.
 */
#include "UI/LobbyPanel.h"

#include "Ads/AdsManager.h"
#include "Hero/CameraOrbit.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/GameInformation.h"
#include "Services/Input/IInputService.h"
#include "UI/ButtonMonoBehaivour.h"
#include "Web/AdsPauser.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(LobbyPanel);

void LobbyPanel::Reflect(engine::Fields& fields) {
    Panel::Reflect(fields);
    fields.Field("_goToLobbyButton", _goToLobbyButton);
    fields.Field("_shopPanel", _shopPanel);
    fields.Field("_settingsPanel", _settingsPanel);
    fields.Field("_gemsShopPanel", _gemsShopPanel);
    fields.Field("_startText", _startText);
    fields.Field("_continueText", _continueText);
    fields.Field("_stopsGameTime", _stopsGameTime);
}

void LobbyPanel::Awake() {
    _inputService = AllServices::Container().Single<IInputService>();
    if (_inputService != nullptr) {
        _inputService->SwapLobbyPanel().Add(this, &LobbyPanel::OnSwapLobbyPanel);
    }
    // The button is remembered as a raw pointer beside its handle, so that Unsubscribe can tell
    // whether the handle still gives the button that was hooked.
    if (ButtonMonoBehaivour* button = _goToLobbyButton.Get()) {
        button->ButtonClick().Add(this, &LobbyPanel::OnGoToLobby);
        _subscribedButton = button;
    }
}

void LobbyPanel::Start() {
    Open(!GameInformation::GameContinue);
}

// Deleted without OnDestroy (the process ending), the input service may already be gone: only the
// button, checked through its handle, is let go of here.
LobbyPanel::~LobbyPanel() {
    _inputService = nullptr;
    Unsubscribe();
}

void LobbyPanel::OnDestroy() {
    Unsubscribe();
}

void LobbyPanel::Unsubscribe() {
    // Clearing each pointer after its removal makes the destructor's call after OnDestroy do
    // nothing.
    if (_inputService != nullptr) {
        _inputService->SwapLobbyPanel().Remove(this, &LobbyPanel::OnSwapLobbyPanel);
        _inputService = nullptr;
    }
    if (_subscribedButton != nullptr) {
        // Only the pointer from the handle is followed; _subscribedButton is just compared, since
        // its button may have been destroyed first.
        if (ButtonMonoBehaivour* button = _goToLobbyButton.Get(); button == _subscribedButton) {
            button->ButtonClick().Remove(this, &LobbyPanel::OnGoToLobby);
        }
        _subscribedButton = nullptr;
    }
}

void LobbyPanel::OnGoToLobby() {
    Open(true);
}

void LobbyPanel::AfterOpen(bool open) {
    if (_stopsGameTime) {
        // Closing sets the scale to 1 whatever it was before opening, so a slowed or sped-up game
        // does not get its old scale back.
        engine::Time::SetTimeScale(open ? 0.0f : 1.0f);
    } else {
        HoldTheHero(open);
    }
    if (open) {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->TryShowInterstitial();
        }
    }
}

// Where time runs on behind the menu (the lobby's plaza), the hero stands still while the menu is
// open: the keys and the stick that move through the menu must not also walk it off.
void LobbyPanel::HoldTheHero(bool hold) {
    // Looked up on each call rather than kept; a scene without a hero is normal and leaves nothing
    // to hold.
    Hero* hero = engine::Object::FindObjectOfType<Hero>();
    if (hero == nullptr) {
        return;
    }
    if (HeroMove* move = hero->GetHeroMove()) {
        move->SetEnabled(!hold);
    }
    if (CameraOrbit* camera = hero->Main()) {
        camera->SetEnabled(!hold);
    }
}

bool LobbyPanel::IsAnyPanelOver() const {
    for (const engine::Ref<engine::GameObject>* panel : {&_shopPanel, &_settingsPanel, &_gemsShopPanel}) {
        if (engine::GameObject* object = panel->Get(); object != nullptr && object->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

void LobbyPanel::OnSwapLobbyPanel() {
    const AdsPauser* pauser = AdsPauser::Instance();
    // These conditions block closing as well as opening, so the input cannot close the menu from
    // under a shop or settings panel.
    if (!_canOpenPanel || IsAnyPanelOver() || (pauser != nullptr && pauser->IsAdsPaused())) {
        return;
    }
    if (!IsOpen()) {
        Open(true);
        return;
    }
    Open(false);
    // Reached only when this input closes the menu; closing it from Start leaves the captions as
    // they were.
    if (engine::GameObject* start = _startText.Get()) {
        start->SetActive(false);
    }
    if (engine::GameObject* resume = _continueText.Get()) {
        resume->SetActive(true);
    }
}

}  // namespace game
