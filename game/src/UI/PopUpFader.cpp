/*
 * Moves the canvas group's alpha toward 1 or 0 in LateUpdate, as the animator's state demands.
 * Start jumps directly to that value, so the first frame does not fade from the authored alpha.
 */
#include "UI/PopUpFader.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(PopUpFader);

void PopUpFader::Reflect(engine::Fields& fields) {
    fields.Field("_animator", _animator);
    fields.Field("_canvasGroup", _canvasGroup);
    fields.Field("_shownState", _shownState);
    fields.Field("_fadeSpeed", _fadeSpeed);
}

bool PopUpFader::IsShowing() const {
    const engine::Animator* animator = _animator.Get();
    // A missing animator counts as hidden, so the group fades out.
    return animator != nullptr && animator->IsInState(_shownState);
}

void PopUpFader::Start() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(IsShowing() ? 1.0f : 0.0f);
    }
}

void PopUpFader::LateUpdate() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    const float target = IsShowing() ? 1.0f : 0.0f;
    const float step = _fadeSpeed * engine::Time::UnscaledDeltaTime();
    const float alpha = group->Alpha();
    // The clamp stops at the target: at speed 4, a 0.1 s frame steps 0.4, so alpha 0.8 becomes 1,
    // not 1.2.
    group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

}  // namespace game
