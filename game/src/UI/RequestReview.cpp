/*
 * Lets one click through per component; the flag is set before ButtonClick is raised, so a
 * listener that clicks again is ignored.
 */
#include "UI/RequestReview.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(RequestReview);

void RequestReview::OnButtonClick() {
    if (_reviewRequested) {
        return;
    }
    _reviewRequested = true;
    engine::Debug::Log("Review requested");
    RaiseButtonClick();
}

}  // namespace game
