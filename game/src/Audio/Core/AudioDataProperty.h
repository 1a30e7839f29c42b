#pragma once
// AudioDataProperty: a scene-set reference to a sound of the audio catalogue, by its key.
// File form: {"Key": "SavePoint"}. An empty key names no sound.

#include <string>

namespace engine {
class Fields;
}

namespace game {

struct AudioDataProperty {
    std::string Key;

    void Reflect(engine::Fields& fields);
};

}  // namespace game
