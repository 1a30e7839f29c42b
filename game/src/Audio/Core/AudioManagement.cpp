/*
 * Boots the audio layer and serves clips by key. Boot hooks create the kept object before the
 * first scene and start the focus reports after it. Awake then takes the settings, has the
 * catalogue build its lookup and fills the clip cache, which GetClip tries before the catalogue
 * and LoadClip adds to. Without settings or a catalogue the object still exists, but delivers only
 * what LoadClip has cached.
 */
#include "Audio/Core/AudioManagement.h"

#include <cstdio>

#include "Audio/Core/AppFocusHandle.h"
#include "Audio/Core/AudioConfiguration.h"
#include "Audio/Core/AudioDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

void CreateAtBoot() {
    AudioManagement::CreateForRun();
}

void InitializeFocusAtBoot() {
    AppFocusHandle::Initialize();
}

// The value itself is unused: initialising it runs the lambda, which registers both hooks during
// static initialisation.
const bool kBootHooks = [] {
    engine::Runtime::AddBootHook(engine::Runtime::BootPhase::BeforeFirstScene, &CreateAtBoot);
    engine::Runtime::AddBootHook(engine::Runtime::BootPhase::AfterFirstScene, &InitializeFocusAtBoot);
    return true;
}();

}  // namespace

AudioManagement* AudioManagement::CreateForRun() {
    // Dropped before the component is made, so that its Awake reads the settings afresh for this
    // run.
    AudioConfiguration::ResetInstance();
    engine::GameObject* object = engine::GameObject::Create(ObjectName, &engine::SceneManager::KeptScene());
    AudioManagement* management = object->AddComponent<AudioManagement>();
    _instance = management;
    return management;
}

void AudioManagement::Awake() {
    _instance = this;
    // Sharing ownership keeps the settings, and so the raw _database pointer taken from them,
    // alive even after ResetInstance.
    _configuration = AudioConfiguration::GetInstance();
    if (!_configuration) {
        // A file that is there but did not load is an error; content without one is a normal case
        // and gets a plain line.
        if (AudioConfiguration::HasSettingsFile()) {
            LogError("Audio Management: database has not been created");
        } else {
            engine::Debug::Log(std::string("Audio Management: this content has no ") + AudioConfiguration::NAME +
                               "; sounds asked for by key stay silent");
        }
        return;
    }
    _database = _configuration->GetDatabase();
    if (_database == nullptr) {
        return;
    }
    _database->Initialize();
    for (const AudioData& item : _database->Items()) {
        if (item.Preload) {
            // An entry without a Clip caches a null, which GetClip delivers and the provider then
            // reports as a missing clip.
            _cechAudio[item.Key] = item.Clip;
        }
    }
}

void AudioManagement::OnDestroy() {
    // If a newer object has already taken over, the older one's end must not clear its pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Both parameters are taken by value so the coroutine owns them while it runs. The result must be
// callable here, whereas LoadClip accepts an empty one.
engine::Routine AudioManagement::GetClip(std::string key, ClipResult result) {
    if (const auto cached = _cechAudio.find(key); cached != _cechAudio.end()) {
        result(cached->second);
        co_return;
    }
    if (_database == nullptr) {
        co_return;  // no catalogue: reported once, at start-up
    }
    if (const AudioData* data = _database->GetData(key)) {
        result(data->Clip);
    }
    co_return;
}

engine::Routine AudioManagement::LoadClip(std::string path, std::string key, ClipResult result) {
    const float started = engine::Time::GetTime();
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::LoadFile(path);
    auto done = [clip] { return clip->IsDone(); };
    if (!clip->IsDone()) {
        co_await engine::Until(done);
    }
    // Done but not loaded means the load failed; returning here leaves any clip already cached
    // under the key in place.
    if (!clip->IsLoaded()) {
        co_return;
    }
    _cechAudio[key] = clip;
    if (result) {
        result(clip);
    }
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%g", static_cast<double>(engine::Time::GetTime() - started));
    Log("Audio clip loaded: " + key + " time: " + elapsed);
}

std::string AudioManagement::GetClipPath(const std::string& key) const {
    if (_database == nullptr) {
        return {};
    }
    const AudioData* data = _database->GetData(key);
    return data != nullptr ? data->FolderPath + data->Name : std::string();
}

bool AudioManagement::CanDebug() const {
    // Without settings, debugging counts as allowed.
    return _configuration == nullptr || _configuration->CanDebug;
}

void AudioManagement::Log(const std::string& message) {
    if (_instance != nullptr && !_instance->CanDebug()) {
        return;
    }
    engine::Debug::Log(message);
}

void AudioManagement::LogError(const std::string& message) {
    engine::Debug::LogError(message);
}

PEAKRUN_REGISTER_COMPONENT(AudioManagement);

}  // namespace game
