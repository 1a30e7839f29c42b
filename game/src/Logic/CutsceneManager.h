#pragma once
// CutsceneManager: the one object of a level that shows its cutscenes (a single-instance component).
//
// Showing, with the player's input off and the HUD's game panel hidden for the whole time:
// - ShowAfterStart(cutscene) starts at once, without a curtain (the level-load curtain is still
//   opening over the first frames);
// - Show(cutscene) first closes the loading curtain and starts once it covers the screen.
// Starting switches the hero's camera off and runs the sequence on the shared routine runner: while an
// advert is on screen it first waits for the advert to end (the advert's pause is its own); then the
// time scale is remembered and set to 1 (a cutscene started while paused plays at normal speed), the
// timeline plays, the curtain opens; after the sequence's duration in game time the curtain closes
// again and the time scale goes back to what it was. Once the curtain has closed: the curtain opens,
// the timeline stops, the HUD's game panel shows, the hero's camera comes back and input is enabled.
// The hero's mover keeps running throughout (gravity acts on it) but hears no input.
//
// The four services are fetched once when the manager wakes. Destroying the manager stops a running
// sequence.

#include "Web/Singleton.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class ICoroutineRunner;
class IGameFactory;
class IInputService;
class ILoadingCurtain;

class CutsceneManager : public Singleton<CutsceneManager> {
public:
    void ShowAfterStart(engine::TimelinePlayer& cutscene);
    void Show(engine::TimelinePlayer& cutscene);
    void SetCurrentCutscene(engine::TimelinePlayer& cutscene) { _currentCutscene = &cutscene; }
    void DisableUi();
    void StartCutscene();

    // Whether a sequence is being shown (from Show or ShowAfterStart until input is back).
    bool IsShowing() const { return _showing; }
    engine::TimelinePlayer* CurrentCutscene() const { return _currentCutscene.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PlayCutscene();
    void OnCurtainClosedBeforeCutscene();
    void OnCurtainClosedAfterCutscene();

    ILoadingCurtain* _loadingCurtain = nullptr;
    IInputService* _inputService = nullptr;
    IGameFactory* _gameFactory = nullptr;
    ICoroutineRunner* _coroutineRunner = nullptr;
    engine::Ref<engine::TimelinePlayer> _currentCutscene;
    engine::Coroutine _cutsceneCoroutine;
    float _pastTimescale = 1.0f;
    bool _showing = false;
};

}  // namespace game
