/*
 * Keeps a label in step with the stored death count. Start subscribes and then calls the handler
 * itself, because the event reports only changes and the label needs a first value.
 */
#include "UI/DeathCountText.h"

#include <string>

#include "Logic/SaveLoadSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(DeathCountText);

void DeathCountText::Start() {
    SaveLoadSystem::DeathCountChanged.Add(this, &DeathCountText::OnDeathCountChanged);
    _subscribed = true;
    OnDeathCountChanged(SaveLoadSystem::DeathCount());
}

void DeathCountText::OnDestroy() {
    // An object destroyed before its Start has no listener to remove.
    if (_subscribed) {
        SaveLoadSystem::DeathCountChanged.Remove(this, &DeathCountText::OnDeathCountChanged);
        _subscribed = false;
    }
}

void DeathCountText::OnDeathCountChanged(int count) {
    if (engine::Text* text = GetComponent<engine::Text>()) {
        text->SetText(engine::Localization::Translate("Deaths") + ": " + std::to_string(count));
    }
}

}  // namespace game
