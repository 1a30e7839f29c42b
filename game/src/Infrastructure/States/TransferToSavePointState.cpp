/*
 * Subscribes to the curtain's closed event for a transfer, moves the hero when the event arrives,
 * and opens the curtain on exit. The subscription is shared state: Enter adds it, and
 * TransferHero, Exit and the destructor each remove it, so no later closing calls into a state
 * that is done or destroyed.
 */
#include "Infrastructure/States/TransferToSavePointState.h"

#include "Hero/Hero.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/States/GameLoopState.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Logic/LoadingCurtain.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"

namespace game {

TransferToSavePointState::TransferToSavePointState(LoadingCurtain* loadingCurtain,
                                                   IGameStateMachine& gameStateMachine,
                                                   IGameFactory* gameFactory,
                                                   IPersistantProgressService* progress)
    : _loadingCurtain(loadingCurtain),
      _gameStateMachine(gameStateMachine),
      _gameFactory(gameFactory),
      _progressService(progress) {}

TransferToSavePointState::~TransferToSavePointState() {
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        curtain->Showed().Remove(this, &TransferToSavePointState::TransferHero);
    }
}

void TransferToSavePointState::Enter() {
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        // Subscribed before Show, so a curtain that reports closed during that call is not missed.
        curtain->Showed().Add(this, &TransferToSavePointState::TransferHero);
        curtain->Show();
    } else {
        // With no curtain to wait for, the transfer runs inside Enter itself.
        TransferHero();
    }
}

void TransferToSavePointState::TransferHero() {
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        // Left subscribed, the curtain's next closing would move the hero again.
        curtain->Showed().Remove(this, &TransferToSavePointState::TransferHero);
    }
    Hero* hero = _gameFactory->CurrentHero();
    std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
    // Without a hero or a record the move is skipped, yet the game loop is still entered.
    if (hero != nullptr && progress != nullptr) {
        hero->TransferHeroToSavedPosition(*progress);
    }
    _gameStateMachine.Enter<GameLoopState>();
}

void TransferToSavePointState::Exit() {
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        curtain->Showed().Remove(this, &TransferToSavePointState::TransferHero);
        curtain->Hide();
    }
}

}  // namespace game
