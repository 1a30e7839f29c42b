/*
 * Waits one frame, then either hides its own object (no skin panel, or the skin is already owned)
 * or listens to the panel and the button. A click only asks the panel to buy; hiding depends on
 * the panel's SkinBuyed event, so an attempt that raises no event leaves the button in place.
 */
#include "UI/GetFreeSkinPanel.h"

#include "UI/SkinPanel.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GetFreeSkinPanel);

void GetFreeSkinPanel::Reflect(engine::Fields& fields) {
    fields.Field("_skinPanel", _skinPanel);
    fields.Field("_button", _button);
}

void GetFreeSkinPanel::Start() {
    StartCoroutine(WaitAFrameAndSubscribe());
}

engine::Routine GetFreeSkinPanel::WaitAFrameAndSubscribe() {
    // The shop's panels initialise on their first frame; this one looks after them.
    co_await engine::NextFrame();
    // Read after the wait, not before it, so the check sees the reference and the ownership as
    // they are one frame later.
    SkinPanel* panel = _skinPanel.Get();
    if (panel == nullptr || panel->IsSkinPurchased()) {
        GetGameObject().SetActive(false);
        co_return;
    }
    panel->SkinBuyed().Add(this, &GetFreeSkinPanel::OnSkinBuyed);
    _subscribedPanel = panel;
    if (engine::Button* button = _button.Get()) {
        button->OnClick().Add(this, &GetFreeSkinPanel::OnButtonClick);
        _subscribedButton = button;
    }
    // Set even without a button, because the panel's handler is in place by now and has to be
    // removed later.
    _isSubscribed = true;
}

void GetFreeSkinPanel::OnButtonClick() {
    if (SkinPanel* panel = _skinPanel.Get()) {
        panel->TryBuySkin();
    }
}

void GetFreeSkinPanel::OnSkinBuyed() {
    GetGameObject().SetActive(false);
}

// Covers a destruction without OnDestroy; if that has run, _isSubscribed is already false and this
// call does nothing.
GetFreeSkinPanel::~GetFreeSkinPanel() {
    Unsubscribe();
}

void GetFreeSkinPanel::OnDestroy() {
    Unsubscribe();
}

void GetFreeSkinPanel::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    // Each raw pointer is used only while its handle still yields the same object, so a panel or
    // button that is gone or was replaced is not touched through it.
    if (_subscribedPanel != nullptr && _skinPanel.Get() == _subscribedPanel) {
        _subscribedPanel->SkinBuyed().Remove(this, &GetFreeSkinPanel::OnSkinBuyed);
    }
    if (_subscribedButton != nullptr && _button.Get() == _subscribedButton) {
        _subscribedButton->OnClick().Remove(this, &GetFreeSkinPanel::OnButtonClick);
    }
}

}  // namespace game
