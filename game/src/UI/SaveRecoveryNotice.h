#pragma once
// SaveRecoveryNotice: tells the player, once, that their save file was damaged and what was kept.
// When the preferences store had to move a damaged file aside at start-up it holds one sentence for
// the player (engine::PlayerPrefs::TakeRecoveryNotice); this shows it in `_text` with `_panel` on,
// for `_showSeconds` of real time, then hides the panel. Nothing shows on an ordinary start.
// The object survives scene loads so the notice stays up while the lobby loads behind it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class SaveRecoveryNotice : public engine::Behaviour {
public:
    bool IsShowing() const { return _showing; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowFor(float seconds);

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _text;
    float _showSeconds = 10.0f;
    bool _showing = false;
};

}  // namespace game
