/*
 * Holds the data of a timed sequence and answers what a track looks like at a given time. Tracks
 * come in three kinds, told apart by the Kind string: Transform samples keys, Activation tests
 * clips, and Cue lists named moments. Sampling assumes finite keys in time order, so Validate
 * should pass before a track is sampled.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void TimelineKey::Reflect(Fields& fields) {
    fields.Field("Time", Time);
    fields.Field("Position", Position);
    fields.Field("Rotation", Rotation);
}

void TimelineClip::Reflect(Fields& fields) {
    fields.Field("Start", Start);
    fields.Field("End", End);
}

void TimelineCue::Reflect(Fields& fields) {
    fields.Field("Time", Time);
    fields.Field("Key", Key);
}

void TimelineTrack::Reflect(Fields& fields) {
    fields.Field("Kind", Kind);
    fields.Field("Target", Target);
    fields.Field("Keys", Keys);
    fields.Field("Clips", Clips);
    fields.Field("Cues", Cues);
}

namespace {

// The index of the last key at or before `time` (0 before the first).
std::size_t KeyBefore(const std::vector<TimelineKey>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const TimelineKey& key) { return t < key.Time; });
    // With keys at 0, 1 and 3, time 1 finds the key at 3 (index 2) and returns 1. Times before the
    // first key return 0 rather than wrapping below zero.
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// Catmull-Rom between p1 and p2, with p0 and p3 as the neighbours.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The curve passes through its keys: t 0 gives p1 and t 1 gives p2. The spacing of key times
    // isn't taken into account.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Where `time` falls between key i and key i + 1, 0..1.
float SegmentFraction(const std::vector<TimelineKey>& keys, std::size_t i, float time) {
    // Key i + 1 must exist; the samplers ensure it by handling times at or past the last key
    // first. Keys at 2 and 4 with time 2.5 give 0.25.
    const float span = keys[i + 1].Time - keys[i].Time;
    return span > 0.0f ? std::clamp((time - keys[i].Time) / span, 0.0f, 1.0f) : 1.0f;
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Holds the first or last position outside the keyed range and returns zero when there are no
// keys.
Vector3 TimelineTrack::SamplePosition(float time) const {
    if (Keys.empty()) {
        return Vector3::Zero();
    }
    if (Keys.size() == 1 || time <= Keys.front().Time) {
        return Keys.front().Position;
    }
    if (time >= Keys.back().Time) {
        return Keys.back().Position;
    }
    const std::size_t i = KeyBefore(Keys, time);
    const std::size_t last = Keys.size() - 1;
    // At either end the missing neighbour is replaced by the end key itself. With two keys, p0 is
    // key 0 and p3 is key 1.
    const Vector3 p0 = Keys[i == 0 ? 0 : i - 1].Position;
    const Vector3 p3 = Keys[std::min(i + 2, last)].Position;
    return CatmullRom(p0, Keys[i].Position, Keys[i + 1].Position, p3, SegmentFraction(Keys, i, time));
}

Quaternion TimelineTrack::SampleRotation(float time) const {
    if (Keys.empty()) {
        return Quaternion::Identity();
    }
    if (Keys.size() == 1 || time <= Keys.front().Time) {
        return Quaternion::Euler(Keys.front().Rotation);
    }
    if (time >= Keys.back().Time) {
        return Quaternion::Euler(Keys.back().Rotation);
    }
    const std::size_t i = KeyBefore(Keys, time);
    // Only the two surrounding keys matter here. They are blended as quaternions, not as Euler
    // angles.
    return Quaternion::Slerp(Quaternion::Euler(Keys[i].Rotation), Quaternion::Euler(Keys[i + 1].Rotation),
                             SegmentFraction(Keys, i, time));
}

// Start is included and End is not, so of two clips that meet at a time only the later covers it.
// A clip with equal Start and End is never active.
bool TimelineTrack::IsActiveAt(float time) const {
    return std::any_of(Clips.begin(), Clips.end(),
                       [time](const TimelineClip& clip) { return time >= clip.Start && time < clip.End; });
}

void TimelineAsset::Reflect(Fields& fields) {
    fields.Field("Duration", Duration);
    fields.Field("Tracks", Tracks);
}

// Returns the first problem found, or an empty string if there is none. Tracks and keys are
// counted from 1 in the messages.
std::string TimelineAsset::Validate() const {
    if (!std::isfinite(Duration) || Duration <= 0.0f || Duration > 3600.0f) {
        return "Duration must be above 0 and at most an hour";
    }
    for (std::size_t n = 0; n < Tracks.size(); ++n) {
        const TimelineTrack& track = Tracks[n];
        const std::string where = "track " + std::to_string(n + 1) + ": ";
        if (track.Kind == "Transform") {
            if (track.Target.empty() || track.Keys.empty()) {
                return where + "a Transform track needs a Target and at least one key";
            }
            for (std::size_t k = 0; k < track.Keys.size(); ++k) {
                const TimelineKey& key = track.Keys[k];
                // Must come before the order check, since comparisons with NaN are false and would
                // let such a key through.
                if (!std::isfinite(key.Time) || !IsFinite(key.Position) || !IsFinite(key.Rotation)) {
                    return where + "key " + std::to_string(k + 1) + " is not a finite number";
                }
                // The binary search in KeyBefore needs this order. Equal times are allowed.
                if (k > 0 && key.Time < track.Keys[k - 1].Time) {
                    return where + "keys out of time order";
                }
            }
        } else if (track.Kind == "Activation") {
            if (track.Target.empty()) {
                return where + "an Activation track needs a Target";
            }
            for (const TimelineClip& clip : track.Clips) {
                if (!std::isfinite(clip.Start) || !std::isfinite(clip.End) || clip.End < clip.Start) {
                    return where + "a clip must end at or after its start";
                }
            }
        } else if (track.Kind == "Cue") {
            // Cues need no order, because the player scans the whole list for each time step.
            for (const TimelineCue& cue : track.Cues) {
                if (!std::isfinite(cue.Time) || cue.Key.empty()) {
                    return where + "a cue needs a finite Time and a Key";
                }
            }
        } else {
            return where + "unknown Kind \"" + track.Kind + "\" (Transform, Activation or Cue)";
        }
    }
    return {};
}

PEAKRUN_REGISTER_DATA_ASSET(TimelineAsset);

}  // namespace engine
