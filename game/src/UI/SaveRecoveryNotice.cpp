/*
 * Takes a pending notice from the preferences store in Start, shows it, and leaves a coroutine to
 * hide the panel again. Awake switches the panel off first, so it stays hidden when there is no
 * notice.
 */
#include "UI/SaveRecoveryNotice.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace game {

void SaveRecoveryNotice::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
    fields.Field("_text", _text);
    fields.Field("_showSeconds", _showSeconds);
}

void SaveRecoveryNotice::Awake() {
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(false);
    }
}

void SaveRecoveryNotice::Start() {
    const std::optional<std::string> notice = engine::PlayerPrefs::TakeRecoveryNotice();
    if (!notice) {
        return;
    }
    if (engine::Text* text = _text.Get()) {
        text->SetText(*notice);
    }
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(true);
    }
    _showing = true;
    // A zero or negative duration falls back to 10 seconds, so the notice cannot vanish at once.
    StartCoroutine(ShowFor(_showSeconds > 0.0f ? _showSeconds : 10.0f));
}

engine::Routine SaveRecoveryNotice::ShowFor(float seconds) {
    co_await engine::SecondsRealtime(seconds);
    // The panel is looked up afresh after the wait, so no raw pointer is held across the
    // suspension.
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(false);
    }
    _showing = false;
}

PEAKRUN_REGISTER_COMPONENT(SaveRecoveryNotice);

}  // namespace game
