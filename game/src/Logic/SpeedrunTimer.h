#pragma once
// SpeedrunTimer: the speed-run clock on the level screen. It shows the run's play time, carried from
// level to level through the save key "SpeedRunTime": on its first frame it takes the saved time and
// the game time, every frame it shows saved + (game time - start) through _template ({0} minutes
// within the hour, {1} seconds, {2} milliseconds; hours are not shown), and when destroyed it saves
// the run time. Game time is scaled: the clock stands still while the game is paused, and the time
// between scenes is not counted.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class SpeedrunTimer : public engine::Behaviour {
public:
    float CurrentTime() const { return _currentTime; }
    const std::string& ShownText() const { return _shownText; }

    // The template filled for a run time of `seconds`.
    static std::string Format(const std::string& templateText, float seconds);

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowText(const std::string& text);

    engine::Ref<engine::Text> _text;
    std::string _template = "{0:D2}:{1:D2}:{2:D3}";
    float _startTime = 0.0f;
    float _currentTime = 0.0f;
    float _savedTime = 0.0f;
    bool _started = false;
    std::string _shownText;
};

}  // namespace game
