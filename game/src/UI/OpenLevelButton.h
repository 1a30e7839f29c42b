#pragma once
// OpenLevelButton: a lock laid over a LobbyButton; the base of OpenForAdsLevelButton and
// OpenForGemsLevelButton, which decide in OnButtonClick() how the level is paid for.
// Show(interactable) shows the lock (dimmed to _nonInteractableAlpha when not interactable); Hide()
// hides it; OpenLevel(true) marks the level opened and unlocks its button (false does nothing).
// Fields: "_lobbyButton", "_button" (default: the Button on the same object), "_canvasGroup",
// "_nonInteractableAlpha" (default 0.7).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class LobbyButton;

class OpenLevelButton : public engine::Behaviour {
public:
    ~OpenLevelButton() override;

    virtual void OnButtonClick() {}
    void Show(bool interactable);
    void Hide();
    void OpenLevel(bool open);

    LobbyButton* GetLobbyButton() const;
    engine::Button* GetButton() const { return _button.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked() { OnButtonClick(); }
    void StopListening();

    engine::Ref<LobbyButton> _lobbyButton;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _nonInteractableAlpha = 0.7f;
    engine::Button* _listening = nullptr;
};

}  // namespace game
