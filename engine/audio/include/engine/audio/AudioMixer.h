#pragma once
// AudioMixer: a data asset describing the game's buses and the float parameters, in decibels, that
// drive their volumes ("MusicVolume" -> the Music group).
//
// File form (assets/Resources/Audio/...):
//   {"type": "AudioMixer",
//    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, ...],
//    "parameters": [{"name": "MusicVolume", "group": "Music"}, ...]}
// The first group is the master. A group naming an unknown parent hangs below the master; a parameter
// naming an unknown group is logged once and ignored. Parameter values live only for the run.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/DataAsset.h"

namespace engine {

class AudioMixer : public DataAsset {
public:
    struct GroupDef {
        std::string Name;
        std::string Parent;
        void Reflect(Fields& fields);
    };
    struct ParameterDef {
        std::string Name;
        std::string Group;
        void Reflect(Fields& fields);
    };

    // A mixer with Master, Music and Sound and the parameters MasterVolume, MusicVolume and
    // SoundVolume, for code and tests without the content file.
    static std::shared_ptr<AudioMixer> CreateDefault();

    void Reflect(Fields& fields) override;

    // Null when there is no such group.
    AudioMixerGroup* FindGroup(const std::string& name);
    AudioMixerGroup* Master();
    // Sets a parameter in decibels; false (nothing changes) for an unknown name.
    bool SetFloat(const std::string& name, float decibels);
    // False for an unknown name.
    bool GetFloat(const std::string& name, float& decibels);

    // Decibels to a linear gain: 10^(dB/20), and exactly 0 at -80 dB or below.
    static float DecibelsToGain(float decibels);

private:
    void Build();

    std::vector<GroupDef> _groupDefs;
    std::vector<ParameterDef> _parameterDefs;
    bool _built = false;
    std::deque<AudioMixerGroup> _groups;
    struct Parameter {
        std::string Name;
        AudioMixerGroup* Group = nullptr;
    };
    std::vector<Parameter> _parameters;
};

}  // namespace engine
