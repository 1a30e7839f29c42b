#pragma once
// LobbyPanel: the lobby overlay over a level. It opens when a level is entered fresh (and closes when
// the same level was loaded again), stops game time while open, offers an interstitial when it opens,
// and is toggled by the swap-lobby-panel input (Escape / Tab / the gamepad's start button) unless the
// shop, the settings or the gem shop is open over it, an advert has paused the game, or the boost offer
// has taken the input (CanOpenPanel(false)). Closing it with that input swaps the start caption for the
// continue caption.
// Fields: "_panel" (Panel), "_goToLobbyButton" (a ButtonMonoBehaivour whose click opens the lobby),
// "_shopPanel", "_settingsPanel", "_gemsShopPanel", "_startText", "_continueText" (objects),
// "_stopsGameTime" (default true; the lobby scene, where there is no play to stop, clears it so its
// plaza and the advert pacing run on behind the menu; there the hero on the plaza, if any, is held
// still with its camera while the menu is open instead).

#include "UI/Panel.h"

namespace game {

class ButtonMonoBehaivour;
class IInputService;

class LobbyPanel : public Panel {
public:
    ~LobbyPanel() override;

    void CanOpenPanel(bool canOpen) { _canOpenPanel = canOpen; }
    bool CanOpenPanelNow() const { return _canOpenPanel; }
    void OnSwapLobbyPanel();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AfterOpen(bool open) override;

private:
    void OnGoToLobby();
    void Unsubscribe();
    bool IsAnyPanelOver() const;
    static void HoldTheHero(bool hold);

    engine::Ref<ButtonMonoBehaivour> _goToLobbyButton;
    engine::Ref<engine::GameObject> _shopPanel;
    engine::Ref<engine::GameObject> _settingsPanel;
    engine::Ref<engine::GameObject> _gemsShopPanel;
    engine::Ref<engine::GameObject> _startText;
    engine::Ref<engine::GameObject> _continueText;
    IInputService* _inputService = nullptr;
    ButtonMonoBehaivour* _subscribedButton = nullptr;
    bool _canOpenPanel = true;
    bool _stopsGameTime = true;
};

}  // namespace game
