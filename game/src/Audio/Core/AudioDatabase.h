#pragma once
// AudioDatabase: the audio catalogue, an ordered list of entries looked up by key.
//
// Initialize() fills the lookup from the list: every entry whose Key and Name are both set, the last
// entry of a key winning; the lookup is not emptied first. GetData of a key the lookup does not hold
// logs "Audio Database not found data at key: <key>" and gives null.
// The editing operations (AddData, DeleteDta, Clear) change only the list.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Audio/Core/AudioData.h"
#include "engine/core/DataAsset.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioDatabase : public engine::DataAsset {
public:
    const std::vector<AudioData>& Items() const { return _items; }

    void Initialize();
    // Null (logged) for an unknown key.
    const AudioData* GetData(const std::string& key) const;
    // GetData(key).Clip; null for an unknown key.
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& key) const;
    // FolderPath + "/" + Name; "" for an unknown key.
    std::string GetClipPath(const std::string& key) const;

    // Appends a new entry with a fresh id.
    void AddData();
    // Removes the entry at `index`; an index outside the list does nothing.
    void DeleteDta(int index);
    void Clear() { _items.clear(); }

    void Reflect(engine::Fields& fields) override;

private:
    std::vector<AudioData> _items;
    std::unordered_map<std::string, AudioData> _data;
};

}  // namespace game
