/*
 * Fades a canvas group in and out with coroutines that run on the shared ICoroutineRunner service,
 * not on this component. Show and Hide each build a fade and pass it to StartFade, which stops the
 * previous one so that two fades do not pull the alpha in opposite directions. IsOpened flips at
 * once, ahead of the visible change.
 */
#include "UI/HoverPanel.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(HoverPanel);

void HoverPanel::Reflect(engine::Fields& fields) {
    fields.Field("_canvasGroup", _canvasGroup);
    fields.Field("_changeSpeed", _changeSpeed);
    fields.Field("_hideDelay", _hideDelay);
}

void HoverPanel::Awake() {
    _coroutineRunner = AllServices::Container().Single<ICoroutineRunner>();
}

void HoverPanel::OnDestroy() {
    // The runner does not end with this component, so a fade still in progress has to be stopped
    // here explicitly.
    if (_coroutineRunner != nullptr && _changeCanvasAlpha.IsValid()) {
        _coroutineRunner->StopCoroutine(_changeCanvasAlpha);
    }
    _changeCanvasAlpha = {};
}

void HoverPanel::Show() {
    IsOpened = true;
    StartFade(ShowFade(_canvasGroup, _changeSpeed));
}

void HoverPanel::Hide() {
    IsOpened = false;
    StartFade(HideFade(_canvasGroup, _changeSpeed, _hideDelay));
}

void HoverPanel::HideForeverWithoutDelay() {
    _canShow = false;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void HoverPanel::StartFade(engine::Routine fade) {
    // Without a runner the alpha stays as it is, although Show or Hide has already changed
    // IsOpened.
    if (_coroutineRunner == nullptr) {
        return;
    }
    if (_changeCanvasAlpha.IsValid()) {
        _coroutineRunner->StopCoroutine(_changeCanvasAlpha);
    }
    _changeCanvasAlpha = _coroutineRunner->StartCoroutine(std::move(fade));
}

// The fades run on the runner, which outlives the panel: they hold the group by handle only.
engine::Routine HoverPanel::ShowFade(engine::Ref<engine::CanvasGroup> group, float speed) {
    // The handle is read again after every frame, so the loop ends if the group has gone in the
    // meantime.
    while (engine::CanvasGroup* live = group.Get()) {
        if (live->Alpha() >= 1.0f) {
            co_return;
        }
        // The speed is alpha per second: at speed 2 and a frame of 0.25 s each step adds 0.5, so a
        // fade from 0 reaches 1 in two steps. It starts from the current alpha, so an interrupted
        // fade-out turns round without a jump.
        live->SetAlpha(live->Alpha() + speed * engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
}

engine::Routine HoverPanel::HideFade(engine::Ref<engine::CanvasGroup> group, float speed, float delay) {
    // The wait comes before the first change, so a Show during the delay stops this routine while
    // the alpha is still untouched by it.
    co_await engine::Seconds(delay);
    while (engine::CanvasGroup* live = group.Get()) {
        if (live->Alpha() <= 0.0f) {
            co_return;
        }
        live->SetAlpha(live->Alpha() - speed * engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
}

}  // namespace game
