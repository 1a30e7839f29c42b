#pragma once
// AudioMixerGroup: one bus of an AudioMixer (Master, Music, Sound). Sources routed into a group are
// scaled by its volume and by every group above it up to the master. Owned by its mixer; pointers to
// it stay valid as long as the mixer lives.

#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : _mixer(&mixer), _name(std::move(name)), _parent(parent) {}

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }
    AudioMixerGroup* Parent() const { return _parent; }

    // This group's own volume in decibels (0 = unchanged; -80 or less = silent).
    float VolumeDecibels() const { return _volumeDecibels; }
    void SetVolumeDecibels(float decibels) { _volumeDecibels = decibels; }
    // The linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    AudioMixer* _mixer;
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDecibels = 0.0f;
};

}  // namespace engine
