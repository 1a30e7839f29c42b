#pragma once
// AudioManagement: the audio layer's one object for the whole run ("Audio Management", kept across
// scene loads). It is made at every boot before the first scene loads; when created it reads the
// settings (AudioConfiguration), builds the catalogue's lookup and fills the clip cache with the
// entries marked Preload (a later entry of a key replacing an earlier one). The players ask it for
// clips by key.
//
// GetClip(key, result) ends within its first step: the cached clip, else the catalogue entry's clip
// (not cached), else, for a key the catalogue does not hold, nothing (the catalogue logs it and
// `result` is not called). LoadClip(path, key, result) loads a local sound file ("file://" or a path)
// into the cache; a failed load calls nothing and logs nothing beyond the clip's own line.
//
// Log prints only while the settings allow debugging (CanDebug); LogError always prints. Every line
// of the audio layer goes through these two.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioConfiguration;
class AudioDatabase;

class AudioManagement : public engine::Behaviour {
public:
    using ClipResult = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    static constexpr const char* ObjectName = "Audio Management";

    // Null before the first boot and after the object is gone.
    static AudioManagement* Instance() { return _instance; }
    // Makes the kept "Audio Management" object and its component (the boot does this).
    static AudioManagement* CreateForRun();

    engine::Routine GetClip(std::string key, ClipResult result);
    engine::Routine LoadClip(std::string path, std::string key, ClipResult result);
    // FolderPath + Name, joined as they are (no separator between them); "" for an unknown key.
    std::string GetClipPath(const std::string& key) const;

    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    bool CanDebug() const;

    // The clip cache, by key (for tests and the state dump).
    const std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>>& CachedClips() const {
        return _cechAudio;
    }
    AudioDatabase* Database() const { return _database; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _cechAudio;
    std::shared_ptr<AudioConfiguration> _configuration;
    AudioDatabase* _database = nullptr;
    static inline AudioManagement* _instance = nullptr;
};

}  // namespace game
