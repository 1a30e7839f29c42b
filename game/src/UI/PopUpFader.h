#pragma once
// PopUpFader: shows a pop-up while its animator plays the pop-up's state: the canvas group fades in
// while the Animator is in "_shownState" and out otherwise, at "_fadeSpeed" alpha per second of real
// time (so it also fades while the game is paused). The free-skin reminder uses it: its trigger moves
// the animator into the shown state, which runs out after its length and returns to the hidden one.
// Fields: "_animator", "_canvasGroup", "_shownState" (default "Shown"), "_fadeSpeed" (default 4).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace game {

class PopUpFader : public engine::Behaviour {
public:
    bool IsShowing() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::string _shownState = "Shown";
    float _fadeSpeed = 4.0f;
};

}  // namespace game
