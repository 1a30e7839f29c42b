/*
 * Keeps an editable entry list and a separate lookup of copies built from it. Queries read only
 * the lookup, so they find nothing until Initialize has run, and added entries reach them only
 * through another Initialize.
 */
#include "Audio/Core/AudioDatabase.h"

#include "Audio/Core/AudioManagement.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AudioDatabase::Initialize() {
    for (const AudioData& item : _items) {
        if (!item.Key.empty() && !item.Name.empty()) {
            _data[item.Key] = item;
        }
    }
}

const AudioData* AudioDatabase::GetData(const std::string& key) const {
    const auto found = _data.find(key);
    if (found == _data.end()) {
        AudioManagement::LogError("Audio Database not found data at key: " + key);
        return nullptr;
    }
    // Points into the lookup, so erasing from the list leaves it valid.
    return &found->second;
}

std::shared_ptr<engine::AudioClip> AudioDatabase::GetClip(const std::string& key) const {
    const AudioData* data = GetData(key);
    // Null also for a known key whose entry has no clip; only the unknown key is logged.
    return data != nullptr ? data->Clip : nullptr;
}

std::string AudioDatabase::GetClipPath(const std::string& key) const {
    const AudioData* data = GetData(key);
    return data != nullptr ? data->FolderPath + "/" + data->Name : std::string();
}

void AudioDatabase::AddData() {
    AudioData& data = _items.emplace_back();
    data.GenerateID();
}

void AudioDatabase::DeleteDta(int index) {
    // With three entries, 0 to 2 pass.
    if (index >= 0 && static_cast<std::size_t>(index) < _items.size()) {
        _items.erase(_items.begin() + index);
    }
}

void AudioDatabase::Reflect(engine::Fields& fields) {
    fields.Field("_items", _items);
}

PEAKRUN_REGISTER_DATA_ASSET(AudioDatabase);

}  // namespace game
