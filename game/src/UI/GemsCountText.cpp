/*
 * Writes the gem count into the Text component on the same object. Start fills in the saved
 * balance; later changes come from GemsCountChange, or, with _isGameText set, from callers of
 * UpdateText, as no event is followed then.
 */
#include "UI/GemsCountText.h"

#include <string>

#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void GemsCountText::Reflect(engine::Fields& fields) {
    fields.Field("_isGameText", _isGameText);
}

void GemsCountText::Awake() {
    _text = GetComponent<engine::Text>();
    if (!_isGameText) {
        SaveLoadSystem::GemsCountChange.Add(this, &GemsCountText::OnGemsCountChange);
        _subscribed = true;
    }
}

void GemsCountText::Start() {
    UpdateText();
}

// The removal depends on _subscribed, not on _isGameText, so it matches what Awake really did.
void GemsCountText::OnDestroy() {
    if (_subscribed) {
        SaveLoadSystem::GemsCountChange.Remove(this, &GemsCountText::OnGemsCountChange);
        _subscribed = false;
    }
}

void GemsCountText::UpdateText() {
    OnGemsCountChange(SaveLoadSystem::GemsCount());
}

// Sets the text only when the digits differ, so a repeated count leaves the element untouched.
void GemsCountText::OnGemsCountChange(int count) {
    engine::Text* text = _text.Get();
    std::string shown = std::to_string(count);
    if (text != nullptr && text->GetText() != shown) {
        text->SetText(std::move(shown));
    }
}

PEAKRUN_REGISTER_COMPONENT(GemsCountText);

}  // namespace game
