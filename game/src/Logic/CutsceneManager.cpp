/*
 * Plays a cutscene as a chain of curtain events around one coroutine. Show and ShowAfterStart
 * store the timeline and call DisableUi, StartCutscene launches PlayCutscene, and
 * OnCurtainClosedAfterCutscene undoes what DisableUi and StartCutscene switched off. The closings
 * before and after the sequence raise the same Showed event, so each handler is subscribed for its
 * own closing and removes itself when it runs. A service that is null is skipped, and without a
 * curtain the same steps run directly after one another.
 */
#include "Logic/CutsceneManager.h"

#include "Hero/Hero.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Logic/ILoadingCurtain.h"
#include "Services/Input/IInputService.h"
#include "UI/HUD.h"
#include "Web/AdsPauser.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CutsceneManager::Reflect(engine::Fields& /*fields*/) {}

void CutsceneManager::Awake() {
    const AllServices& services = AllServices::Container();
    _loadingCurtain = services.Single<ILoadingCurtain>();
    _inputService = services.Single<IInputService>();
    _gameFactory = services.Single<IGameFactory>();
    _coroutineRunner = services.Single<ICoroutineRunner>();
}

// _showing is set before the service checks, so it is true even when neither service exists. Only
// OnCurtainClosedAfterCutscene clears it.
void CutsceneManager::DisableUi() {
    _showing = true;
    if (_inputService != nullptr) {
        _inputService->Disable();
    }
    if (_gameFactory != nullptr) {
        if (HUD* hud = _gameFactory->CurrentHud()) {
            hud->HideGamePanel();
        }
    }
}

void CutsceneManager::ShowAfterStart(engine::TimelinePlayer& cutscene) {
    _currentCutscene = &cutscene;
    DisableUi();
    StartCutscene();
}

void CutsceneManager::Show(engine::TimelinePlayer& cutscene) {
    _currentCutscene = &cutscene;
    if (_loadingCurtain == nullptr) {
        DisableUi();
        StartCutscene();
        return;
    }
    _loadingCurtain->Show();
    DisableUi();
    // Added for this one closing; StartCutscene must wait for it, or the hero's camera would
    // switch off in view of the player.
    _loadingCurtain->Showed().Add(this, &CutsceneManager::OnCurtainClosedBeforeCutscene);
}

void CutsceneManager::OnCurtainClosedBeforeCutscene() {
    // Without this removal the closing after the sequence would call StartCutscene again and
    // replay the cutscene.
    _loadingCurtain->Showed().Remove(this, &CutsceneManager::OnCurtainClosedBeforeCutscene);
    StartCutscene();
}

void CutsceneManager::StartCutscene() {
    if (_gameFactory != nullptr) {
        if (Hero* hero = _gameFactory->CurrentHero()) {
            hero->SetActiveCamera(false);
        }
    }
    // OnDestroy makes the same test on _coroutineRunner, so the handle is given back to whichever
    // object started the routine.
    if (_coroutineRunner != nullptr) {
        _cutsceneCoroutine = _coroutineRunner->StartCoroutine(PlayCutscene());
    } else {
        _cutsceneCoroutine = StartCoroutine(PlayCutscene());
    }
}

namespace {

bool IsAdvertShowing() {
    // No pauser counts as no advert, so PlayCutscene goes straight on instead of waiting.
    const AdsPauser* pauser = AdsPauser::Instance();
    return pauser != nullptr && pauser->IsAdsPaused();
}

bool IsNoAdvertShowing() {
    return !IsAdvertShowing();
}

}  // namespace

engine::Routine CutsceneManager::PlayCutscene() {
    // An advert on screen (the interstitial offered while the level loaded) holds its own pause: the
    // sequence waits for it, so that it is not played unseen behind the advert, and the advert's pause
    // is not taken for the game's and put back after the sequence, freezing the level.
    if (IsAdvertShowing()) {
        co_await engine::Until(&IsNoAdvertShowing);
    }
    // If the scale is 0 on entry, 0 is stored, the sequence runs at 1, and 0 is put back at the
    // end. Left at 0, the wait in game time below would not finish.
    _pastTimescale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(1.0f);
    // Stays 0 when the timeline is already gone; the sequence then moves on to its closing steps
    // at once, and input still comes back.
    double duration = 0.0;
    if (engine::TimelinePlayer* cutscene = _currentCutscene.Get()) {
        // Hold keeps the last pose after the timeline ends, while the curtain is still closing
        // over it; Stop is called once the screen is covered.
        cutscene->SetWrapMode(engine::TimelinePlayer::WrapMode::Hold);
        cutscene->Play();
        duration = cutscene->Duration();
    }
    if (_loadingCurtain != nullptr) {
        _loadingCurtain->Hide();
    }
    co_await engine::EndOfFrame();
    co_await engine::Seconds(static_cast<float>(duration));
    // With a curtain the cleanup waits for Showed, so the cameras swap unseen; without one it is
    // called directly. Both paths end in the same method.
    if (_loadingCurtain != nullptr) {
        _loadingCurtain->Show();
        _loadingCurtain->Showed().Add(this, &CutsceneManager::OnCurtainClosedAfterCutscene);
        engine::Time::SetTimeScale(_pastTimescale);
    } else {
        engine::Time::SetTimeScale(_pastTimescale);
        OnCurtainClosedAfterCutscene();
    }
}

void CutsceneManager::OnCurtainClosedAfterCutscene() {
    if (_loadingCurtain != nullptr) {
        // The curtain also serves other users, and a handler left behind would run this cleanup
        // again on their next closing.
        _loadingCurtain->Showed().Remove(this, &CutsceneManager::OnCurtainClosedAfterCutscene);
        _loadingCurtain->Hide();
    }
    if (engine::TimelinePlayer* cutscene = _currentCutscene.Get()) {
        cutscene->Stop();
    }
    if (_gameFactory != nullptr) {
        if (HUD* hud = _gameFactory->CurrentHud()) {
            hud->ShowGamePanel();
        }
        if (Hero* hero = _gameFactory->CurrentHero()) {
            hero->SetActiveCamera(true);
        }
    }
    if (_inputService != nullptr) {
        _inputService->Enable();
    }
    // Cleared last, so IsShowing turns false only after the panel, camera and input have been
    // handed back.
    _showing = false;
}

void CutsceneManager::OnDestroy() {
    if (_loadingCurtain != nullptr) {
        // Destruction can come during either closing, so both handlers are taken off; a later
        // Showed would otherwise call into a destroyed object.
        _loadingCurtain->Showed().Remove(this, &CutsceneManager::OnCurtainClosedBeforeCutscene);
        _loadingCurtain->Showed().Remove(this, &CutsceneManager::OnCurtainClosedAfterCutscene);
    }
    if (_cutsceneCoroutine.IsValid()) {
        if (_coroutineRunner != nullptr) {
            _coroutineRunner->StopCoroutine(_cutsceneCoroutine);
        } else {
            StopCoroutine(_cutsceneCoroutine);
        }
    }
    Singleton<CutsceneManager>::OnDestroy();
}

PEAKRUN_REGISTER_COMPONENT(CutsceneManager);

}  // namespace game
