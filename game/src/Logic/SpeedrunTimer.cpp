/*
 * Keeps the run clock as the saved time plus the game time passed since Start. Update recomputes
 * that sum from the two stored starting values and passes it through Format to ShowText. OnDestroy
 * hands the last sum back to SaveLoadSystem, where the next clock's Start picks it up.
 */
#include "Logic/SpeedrunTimer.h"

#include <cmath>
#include <cstdint>

#include "Logic/CompositeFormat.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void SpeedrunTimer::Reflect(engine::Fields& fields) {
    fields.Field("_text", _text);
    fields.Field("_template", _template);
}

// For 3725.5 s, minutes are 62 % 60 = 2, seconds 5 and milliseconds 500, which the default
// template shows as 02:05:500.
std::string SpeedrunTimer::Format(const std::string& templateText, float seconds) {
    // A damaged save could hold a negative or endless time: the clock then starts from zero.
    const double t = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const double whole = std::floor(t);
    const auto wholeSeconds = static_cast<std::int64_t>(whole);
    const auto milliseconds = static_cast<std::int64_t>(std::floor((t - whole) * 1000.0));
    return CompositeFormat::Format(templateText, {(wholeSeconds / 60) % 60, wholeSeconds % 60, milliseconds});
}

void SpeedrunTimer::Start() {
    _savedTime = SaveLoadSystem::SpeedrunTime();
    _startTime = engine::Time::GetTime();
    _started = true;
}

void SpeedrunTimer::Update() {
    _currentTime = engine::Time::GetTime() - _startTime + _savedTime;
    ShowText(Format(_template, _currentTime));
}

void SpeedrunTimer::OnDestroy() {
    // Without a Start the saved time was not read, and saving _currentTime, still 0, would wipe
    // the run.
    if (_started) {
        SaveLoadSystem::SaveSpeedrunTime(_currentTime);
    }
}

void SpeedrunTimer::ShowText(const std::string& text) {
    if (text == _shownText) {
        return;  // the text element lays out again only when the time shown changes
    }
    _shownText = text;
    if (engine::Text* element = _text.Get()) {
        element->SetText(text);
    }
}

PEAKRUN_REGISTER_COMPONENT(SpeedrunTimer);

}  // namespace game
