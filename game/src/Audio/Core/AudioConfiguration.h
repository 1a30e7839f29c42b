#pragma once
// AudioConfiguration: the audio layer's settings, one per build, kept as the data asset
// "AudioManagementSettings" and loaded once, on first use, for the whole run.
// File form: {"type": "AudioConfiguration", "CanDebug": true, "CanValidate": true,
//             "_database": "Audio/AudioDatabase"}.
//
// GetDatabase() logs "Audio Management: database has not been created" and gives null when the
// settings (or their catalogue) are missing.

#include <memory>
#include <string>

#include "engine/core/DataAsset.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioDatabase;

class AudioConfiguration : public engine::DataAsset {
public:
    static constexpr const char* PATH = "Assets/Resources";
    static constexpr const char* NAME = "AudioManagementSettings";

    // When false, AudioManagement::Log prints nothing.
    bool CanDebug = true;
    // Authoring switch; not read while playing.
    bool CanValidate = true;

    // The cached settings; null when the content has none (a tool's or a test's content folder) or
    // they do not load (logged by the resource loader).
    static std::shared_ptr<AudioConfiguration> GetInstance();
    // The content holds "Resources/AudioManagementSettings.json".
    static bool HasSettingsFile();
    // Forgets the cached settings (a new run).
    static void ResetInstance() { _instance.reset(); }

    // The loaded settings' catalogue; null, logged, when there is none.
    AudioDatabase* GetDatabase() const;
    void SetDatabase(std::shared_ptr<AudioDatabase> database) { _database = std::move(database); }
    bool HasDatabase() const { return _database != nullptr; }
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& key) const;
    std::string GetClipPath(const std::string& key) const;

    void Reflect(engine::Fields& fields) override;

private:
    std::shared_ptr<AudioDatabase> _database;
    static inline std::shared_ptr<AudioConfiguration> _instance;
};

}  // namespace game
