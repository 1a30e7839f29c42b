#pragma once
// WebAudio: the bridge to a hosting web page's audio functions. This build has no page: the page
// functions do nothing and GetSourceTime reads 0. The volume is real: SetVolume stores the value and
// sets the engine's listener volume, but only when it differs from the stored one.

#include <string>

namespace game {

class WebAudio {
public:
    static float Volume() { return _volume; }
    static void SetVolume(float value);

    static void PlayAudio(const std::string& /*sourceID*/, const std::string& /*clipPath*/, bool /*loop*/,
                          float /*volume*/, bool /*mute*/) {}
    static void StopSource(const std::string& /*sourceID*/) {}
    static void DeleteSource(const std::string& /*sourceID*/) {}
    static void SetSourceVolume(const std::string& /*sourceID*/, float /*value*/) {}
    static void SetSourceLoop(const std::string& /*sourceID*/, bool /*loop*/) {}
    static void SetSourceMute(const std::string& /*sourceID*/, bool /*value*/) {}
    static void SetSourceTime(const std::string& /*sourceID*/, float /*time*/) {}
    static float GetSourceTime(const std::string& /*sourceID*/) { return 0.0f; }
    static void SetSourcePitch(const std::string& /*sourceID*/, float /*value*/) {}
    static void Mute(bool /*value*/) {}

    // Back to the stored 1 (a new run in the same process: tests).
    static void Reset() { _volume = 1.0f; }

private:
    static inline float _volume = 1.0f;
};

}  // namespace game
