#pragma once
// TimelineAsset: an authored sequence (a cutscene's camera flight, doors that open, a sound cue),
// stored as a data asset under assets/Resources and played by a TimelinePlayer.
//
//     {"type": "TimelineAsset", "Duration": 6,
//      "Tracks": [
//        {"Kind": "Transform", "Target": "CutsceneCamera",
//         "Keys": [{"Time": 0, "Position": [0, 8, -10], "Rotation": [20, 0, 0]}, ...]},
//        {"Kind": "Activation", "Target": "CutsceneCamera", "Clips": [{"Start": 0, "End": 6}]},
//        {"Kind": "Cue", "Cues": [{"Time": 1.5, "Key": "Whoosh"}]}]}
//
// Times are seconds from the start of the sequence. Transform keys are sampled along a Catmull-Rom
// curve through the key positions and by slerp between key rotations; before the first key and after
// the last the end key holds. An activation track keeps its target active inside its clips
// (Start <= t < End) and inactive outside them while the sequence plays. Cue tracks name things the
// game plays at a moment (a sound by catalogue key); the player raises them as events.
//
// Targets are object names, looked up when the sequence starts: first among the playing object's
// children, then in the playing object's scene.

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Fields;

struct TimelineKey {
    float Time = 0.0f;
    Vector3 Position;
    Vector3 Rotation;  // Euler degrees
    void Reflect(Fields& fields);
};

struct TimelineClip {
    float Start = 0.0f;
    float End = 0.0f;
    void Reflect(Fields& fields);
};

struct TimelineCue {
    float Time = 0.0f;
    std::string Key;
    void Reflect(Fields& fields);
};

struct TimelineTrack {
    std::string Kind;  // "Transform", "Activation" or "Cue"
    std::string Target;
    std::vector<TimelineKey> Keys;
    std::vector<TimelineClip> Clips;
    std::vector<TimelineCue> Cues;
    void Reflect(Fields& fields);

    // Pose of a transform track at `time`; keys must be in time order (Validate checks it).
    Vector3 SamplePosition(float time) const;
    Quaternion SampleRotation(float time) const;
    // Whether an activation track wants its target active at `time`.
    bool IsActiveAt(float time) const;
};

class TimelineAsset final : public DataAsset {
public:
    float Duration = 0.0f;
    std::vector<TimelineTrack> Tracks;

    void Reflect(Fields& fields) override;

    // "" when the sequence can be played; otherwise the first fault, naming the track ("track 2:
    // keys out of time order"). A sequence with a fault is never played.
    std::string Validate() const;
};

}  // namespace engine
