/*
 * Releases the cursor lock once, when the component starts.
 */
#include "UI/CursorUnlocker.h"

#include "Logic/GameInformation.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(CursorUnlocker);

void CursorUnlocker::Start() {
    GameInformation::LockCursor(false);
}

}  // namespace game
