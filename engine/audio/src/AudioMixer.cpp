/*
 * Turns the group and parameter definitions read from content into a tree of live groups, and sets
 * group volumes through named parameters. The tree is built on the first lookup, so the
 * definitions must be in place before then; later changes to them have no effect. Gain is worked
 * out on demand by walking from a group up to the master.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Gains multiply up the chain: Music at -20 dB below Master at -20 dB gives 0.1 × 0.1 = 0.01.
    // One silent group silences all those below it.
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->Parent()) {
        gain *= AudioMixer::DecibelsToGain(group->VolumeDecibels());
    }
    return gain;
}

void AudioMixer::GroupDef::Reflect(Fields& fields) {
    fields.Field("name", Name);
    fields.Field("parent", Parent);
}

void AudioMixer::ParameterDef::Reflect(Fields& fields) {
    fields.Field("name", Name);
    fields.Field("group", Group);
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    auto mixer = std::make_shared<AudioMixer>();
    // Only definitions are filled in here; the first lookup builds the groups from them.
    mixer->_groupDefs = {{"Master", ""}, {"Music", "Master"}, {"Sound", "Master"}};
    mixer->_parameterDefs = {{"MasterVolume", "Master"}, {"MusicVolume", "Music"}, {"SoundVolume", "Sound"}};
    return mixer;
}

void AudioMixer::Reflect(Fields& fields) {
    fields.Field("groups", _groupDefs);
    fields.Field("parameters", _parameterDefs);
}

void AudioMixer::Build() {
    if (_built) {
        return;
    }
    // Set before the work starts because FindGroup, used below, calls Build again and would
    // otherwise recurse without end.
    _built = true;
    const std::string where = ResourcePath().empty() ? std::string("the audio mixer") : "audio mixer " + ResourcePath();
    if (_groupDefs.empty()) {
        _groupDefs.push_back({"Master", ""});
    }
    for (const GroupDef& def : _groupDefs) {
        AudioMixerGroup* parent = nullptr;
        // The first group gets no parent and so ends the walk in EffectiveGain. Parents are sought
        // only among groups already added, which rules out cycles; a group listed ahead of its
        // parent hangs below the master.
        if (!_groups.empty()) {
            parent = &_groups.front();
            for (AudioMixerGroup& group : _groups) {
                if (group.Name() == def.Parent) {
                    parent = &group;
                }
            }
        }
        // The deque keeps its elements in place as it grows, so the parent pointers and those held
        // by parameters stay valid. A vector would move them.
        _groups.emplace_back(*this, def.Name, parent);
    }
    for (const ParameterDef& def : _parameterDefs) {
        AudioMixerGroup* group = FindGroup(def.Group);
        if (group == nullptr) {
            Debug::LogError(where + ": parameter \"" + def.Name + "\" names no group \"" + def.Group + "\"; it is ignored");
            continue;
        }
        _parameters.push_back({def.Name, group});
    }
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) {
    Build();
    for (AudioMixerGroup& group : _groups) {
        if (group.Name() == name) {
            return &group;
        }
    }
    return nullptr;
}

AudioMixerGroup* AudioMixer::Master() {
    Build();
    return &_groups.front();
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    Build();
    for (Parameter& parameter : _parameters) {
        if (parameter.Name == name) {
            // The value is stored on the group itself, so two parameters naming the same group
            // share one volume.
            parameter.Group->SetVolumeDecibels(decibels);
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) {
    Build();
    for (const Parameter& parameter : _parameters) {
        if (parameter.Name == name) {
            decibels = parameter.Group->VolumeDecibels();
            return true;
        }
    }
    return false;
}

float AudioMixer::DecibelsToGain(float decibels) {
    constexpr float kSilentDecibels = -80.0f;
    // Written as a negated comparison so that NaN also gives silence. Above the limit, -20 dB
    // gives 0.1 and 0 dB gives 1.
    if (!(decibels > kSilentDecibels)) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup* AudioMixerGroupRef::Resolve() const {
    if (!Mixer) {
        return nullptr;
    }
    if (AudioMixerGroup* group = Mixer->FindGroup(Group)) {
        return group;
    }
    // Never null, since Build adds a master when no groups are defined.
    return Mixer->Master();
}

void AudioMixerGroupRef::Reflect(Fields& fields) {
    fields.Field("mixer", Mixer);
    fields.Field("group", Group);
}

PEAKRUN_REGISTER_DATA_ASSET(AudioMixer);

}  // namespace engine
