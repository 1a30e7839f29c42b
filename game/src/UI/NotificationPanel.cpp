/*
 * Runs a reminder loop that fires an animation trigger at intervals until the skin is bought or
 * the panel goes away. Start waits one frame, then either hides the object or subscribes to the
 * purchase event and starts Remind on the shared runner. Fire records the time in GameInformation,
 * which Remind reads to decide its first pop-up. Stop ends both the routine and the subscription.
 */
#include "UI/NotificationPanel.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Logic/GameInformation.h"
#include "UI/TimeSkinPanel.h"
#include "Web/AdsPauser.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(NotificationPanel);

void NotificationPanel::Reflect(engine::Fields& fields) {
    fields.Field("_triggerName", _triggerName);
    fields.Field("_timeSkinPanel", _timeSkinPanel);
    fields.Field("_animator", _animator);
    fields.Field("_startDelay", _startDelay);
    fields.Field("_delay", _delay);
}

TimeSkinPanel* NotificationPanel::GetTimeSkinPanel() const {
    return _timeSkinPanel.Get();
}

void NotificationPanel::Start() {
    StartCoroutine(WaitAFrameAndStart());
}

engine::Routine NotificationPanel::WaitAFrameAndStart() {
    co_await engine::NextFrame();
    _adsPauser = AdsPauser::Instance();
    TimeSkinPanel* panel = _timeSkinPanel.Get();
    // With no countdown panel, or with the skin already owned, there is nothing to remind of, so
    // no subscription or routine is started.
    if (panel == nullptr || panel->IsSkinPurchased()) {
        OnSkinBuyed();
        co_return;
    }
    panel->SkinBuyed().Add(this, &NotificationPanel::OnSkinBuyed);
    _subscribedPanel = panel;
    _runner = AllServices::Container().Single<ICoroutineRunner>();
    // Without a runner the purchase subscription stays, but no reminders appear.
    if (_runner != nullptr) {
        _coroutine = _runner->StartCoroutine(Remind(engine::Ref<NotificationPanel>(this)));
    }
}

bool NotificationPanel::AdvertIsShowing() const {
    const AdsPauser* pauser = _adsPauser.Get();
    return pauser != nullptr && pauser->IsAdsPaused();
}

void NotificationPanel::Fire() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(_triggerName);
    }
    ++_shown;
    GameInformation::LastNotificationTime = engine::Time::GetTime();
}

// Runs on the shared runner, which outlives the panel: it holds the panel by handle and ends when the
// panel is gone (the panel also stops it when destroyed).
engine::Routine NotificationPanel::Remind(engine::Ref<NotificationPanel> panel) {
    const NotificationPanel* start = panel.Get();
    if (start == nullptr) {
        co_return;
    }
    co_await engine::Seconds(static_cast<float>(start->_startDelay));
    // The panel may have been destroyed during the wait, so the handle is read again instead of
    // reusing the pointer from before it.
    NotificationPanel* live = panel.Get();
    if (live == nullptr) {
        co_return;
    }
    const float last = GameInformation::LastNotificationTime;
    const float delay = static_cast<float>(live->_delay);
    // A stored time of 0 counts as no pop-up yet and lets the first one through whatever the
    // interval.
    if ((engine::Time::RealtimeSinceStartup() - last >= delay || last == 0.0f) && !live->AdvertIsShowing()) {
        live->Fire();
        co_await engine::Seconds(delay);
    } else {
        // Waits out what is left of the interval: a last time of 100, a present time of 120 and a
        // delay of 40 give 20 seconds.
        co_await engine::Seconds(last - engine::Time::RealtimeSinceStartup() + delay);
    }
    // Looks the panel up afresh on each turn, after the wait. A turn that meets an advert is
    // dropped, and the next try comes a full _delay later.
    while ((live = panel.Get()) != nullptr) {
        if (!live->AdvertIsShowing()) {
            live->Fire();
        }
        co_await engine::Seconds(static_cast<float>(live->_delay));
    }
}

void NotificationPanel::OnSkinBuyed() {
    GetGameObject().SetActive(false);
}

// Deleted without OnDestroy (the process ending), the runner may already be gone: only the panel's
// own subscription is dropped here.
NotificationPanel::~NotificationPanel() {
    _runner = nullptr;
    Stop();
}

void NotificationPanel::OnDestroy() {
    Stop();
}

void NotificationPanel::Stop() {
    // The runner is null when the destructor calls this or when a previous call has finished, and
    // the routine is then left alone.
    if (_runner != nullptr && _coroutine.IsValid()) {
        _runner->StopCoroutine(_coroutine);
    }
    _coroutine = {};
    _runner = nullptr;
    // The handle check avoids calling into a countdown panel that was destroyed first.
    if (_subscribedPanel != nullptr && _timeSkinPanel.Get() == _subscribedPanel) {
        _subscribedPanel->SkinBuyed().Remove(this, &NotificationPanel::OnSkinBuyed);
    }
    _subscribedPanel = nullptr;
}

}  // namespace game
