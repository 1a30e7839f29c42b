/*
 * Drives one level button of the lobby. Initialize must come first: it sets the number that a
 * click later uses, shows the locks and attaches the click handler. OpenLevel lifts the locks on
 * screen afterwards, and StopListening detaches the handler on either way out.
 */
#include "UI/LobbyButton.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/LoadLevelData.h"
#include "UI/LobbyLevelList.h"
#include "UI/OpenLevelButton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(LobbyButton);

void LobbyButton::Reflect(engine::Fields& fields) {
    fields.Field("_image", _image);
    fields.Field("_levelNumberText", _levelNumberText);
    fields.Field("_button", _button);
    fields.Field("_openForAds", _openForAds);
    fields.Field("_openForGems", _openForGems);
    fields.Field("_animator", _animator);
    fields.Field("_animationKey", _animationKey);
}

void LobbyButton::Initialize(int levelNumber, bool interactable, bool forAds, bool forGems, int gemsCount,
                             bool /*showAnimation*/, const std::string& sprite, const std::string& name) {
    bool buttonInteractable = interactable;
    // Without either flag the save is not consulted and the caller's interactable stands. With
    // one, the answer from Locks replaces it, and a level that is still locked is marked as such
    // in the save.
    if (forAds || forGems) {
        const LobbyLevelList::Entry locks = LobbyLevelList::Locks(levelNumber, forAds, forGems);
        buttonInteractable = locks.Interactable;
        if (locks.ShowAdsLock) {
            if (OpenLevelButton* lock = _openForAds.Get()) {
                lock->Show(true);
            }
        }
        if (locks.ShowGemsLock) {
            // Stored only while the gem lock shows, so GemsCost() stays 0 for a level that needs
            // no gems.
            _gemsCost = gemsCount;
            if (OpenLevelButton* lock = _openForGems.Get()) {
                lock->Show(true);
            }
        }
    }
    _levelNumber = levelNumber;
    if (engine::Text* text = _levelNumberText.Get()) {
        text->SetText(engine::Localization::Translate(name));
    }
    if (engine::Image* image = _image.Get()) {
        image->SetSprite(sprite);
    }
    if (engine::Button* button = _button.Get()) {
        // A repeated Initialize must not add the handler a second time, or one click would enter
        // the level twice.
        if (_listening == nullptr) {
            button->OnClick().Add(this, &LobbyButton::OnButtonClick);
            _listening = button;
        }
        button->SetInteractable(buttonInteractable);
    }
}

// Changes only what is on screen; the opened mark in the save is written by LobbyLevelList.
void LobbyButton::OpenLevel() {
    for (engine::Ref<OpenLevelButton>* lock : {&_openForAds, &_openForGems}) {
        if (OpenLevelButton* button = lock->Get()) {
            button->Hide();
        }
    }
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
    }
}

void LobbyButton::OnButtonClick() {
    if (IGameStateMachine* machine = AllServices::Container().Single<IGameStateMachine>()) {
        // Level 1 loads build index 2.
        machine->Enter<LoadLevelState, LoadLevelData>(LoadLevelData(_levelNumber + 1));
    }
}

LobbyButton::~LobbyButton() {
    StopListening();
}

void LobbyButton::OnDestroy() {
    StopListening();
}

void LobbyButton::StopListening() {
    // _listening is a raw pointer, so it is followed only while the handle still gives that same
    // button. Clearing it afterwards makes the second call, from the destructor after OnDestroy,
    // do nothing.
    if (_listening != nullptr && _button.Get() == _listening) {
        _listening->OnClick().Remove(this, &LobbyButton::OnButtonClick);
    }
    _listening = nullptr;
}

}  // namespace game
