/*
 * Registers the component and exposes its rectangle reference under "_rect", with no behaviour of
 * its own.
 */
#include "UI/ChatPanelPositionChanger.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ChatPanelPositionChanger::Reflect(engine::Fields& fields) {
    fields.Field("_rect", _rect);
}

PEAKRUN_REGISTER_COMPONENT(ChatPanelPositionChanger);

}  // namespace game
