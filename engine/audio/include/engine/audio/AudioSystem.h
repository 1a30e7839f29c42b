#pragma once
// AudioSystem: sound's part in the frame (an EngineSystem).
//
// At the start of each frame every source's clock advances by the frame's unscaled time (unless the
// listener is paused); after LateUpdate the listener follows the main camera, sources follow their
// transforms and the backend is told what each voice does.
//
// Outputs: Device plays through OpenAL Soft on the default device; when none opens the game falls
// back to Virtual, logged once. Virtual plays nothing but keeps every clock and records what played,
// for headless runs and tests. Loopback renders through OpenAL Soft into buffers on request (tests of
// the real mix, no sound card). Configure before Install; Install adds the one system to the Runtime
// and does nothing again until Runtime::Shutdown takes it out. A source created without an installed
// system installs it. While installed it adds the section "audio" to the state report (the output,
// the listener, and the last sounds started). Main thread only.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

enum class AudioOutput { Virtual, Device, Loopback };

struct PlayedSound {
    float Time = 0.0f;       // unscaled time of the request
    std::string Object;      // the source's object
    std::string Clip;        // the clip's name ("SavePoint.ogg")
    bool OneShot = false;
};

class AudioSystem final : public EngineSystem {
public:
    static constexpr int LoopbackFrequency = 44100;

    static void Configure(AudioOutput output);
    static void Install();
    static bool IsInstalled();
    // What is in use: Virtual after a fallback.
    static AudioOutput ActiveOutput();

    // Every clip started by Play or PlayOneShot in this run, oldest first.
    static const std::vector<PlayedSound>& Played();
    static void ClearPlayed();

    // Loopback only: brings the voices up to date, then renders `frames` stereo frames (interleaved
    // floats at LoopbackFrequency). Empty for other outputs.
    static std::vector<float> RenderLoopback(int frames);

    void BeginFrame() override;
    void Render() override;
    void Shutdown() override;

    // Tells the backend what each voice does now (Render does it every frame).
    static void Sync();
};

}  // namespace engine
