#pragma once
// AudioMixerGroupRef: a designer-set reference to one group of a mixer asset.
// File form: {"mixer": "Audio/GameMixer", "group": "Music"}; an empty reference is the master-less
// direct output.

#include <memory>
#include <string>

namespace engine {

class AudioMixer;
class AudioMixerGroup;
class Fields;

struct AudioMixerGroupRef {
    std::shared_ptr<AudioMixer> Mixer;
    std::string Group;

    // Null without a mixer; the mixer's master when the group is not found (logged by the caller).
    AudioMixerGroup* Resolve() const;
    void Reflect(Fields& fields);
};

}  // namespace engine
