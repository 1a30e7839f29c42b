#pragma once
// AudioAutoPause: pauses all sound (the listener pause) while the game has lost the focus, logging
// "Pause Audio" and "Unpause Audio". One for the run: the first one keeps its object across scene
// loads, any later one removes its own object. Repeated reports of the same kind change nothing.

#include "engine/core/Behaviour.h"

namespace game {

class AudioAutoPause : public engine::Behaviour {
public:
    static AudioAutoPause* Instance() { return _instance; }
    bool IsFocused() const { return _isFocused; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFocus();
    void OnUnfocus();

    bool _isFocused = true;
    static inline AudioAutoPause* _instance = nullptr;
};

}  // namespace game
