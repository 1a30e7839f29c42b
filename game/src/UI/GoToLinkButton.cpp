/*
 * Hands _url unchanged to ExternalBrowser on click; no result is checked, so ButtonClick does not
 * tell whether a page opened.
 */
#include "UI/GoToLinkButton.h"

#include "engine/core/ExternalBrowser.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GoToLinkButton);

void GoToLinkButton::Reflect(engine::Fields& fields) {
    ButtonMonoBehaivour::Reflect(fields);
    fields.Field("_url", _url);
}

void GoToLinkButton::OnButtonClick() {
    engine::ExternalBrowser::Open(_url);
    RaiseButtonClick();
}

}  // namespace game
