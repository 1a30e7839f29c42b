#pragma once
// AudioData: one entry of the audio catalogue: a sound, the key it is asked for by, and where its
// file lives for path-based playback.
// File form: {"_id": "...", "Key": "Jump", "Clip": "Sounds/Jump.ogg", "FolderPath": "Sounds",
//             "Name": "Jump.ogg", "Preload": true}. Clip may be left out (null): the entry then has
// no sound of its own.

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Fields;
}  // namespace engine

namespace game {

struct AudioData {
    std::shared_ptr<engine::AudioClip> Clip;
    std::string Key;
    std::string FolderPath;
    std::string Name;
    bool Preload = true;

    const std::string& ID() const { return _id; }
    // Gives the entry a new GUID text when it has no id yet.
    void GenerateID();

    void Reflect(engine::Fields& fields);

private:
    std::string _id;
};

}  // namespace game
