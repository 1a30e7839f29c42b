#pragma once
// GetFreeSkinPanel: a button elsewhere on screen that buys one panel's skin (for that panel's price)
// and goes away once the skin is owned. Fields: "_skinPanel", "_button".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}

namespace game {

class SkinPanel;

class GetFreeSkinPanel : public engine::Behaviour {
public:
    ~GetFreeSkinPanel() override;

    void OnButtonClick();
    void OnSkinBuyed();

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitAFrameAndSubscribe();
    void Unsubscribe();

    engine::Ref<SkinPanel> _skinPanel;
    engine::Ref<engine::Button> _button;
    SkinPanel* _subscribedPanel = nullptr;
    engine::Button* _subscribedButton = nullptr;
    bool _isSubscribed = false;
};

}  // namespace game
