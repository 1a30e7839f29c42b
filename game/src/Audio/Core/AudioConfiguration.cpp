/*
 * Loads the audio settings on demand and answers key lookups through the catalogue they hold. The
 * clip and path queries go through GetDatabase, which in turn asks GetInstance, so the shared
 * settings answer whichever object the call is made on.
 */
#include "Audio/Core/AudioConfiguration.h"

#include <filesystem>

#include "Audio/Core/AudioDatabase.h"
#include "Audio/Core/AudioManagement.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace game {

std::shared_ptr<AudioConfiguration> AudioConfiguration::GetInstance() {
    // A load that gives null leaves the cache empty, so the next call tries again.
    if (!_instance && HasSettingsFile()) {
        _instance = engine::Resources::Load<AudioConfiguration>(NAME);
    }
    return _instance;
}

bool AudioConfiguration::HasSettingsFile() {
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing.
    return std::filesystem::is_regular_file(engine::Assets::PathOf(std::string("Resources/") + NAME + ".json"), ec);
}

AudioDatabase* AudioConfiguration::GetDatabase() const {
    const std::shared_ptr<AudioConfiguration> instance = GetInstance();
    if (!instance || !instance->_database) {
        AudioManagement::LogError("Audio Management: database has not been created");
        return nullptr;
    }
    // The pointer does not own: it stays valid while the settings keep this catalogue.
    return instance->_database.get();
}

std::shared_ptr<engine::AudioClip> AudioConfiguration::GetClip(const std::string& key) const {
    AudioDatabase* database = GetDatabase();
    return database != nullptr ? database->GetClip(key) : nullptr;
}

std::string AudioConfiguration::GetClipPath(const std::string& key) const {
    AudioDatabase* database = GetDatabase();
    return database != nullptr ? database->GetClipPath(key) : std::string();
}

void AudioConfiguration::Reflect(engine::Fields& fields) {
    fields.Field("CanDebug", CanDebug);
    fields.Field("CanValidate", CanValidate);
    fields.Field("_database", _database);
}

PEAKRUN_REGISTER_DATA_ASSET(AudioConfiguration);

}  // namespace game
