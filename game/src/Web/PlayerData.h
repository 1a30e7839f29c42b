#pragma once
// PlayerData: the game's in-memory save store: three separate maps of integers, floats and strings by
// key. One key may hold a value in each map at the same time; each getter sees only its own map.
//
// Persistence: only SetInt asks the saver to persist (Save(false), which writes the whole store);
// float and string writes, deletions and DeleteAll are persisted with the next integer write.
//
// The saver is not owned. The loader that sets itself as saver clears it when it is destroyed; with no
// saver an integer write only changes memory. Main thread only.
//
// JSON form (DataExtensions::ToJson): {"IntDictionary":{"keys":[...],"values":[...]},
// "FloatDictionary":{...},"StringDictionary":{...}}, compact, maps in this order.

#include <cstdint>
#include <string>

#include "Web/ISaver.h"
#include "Web/SerializableDictionary.h"

namespace game {

class PlayerData {
public:
    explicit PlayerData(ISaver* saver = nullptr);

    void SetSaver(ISaver* saver) { _saver = saver; }
    ISaver* Saver() const { return _saver; }

    int GetInt(const std::string& id, int defaultValue) const;
    void SetInt(const std::string& id, int value);
    float GetFloat(const std::string& id, float defaultValue) const;
    void SetFloat(const std::string& id, float value);
    std::string GetString(const std::string& id, const std::string& defaultValue) const;
    void SetString(const std::string& id, std::string value);

    // Removes the key from all three maps where present.
    void DeleteKey(const std::string& key);
    void DeleteAll();

    SerializableDictionary<std::string, std::int32_t> IntDictionary;
    SerializableDictionary<std::string, float> FloatDictionary;
    SerializableDictionary<std::string, std::string> StringDictionary;

private:
    ISaver* _saver = nullptr;
};

}  // namespace game
