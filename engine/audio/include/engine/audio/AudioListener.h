#pragma once
// AudioListener: the ears of the game, placed on the main camera each frame. Its pause stops every
// source where it is (playback positions hold) and its volume scales the whole output. Both are
// game-wide and survive scene loads; Runtime::Shutdown resets them. Main thread only.

namespace engine {

class AudioListener {
public:
    static bool Pause();
    static void SetPause(bool paused);
    // 0..1 (values outside are clamped).
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
