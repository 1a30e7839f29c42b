/*
 * Mirrors the gem balance into a label: Awake subscribes to the change event, and Start pushes the
 * current balance through the same handler.
 */
#include "UI/ShopGemsText.h"

#include <string>

#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(ShopGemsText);

void ShopGemsText::Reflect(engine::Fields& fields) {
    fields.Field("_text", _text);
}

void ShopGemsText::Awake() {
    SaveLoadSystem::GemsCountChange.Add(this, &ShopGemsText::OnGemsCountChange);
    _subscribed = true;
}

void ShopGemsText::Start() {
    // The event reports changes only, so the balance at start has to be read here.
    OnGemsCountChange(SaveLoadSystem::GemsCount());
}

// The balance's event is static: a text deleted without OnDestroy must leave it.
ShopGemsText::~ShopGemsText() {
    Unsubscribe();
}

void ShopGemsText::OnDestroy() {
    Unsubscribe();
}

void ShopGemsText::Unsubscribe() {
    // The flag lets OnDestroy and the destructor both call this: the second call does nothing, nor
    // does one on a text whose Awake never ran.
    if (_subscribed) {
        SaveLoadSystem::GemsCountChange.Remove(this, &ShopGemsText::OnGemsCountChange);
        _subscribed = false;
    }
}

void ShopGemsText::OnGemsCountChange(int count) {
    if (engine::Text* text = _text.Get()) {
        text->SetText(std::to_string(count));
    }
}

}  // namespace game
