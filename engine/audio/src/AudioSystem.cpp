/*
 * Keeps a playback backend in step with the live audio sources. Install chooses the backend and
 * registers the system with Runtime; BeginFrame then advances the sources' own clocks, and Sync
 * sends the listener and each voice's current settings to the backend. All of it works on the
 * single AudioWorld, which AudioListener also reads and writes, so a new listener volume or pause
 * reaches the backend only at the next Sync. Shutdown undoes Install and leaves a virtual backend
 * in place, so the backend pointer stays usable.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "AudioWorld.h"
#include "ClipDecoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

AudioSystem& TheSystem() {
    static AudioSystem system;
    return system;
}

// Worked out afresh at each sync, so settings changed in mid-sound reach voices already playing.
// The voice must have a clip, which SyncVoice checks first.
VoiceParams ParamsOf(AudioSource& source, const AudioSource::Voice& voice, bool listenerPaused) {
    VoiceParams params;
    const AudioMixerGroup* group = source.OutputAudioMixerGroup();
    const float groupGain = group != nullptr ? group->EffectiveGain() : 1.0f;
    // Muting only zeroes the gain, so the voice keeps its place. Volume 0.8, voice scale 0.5 and
    // group gain 0.5 give 0.2.
    params.Gain = source.Mute() ? 0.0f : source.Volume() * voice.VolumeScale * groupGain;
    params.Pitch = source.Pitch();
    params.Loop = !voice.OneShot && source.Loop();
    params.Sounding = !source.IsPaused() && !listenerPaused;
    // The blend acts as a switch at 0.5, not a mix. OpenAL places only mono buffers in space, so a
    // stereo clip plays flat whatever its blend.
    params.Positional = source.SpatialBlend() >= 0.5f && voice.Clip->Channels() == 1;
    params.Position = source.GetTransform().Position();
    params.Pan = source.StereoPan();
    params.MinDistance = source.MinDistance();
    params.MaxDistance = source.MaxDistance();
    params.Rolloff = source.RolloffMode();
    return params;
}

// Id 0 means the backend has not been given this voice. A clip still being decoded leaves it at 0,
// so each sync tries again and the voice starts at its current Position once the clip is loaded.
// Ids are incremented before use, so 0 is not handed out.
void SyncVoice(AudioWorld& world, AudioSource& source, AudioSource::Voice& voice) {
    if (!voice.Clip || !voice.Clip->IsLoaded()) {
        return;
    }
    const VoiceParams params = ParamsOf(source, voice, world.ListenerPaused);
    if (voice.Id == 0) {
        voice.Id = ++world.NextVoiceId;
        world.Backend->Start(voice.Id, voice.Clip, voice.Position, params);
    } else {
        world.Backend->Update(voice.Id, params);
    }
}

constexpr const char* kReportSection = "audio";
constexpr std::size_t kReportedSounds = 64;

// The "audio" section of the state report: the output in use, the listener and the last sounds
// started (oldest first).
std::string ReportSection() {
    const AudioWorld& world = AudioWorld::Get();
    // Indexed by the numeric value of AudioOutput, so the order here must match that enum.
    static constexpr const char* kOutputs[] = {"virtual", "device", "loopback"};
    nlohmann::json played = nlohmann::json::array();
    // With 100 sounds recorded this is 36, so entries 36 to 99 are reported.
    const std::size_t first = world.Played.size() > kReportedSounds ? world.Played.size() - kReportedSounds : 0;
    for (std::size_t i = first; i < world.Played.size(); ++i) {
        const PlayedSound& sound = world.Played[i];
        played.push_back({{"time", sound.Time}, {"object", sound.Object}, {"clip", sound.Clip}, {"oneShot", sound.OneShot}});
    }
    return nlohmann::json{{"output", kOutputs[static_cast<int>(world.Active)]},
                          {"listenerPaused", world.ListenerPaused},
                          {"listenerVolume", world.ListenerVolume},
                          {"soundsStarted", world.Played.size()},
                          {"lastSounds", played}}
        .dump();
}

}  // namespace

// Never destroyed: sources held by other statics (the scenes) may be destroyed after this file's
// statics when a program ends without the engine's shutdown, and they unregister themselves here.
AudioWorld& AudioWorld::Get() {
    static AudioWorld* world = new AudioWorld();
    return *world;
}

// Clears the caller's id as well, so a second stop does nothing and a later sync would start the
// voice anew under a fresh id.
void AudioWorld::StopVoice(std::uint64_t& id) {
    if (id != 0) {
        Backend->Stop(id);
        id = 0;
    }
}

// A voice with no id needs no seek, because SyncVoice passes its position to Start.
void AudioWorld::SeekVoice(std::uint64_t id, double offset) {
    if (id != 0) {
        Backend->Seek(id, offset);
    }
}

void AudioWorld::Record(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    Played.push_back({Time::UnscaledTime(), source.GetGameObject().Name(), clip.Name(), oneShot});
}

// Only stores the wish; the next Install that takes effect acts on it.
void AudioSystem::Configure(AudioOutput output) {
    AudioWorld::Get().Requested = output;
}

// Does nothing when already installed. The virtual backend goes in first, so a failed OpenAL start
// leaves a working backend and Active says what is really in use.
void AudioSystem::Install() {
    AudioWorld& world = AudioWorld::Get();
    if (world.Installed) {
        return;
    }
    world.Installed = true;
    world.Active = AudioOutput::Virtual;
    world.Backend = std::make_unique<VirtualBackend>();
    if (world.Requested != AudioOutput::Virtual) {
        std::string error;
        const bool loopback = world.Requested == AudioOutput::Loopback;
        if (auto backend = CreateOpenAlBackend(loopback, LoopbackFrequency, error)) {
            world.Backend = std::move(backend);
            world.Active = world.Requested;
        } else if (!world.FallbackLogged) {
            // Shutdown does not reset this flag, so repeated installs log the failure once.
            world.FallbackLogged = true;
            Debug::LogError("no audio device could be opened (" + error + "); the game plays on without sound");
        }
    }
    Runtime::AddSystem(&TheSystem());
    StateReport::AddSection(kReportSection, &ReportSection);
}

bool AudioSystem::IsInstalled() {
    return AudioWorld::Get().Installed;
}

AudioOutput AudioSystem::ActiveOutput() {
    return AudioWorld::Get().Active;
}

const std::vector<PlayedSound>& AudioSystem::Played() {
    return AudioWorld::Get().Played;
}

void AudioSystem::ClearPlayed() {
    AudioWorld::Get().Played.clear();
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    AudioWorld& world = AudioWorld::Get();
    if (world.Active != AudioOutput::Loopback || frames <= 0) {
        return {};
    }
    // Brings the backend up to date first, so changes made since the last frame are in the
    // rendered samples.
    Sync();
    // Two interleaved channels: 480 frames need 960 floats.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    if (!world.Backend->Render(samples.data(), frames)) {
        return {};
    }
    return samples;
}

// Decode failures are reported before the pause check, so they appear even while the listener is
// paused. Pausing freezes the source clocks, and unscaled time keeps them independent of the
// game's time scale.
void AudioSystem::BeginFrame() {
    ClipDecoder::ReportFailures();
    AudioWorld& world = AudioWorld::Get();
    if (world.ListenerPaused) {
        return;
    }
    const double seconds = Time::UnscaledDeltaTime();
    for (AudioSource* source : world.Sources) {
        source->Advance(seconds);
    }
}

void AudioSystem::Render() {
    Sync();
}

void AudioSystem::Sync() {
    AudioWorld& world = AudioWorld::Get();
    if (Camera* camera = Camera::Main()) {
        const Transform& transform = camera->GetTransform();
        world.Backend->SetListener(transform.Position(), transform.Forward(), transform.Up(), world.ListenerVolume);
    } else {
        world.Backend->SetListener(Vector3(), Vector3::Forward(), Vector3::Up(), world.ListenerVolume);
    }
    for (AudioSource* source : world.Sources) {
        if (source->HasMainVoice()) {
            SyncVoice(world, *source, source->MainVoice());
        }
        for (AudioSource::Voice& shot : source->OneShots()) {
            SyncVoice(world, *source, shot);
        }
    }
}

// Sources are stopped while the old backend still exists; replacing it then destroys it, which for
// OpenAL closes the device. Requested is kept, so a later Install tries the same output.
void AudioSystem::Shutdown() {
    AudioWorld& world = AudioWorld::Get();
    for (AudioSource* source : world.Sources) {
        source->Stop();
    }
    world.Backend = std::make_unique<VirtualBackend>();
    StateReport::RemoveSection(kReportSection);
    world.Installed = false;
    world.Active = AudioOutput::Virtual;
    world.ListenerPaused = false;
    world.ListenerVolume = 1.0f;
    world.Played.clear();
    AudioClip::UnloadAll();
}

bool AudioListener::Pause() {
    return AudioWorld::Get().ListenerPaused;
}

void AudioListener::SetPause(bool paused) {
    AudioWorld::Get().ListenerPaused = paused;
}

float AudioListener::Volume() {
    return AudioWorld::Get().ListenerVolume;
}

void AudioListener::SetVolume(float volume) {
    AudioWorld::Get().ListenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
