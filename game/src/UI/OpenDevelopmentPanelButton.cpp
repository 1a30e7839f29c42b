/*
 * Counts clicks towards opening a panel and passes each click on to the ButtonClick listeners.
 */
#include "UI/OpenDevelopmentPanelButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(OpenDevelopmentPanelButton);

void OpenDevelopmentPanelButton::Reflect(engine::Fields& fields) {
    ButtonMonoBehaivour::Reflect(fields);
    fields.Field("_panel", _panel);
}

void OpenDevelopmentPanelButton::OnButtonClick() {
    ++_counter;
    // Later clicks pass too, so they show the panel again if something has hidden it.
    if (_counter >= ClicksToOpen) {
        if (engine::GameObject* panel = _panel.Get()) {
            panel->SetActive(true);
        }
    }
    RaiseButtonClick();
}

}  // namespace game
