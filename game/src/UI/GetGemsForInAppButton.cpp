/*
 * Labels the button with _count and passes _id to the in-app shop on click. No gems are added here
 * and _count feeds only the label, so it has to agree with what the product grants.
 */
#include "UI/GetGemsForInAppButton.h"

#include "Web/InAppYandex.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GetGemsForInAppButton);

void GetGemsForInAppButton::Reflect(engine::Fields& fields) {
    ButtonMonoBehaivour::Reflect(fields);
    fields.Field("_id", _id);
    fields.Field("_count", _count);
    fields.Field("_text", _text);
}

void GetGemsForInAppButton::Start() {
    if (engine::Text* text = _text.Get()) {
        text->SetText(std::to_string(_count));
    }
}

void GetGemsForInAppButton::OnButtonClick() {
    if (InAppYandex* shop = InAppYandex::Instance()) {
        shop->Buy(_id);
    }
    // Raised even when there is no shop instance.
    RaiseButtonClick();
}

}  // namespace game
