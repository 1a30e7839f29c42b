/*
 * Passes both members to the field visitor under fixed names.
 */
#include "Web/PurchaseData.h"

#include "engine/core/Fields.h"

namespace game {

void PurchaseData::Reflect(engine::Fields& fields) {
    fields.Field("Id", Id);
    fields.Field("Count", Count);
}

}  // namespace game
