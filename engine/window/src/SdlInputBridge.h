#pragma once
// SdlInputBridge (window-private): SDL events → InputEvents, by the rules in SdlInputNames.h.

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class SdlInputBridge {
public:
    void Translate(const SDL_Event& event, int windowWidth, int windowHeight);

private:
    struct StickState {
        float X = 0.0f;
        float Y = 0.0f;
    };
    std::int64_t FingerNumber(SDL_FingerID id, bool landing);
    void ReleaseFinger(SDL_FingerID id);
    // Every gamepad control back to rest (a controller was unplugged).
    void ReleaseGamepad();

    StickState _leftStick;
    StickState _rightStick;
    std::map<SDL_FingerID, std::int64_t> _fingers;
};

}  // namespace engine
