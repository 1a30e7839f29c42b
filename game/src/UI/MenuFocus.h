#pragma once
// MenuFocus: keeps the keyboard and gamepad inside a panel that opens over another menu (the shop,
// the settings and the gem shop over the lobby). While the panel is open the menu behind it
// (_behind, the CanvasGroups of every part of it) takes no input, so the arrows and the d-pad cannot wander
// onto controls under the panel; when it closes, the menu behind takes input again and the control that was
// selected before the panel opened (the button that opened it) is selected again.
// Fields: "_panel" (the Panel), "_behind" (a list of CanvasGroups: the menu behind it).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class Panel;

class MenuFocus : public engine::Behaviour {
public:
    ~MenuFocus() override;

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPanelOpen();
    void OnPanelClose();
    void Unsubscribe();
    void SetBehindInteractable(bool interactable);

    engine::Ref<Panel> _panel;
    std::vector<engine::Ref<engine::CanvasGroup>> _behind;
    engine::Ref<engine::GameObject> _returnTo;
    Panel* _subscribed = nullptr;
};

}  // namespace game
