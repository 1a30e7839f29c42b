#pragma once
// HoverPanel: a panel that fades in (Show) and, after a delay, out (Hide), in game time: its canvas
// group's alpha changes by _changeSpeed a second (default 2), and a hide waits _hideDelay seconds
// (default 5) before it starts. Only one fade runs at a time: starting one stops the other. The fades
// run on the shared routine runner and are stopped when the panel is destroyed.
// Fields: "_canvasGroup", "_changeSpeed", "_hideDelay".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ICoroutineRunner;

class HoverPanel : public engine::Behaviour {
public:
    bool IsOpened = false;

    void Show();
    void Hide();
    // Hides at once, for good (a running fade is not stopped).
    void HideForeverWithoutDelay();
    bool CanShow() const { return _canShow; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine ShowFade(engine::Ref<engine::CanvasGroup> group, float speed);
    static engine::Routine HideFade(engine::Ref<engine::CanvasGroup> group, float speed, float delay);
    void StartFade(engine::Routine fade);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _changeSpeed = 2.0f;
    float _hideDelay = 5.0f;
    engine::Coroutine _changeCanvasAlpha;
    ICoroutineRunner* _coroutineRunner = nullptr;
    bool _canShow = true;
};

}  // namespace game
