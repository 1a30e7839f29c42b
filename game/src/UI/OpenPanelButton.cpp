/*
 * Passes a click to the panel as Open(_open), then announces the click.
 */
#include "UI/OpenPanelButton.h"

#include "UI/Panel.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(OpenPanelButton);

void OpenPanelButton::Reflect(engine::Fields& fields) {
    ButtonMonoBehaivour::Reflect(fields);
    fields.Field("_panel", _panel);
    fields.Field("_open", _open);
}

void OpenPanelButton::OnButtonClick() {
    if (Panel* panel = _panel.Get()) {
        panel->Open(_open);
    }
    // Raised even when no panel is set, and after the panel has changed state.
    RaiseButtonClick();
}

}  // namespace game
