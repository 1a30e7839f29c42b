#pragma once
// BoostPanel: the jump-boost offer. A jump-boost pad asks for it (IBoostService::JumpBoostWant): the
// panel opens and stops the game (time scale 0, cursor free). No closes it and the game runs again.
// Yes asks for a rewarded advert; when the reward comes the panel closes and the boost starts, and
// when the advert ends (AdsPauser::ResumeGame) the game runs at normal speed again, whichever comes
// first. Without an advert to show nothing happens and the player leaves with No.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class IBoostService;

class BoostPanel : public engine::Behaviour {
public:
    void SetActivePanel(bool open);
    bool IsOpen() const;

    void OnYes();
    void OnNo();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJumpBoostWant() { SetActivePanel(true); }
    void OnRewardWatched(bool success);
    void OnResumeGame();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Button> _no;
    engine::Ref<engine::Button> _yes;
    IBoostService* _boostService = nullptr;
};

}  // namespace game
