/*
 * Mirrors the SDK's current advert onto UI widgets by polling it in Update. The advert's number
 * and whole seconds left are compared with those last drawn, so text and colour are set only on a
 * change. The close button just asks the SDK to end the advert; Update hides the screen once it
 * finds none showing.
 */
#include "Ads/HouseAdvertScreen.h"

#include <cmath>

#include "engine/ads/AdsSdk.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void HouseAdvertScreen::Reflect(engine::Fields& fields) {
    fields.Field("_screen", _screen);
    fields.Field("_tip", _tip);
    fields.Field("_countdown", _countdown);
    fields.Field("_picture", _picture);
    fields.Field("_close", _close);
    fields.Field("_tips", _tips);
    fields.Field("_pictures", _pictures);
}

void HouseAdvertScreen::Awake() {
    if (engine::Button* close = _close.Get()) {
        close->OnClick().Add(this, &HouseAdvertScreen::OnClose);
    }
    if (engine::GameObject* screen = _screen.Get()) {
        screen->SetActive(false);
    }
}

void HouseAdvertScreen::OnDestroy() {
    if (engine::Button* close = _close.Get()) {
        close->OnClick().Remove(this, &HouseAdvertScreen::OnClose);
    }
}

void HouseAdvertScreen::OnClose() {
    engine::AdsSdk::CloseShowing();
}

void HouseAdvertScreen::Update() {
    const engine::AdsShowing* showing = engine::AdsSdk::Showing();
    engine::GameObject* screen = _screen.Get();
    if (screen != nullptr && screen->ActiveSelf() != (showing != nullptr)) {
        screen->SetActive(showing != nullptr);
    }
    if (showing == nullptr) {
        // Zero stands for no advert drawn, so the next one is set up afresh.
        _shownNumber = 0;
        return;
    }
    if (showing->Number != _shownNumber) {
        _shownNumber = showing->Number;
        // No running countdown gives -1, so the new advert's seconds are drawn below even if they
        // equal the last advert's.
        _shownSeconds = -1;
        if (engine::Text* tip = _tip.Get(); tip != nullptr && !_tips.empty()) {
            // Taking 1 off starts the list at its first entry: with three tips, adverts 1, 2, 3
            // and 4 use entries 0, 1, 2 and 0.
            tip->SetText(engine::Localization::Translate(_tips[static_cast<std::size_t>(_shownNumber - 1) % _tips.size()]));
        }
        if (engine::Image* picture = _picture.Get(); picture != nullptr && !_pictures.empty()) {
            picture->SetColor(_pictures[static_cast<std::size_t>(_shownNumber - 1) % _pictures.size()]);
        }
    }
    // Rounding up shows 5 for 4.2 seconds left, and 0 only once no time remains.
    const int seconds = static_cast<int>(std::ceil(showing->SecondsLeft()));
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        if (engine::Text* countdown = _countdown.Get()) {
            countdown->SetText(engine::Localization::Translate("Advert") + " · " + std::to_string(seconds));
        }
    }
}

PEAKRUN_REGISTER_COMPONENT(HouseAdvertScreen);

}  // namespace game
