#pragma once
// MobilePanel: the panel of on-screen touch controls (a Panel). When created it subscribes to
// _continueButton's ButtonClick (opens this panel) and _goToLobbyButton's ButtonClick (closes it);
// on its first frame it opens itself when GameInformation::GameContinue is true (the level just
// loaded is the one loaded before it); when destroyed it removes both subscriptions.
// IsMobile() is true in the phone build (GameInformation::IsMobile()).
// Fields: "_panel" (Panel's), "_continueButton", "_goToLobbyButton".

#include "UI/Panel.h"

namespace game {

class ButtonMonoBehaivour;
class ContinueButton;

class MobilePanel : public Panel {
public:
    bool IsMobile() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenPanel() { Open(); }
    void ClosePanel() { Close(); }
    void Unsubscribe();

    engine::Ref<ContinueButton> _continueButton;
    engine::Ref<ButtonMonoBehaivour> _goToLobbyButton;
    ButtonMonoBehaivour* _subscribedContinue = nullptr;
    ButtonMonoBehaivour* _subscribedLobby = nullptr;
};

}  // namespace game
