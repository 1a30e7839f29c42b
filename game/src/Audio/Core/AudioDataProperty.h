#pragma once
// AudioDataProperty: a scene-set reference to a sound of the audio catalogue.
// File form: {"_id": "<entry id>", "_key": "SavePoint"}; only the key is used to play. The older
// spelling {"Key": "SavePoint"} is read too. Unset, the key is "None", which the catalogue does not
// hold (asking for it is logged).

#include <string>

namespace engine {
class Fields;
}

namespace game {

class AudioDataProperty {
public:
    AudioDataProperty() = default;
    explicit AudioDataProperty(std::string key, std::string id = "Null") : _id(std::move(id)), _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    const std::string& Id() const { return _id; }
    // False while the key is unset ("None") or empty: an optional sound left out in the editor.
    bool IsSet() const { return !_key.empty() && _key != "None"; }

    void Reflect(engine::Fields& fields);

private:
    std::string _id = "Null";
    std::string _key = "None";
};

}  // namespace game
