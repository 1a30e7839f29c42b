/*
 * Follows the panel's open and close events to switch input to the menu behind off and on, and
 * restores the selection afterwards. Update records the last selected object that lies under one
 * of the _behind groups, and OnPanelClose goes back to it. Awake makes the subscriptions, and both
 * OnDestroy and the destructor drop them through Unsubscribe.
 */
#include "UI/MenuFocus.h"

#include "UI/Panel.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(MenuFocus);

void MenuFocus::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
    fields.Field("_behind", _behind);
}

void MenuFocus::Awake() {
    if (Panel* panel = _panel.Get()) {
        panel->OnOpen().Add(this, &MenuFocus::OnPanelOpen);
        panel->OnClose().Add(this, &MenuFocus::OnPanelClose);
        _subscribed = panel;
    }
}

// The panel hands the selection to its own first control before it raises OnOpen, so the control
// to come back to is the last one selected in the menu behind, followed here frame by frame.
void MenuFocus::Update() {
    engine::GameObject* selected = engine::EventSystem::Selected();
    if (selected == nullptr) {
        return;
    }
    for (const engine::Ref<engine::CanvasGroup>& part : _behind) {
        if (const engine::CanvasGroup* behind = part.Get();
            behind != nullptr && selected->GetTransform().IsChildOf(behind->GetGameObject().GetTransform())) {
            // A selection inside the panel is not under these groups, so it leaves the remembered
            // control untouched.
            _returnTo = selected;
        }
    }
}

void MenuFocus::SetBehindInteractable(bool interactable) {
    for (const engine::Ref<engine::CanvasGroup>& part : _behind) {
        if (engine::CanvasGroup* behind = part.Get()) {
            behind->SetInteractable(interactable);
        }
    }
}

void MenuFocus::OnPanelOpen() {
    SetBehindInteractable(false);
}

void MenuFocus::OnPanelClose() {
    // Input comes back first, so that the control below is tested and selected with its menu
    // already enabled.
    SetBehindInteractable(true);
    engine::GameObject* back = _returnTo.Get();
    engine::Selectable* control = back != nullptr ? back->GetComponent<engine::Selectable>() : nullptr;
    // The remembered control may have been destroyed, hidden or disabled while the panel was open;
    // the selection is then left as it is.
    if (control != nullptr && back->ActiveInHierarchy() && control->IsInteractable()) {
        control->Select();
    }
}

MenuFocus::~MenuFocus() {
    Unsubscribe();
}

void MenuFocus::OnDestroy() {
    Unsubscribe();
}

void MenuFocus::Unsubscribe() {
    // The raw pointer is used only while the handle still yields the same panel, so a panel
    // destroyed earlier is not touched. Clearing it afterwards makes a second call harmless.
    if (_subscribed != nullptr && _panel.Get() == _subscribed) {
        _subscribed->OnOpen().Remove(this, &MenuFocus::OnPanelOpen);
        _subscribed->OnClose().Remove(this, &MenuFocus::OnPanelClose);
    }
    _subscribed = nullptr;
}

}  // namespace game
