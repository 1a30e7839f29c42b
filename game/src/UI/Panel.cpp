/*
 * Runs both opening and closing through Open(bool). The content object's own active flag is the
 * only record of being open, so listeners and AfterOpen already see the new state.
 */
#include "UI/Panel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(Panel);

void Panel::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_panel", _panel);
}

bool Panel::IsOpen() const {
    const engine::GameObject* panel = _panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void Panel::Open(bool open) {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(open);
    }
    // A missing panel object skips only the activation; the event and AfterOpen still run.
    if (open) {
        SelectFirstControl();
        if (_onOpen.HasSubscribers()) {
            _onOpen.Invoke();
        }
    } else if (_onClose.HasSubscribers()) {
        _onClose.Invoke();
    }
    AfterOpen(open);
}

void Panel::AfterOpen(bool) {}

void Panel::SelectFirstControl() {
    engine::GameObject* panel = _panel.Get();
    if (panel == nullptr || !panel->ActiveInHierarchy()) {
        return;
    }
    // A selection already inside the panel is kept, so opening it again does not move the player's
    // place.
    if (const engine::GameObject* selected = engine::EventSystem::Selected();
        selected != nullptr && selected->GetTransform().IsChildOf(panel->GetTransform())) {
        return;
    }
    for (engine::Selectable* control : panel->GetComponentsInChildren<engine::Selectable>()) {
        // Controls with another navigation mode or that are not interactable are passed over; if
        // none fits, the selection stays where it was.
        if (control->Navigation() == engine::SelectableNavigation::Automatic && control->IsInteractable()) {
            control->Select();
            return;
        }
    }
}

}  // namespace game
