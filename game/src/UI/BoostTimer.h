#pragma once
// BoostTimer: the jump boost's countdown on screen. When a boost starts it logs "boost timer", shows
// its panel and runs its Timer with the boost's length as minutes and seconds and _template
// ("{0:00}:{1:00}"); each published time goes into _text, and when the countdown ends (one second
// before the boost itself) the panel hides. A second boost while one runs restarts the countdown.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class IBoostService;
class Timer;

class BoostTimer : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJumpBoostStarted(int seconds);
    void OnTimeUpdated(const std::string& text);
    void OnTimeEnded();
    void StopListeningToTimer();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<Timer> _timer;
    std::string _template = "{0:00}:{1:00}";
    engine::Ref<engine::Text> _text;
    IBoostService* _boostService = nullptr;
};

}  // namespace game
