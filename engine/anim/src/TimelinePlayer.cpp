/*
 * Plays a TimelineAsset on objects in the scene, moving them, switching them on and off, and
 * raising cue events as time passes. Play checks the asset, resolves each track to a target object
 * and records its active state; Update then advances the time, applies the tracks and raises the
 * cues just crossed. Stop puts back the active states of Activation targets. The target list, the
 * saved states and the asset's tracks share one index, so they must stay aligned. An asset that
 * can't be played is logged once and left idle.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// "_asset" read softly: a sequence that cannot be read is remembered with its reason instead of
// failing the scene load, since a level must still load without its cutscene.
class TimelinePlayer::SequenceField final : public AssetField {
public:
    explicit SequenceField(TimelinePlayer& player) : _player(player) {}
    std::string Path() const override {
        // Falls back to the unread path, so the reference isn't reported as empty after a failed
        // load.
        return _player._asset ? _player._asset->ResourcePath() : _player._unreadPath;
    }
    // Returns true even on failure; the reason is stored for Fault to report when playing is
    // attempted.
    bool LoadPath(const std::string& path, std::string& /*error*/) override {
        std::string reason;
        std::shared_ptr<TimelineAsset> loaded = Resources::Load<TimelineAsset>(path, &reason);
        // Clearing before storing means that either an asset or an unread path is set, never both.
        Clear();
        if (loaded) {
            _player._asset = std::move(loaded);
        } else {
            _player._unreadPath = path;
            _player._unreadReason = reason.empty() ? "it is not a TimelineAsset" : reason;
        }
        return true;
    }
    void Clear() override {
        _player._asset.reset();
        _player._unreadPath.clear();
        _player._unreadReason.clear();
        _player._logged = false;
    }

private:
    TimelinePlayer& _player;
};

void TimelinePlayer::Reflect(Fields& fields) {
    SequenceField sequence(*this);
    fields.VisitAsset("_asset", sequence);
    fields.Field("_updateMode", _updateMode);
    fields.Field("_wrapMode", _wrapMode);
    fields.Field("_playOnAwake", _playOnAwake);
}

void TimelinePlayer::SetAsset(std::shared_ptr<TimelineAsset> asset) {
    // Must run while the old asset is still set, because Stop reads its tracks to restore active
    // states.
    Stop();
    _asset = std::move(asset);
    _unreadPath.clear();
    _unreadReason.clear();
    _logged = false;
}

// An invalid asset counts as length 0, which also makes SetTime clamp to 0.
double TimelinePlayer::Duration() const {
    return _asset && _asset->Validate().empty() ? _asset->Duration : 0.0;
}

std::string TimelinePlayer::AssetName() const {
    if (!_asset) {
        return _unreadPath.empty() ? "(none)" : "\"" + _unreadPath + "\"";
    }
    return _asset->ResourcePath().empty() ? "(made in code)" : "\"" + _asset->ResourcePath() + "\"";
}

// The flag is reset when the asset changes, so each assignment gets one report.
void TimelinePlayer::LogOnce(const std::string& message) const {
    if (!_logged) {
        _logged = true;
        Debug::LogError("timeline " + AssetName() + " on \"" + GetGameObject().Name() + "\": " + message +
                        "; it is not played");
    }
}

// Direct children take precedence over the rest of the scene, so several copies of a sequence can
// each drive their own objects. The first match wins.
GameObject* TimelinePlayer::FindTarget(const std::string& name) const {
    for (Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) {
            return &child->GetGameObject();
        }
    }
    if (Scene* scene = GetGameObject().GetScene()) {
        for (GameObject* object : scene->AllGameObjects()) {
            if (object->Name() == name && !object->IsDestroying()) {
                return object;
            }
        }
    }
    return nullptr;
}

bool TimelinePlayer::ResolveTargets(std::vector<GameObject*>& targets, std::string& missing) const {
    targets.clear();
    for (const TimelineTrack& track : _asset->Tracks) {
        if (track.Kind == "Cue") {
            // A placeholder that keeps targets aligned with the tracks.
            targets.push_back(nullptr);
            continue;
        }
        GameObject* target = FindTarget(track.Target);
        if (!target) {
            missing = track.Target;
            return false;
        }
        targets.push_back(target);
    }
    return true;
}

// Gives the first reason why the sequence can't play, or an empty string. The null check must come
// first, as the later steps use the asset.
std::string TimelinePlayer::Fault() const {
    if (!_asset) {
        return _unreadReason.empty() ? "no sequence is set" : "the file cannot be read (" + _unreadReason + ")";
    }
    if (std::string fault = _asset->Validate(); !fault.empty()) {
        return fault;
    }
    std::vector<GameObject*> targets;
    std::string missing;
    if (!ResolveTargets(targets, missing)) {
        return "a track names the object \"" + missing + "\", which is not in the scene";
    }
    return {};
}

bool TimelinePlayer::IsValid() const {
    return Fault().empty();
}

bool TimelinePlayer::CheckPlayable() {
    const std::string fault = Fault();
    if (!fault.empty()) {
        LogOnce(fault);
    }
    return fault.empty();
}

bool TimelinePlayer::Play() {
    // Restores active states changed by a running playback, so the states recorded below aren't
    // its leftovers. It also raises the stopped event in that case, even if the new start fails.
    Stop();
    if (!CheckPlayable()) {
        return false;
    }
    std::vector<GameObject*> targets;
    std::string missing;
    ResolveTargets(targets, missing);
    _targets.clear();
    _activeBefore.clear();
    for (GameObject* target : targets) {
        _targets.emplace_back(target);
        // Recorded before Apply can switch anything.
        _activeBefore.push_back(target != nullptr && target->ActiveSelf());
    }
    _playing = true;
    _finished = false;
    _time = 0.0;
    Apply(0.0);
    // RaiseCues leaves out its lower bound, so starting from -1 lets a cue at time 0 fire.
    RaiseCues(-1.0, 0.0);
    return true;
}

void TimelinePlayer::Stop() {
    if (!_playing) {
        return;
    }
    // Cleared before the event, so a handler sees a stopped player and a nested Stop returns at
    // once.
    _playing = false;
    for (std::size_t i = 0; i < _targets.size() && _asset && i < _asset->Tracks.size(); ++i) {
        // Transform targets stay where the sequence left them.
        if (_asset->Tracks[i].Kind == "Activation") {
            if (GameObject* target = _targets[i].Get()) {
                target->SetActive(_activeBefore[i]);
            }
        }
    }
    if (_stoppedEvent.HasSubscribers()) {
        _stoppedEvent.Invoke();
    }
}

// Moves the time without raising cues: those jumped over are skipped, since the next Update starts
// from the new time.
void TimelinePlayer::SetTime(double time) {
    _time = std::clamp(time, 0.0, Duration());
    if (_playing) {
        Apply(_time);
    }
}

void TimelinePlayer::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void TimelinePlayer::Update() {
    if (!_playing) {
        return;
    }
    // RealTime uses the unscaled step, so the sequence ignores changes of time scale.
    const double step = _updateMode == UpdateMode::RealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const double previous = _time;
    const double duration = _asset->Duration;
    _time = std::min(_time + step, duration);
    Apply(_time);
    RaiseCues(previous, _time);
    // A cue handler may have called Stop, hence the second look at _playing. _finished keeps the
    // event from repeating while the player holds at the end.
    if (_time >= duration && _playing && !_finished) {
        _finished = true;
        if (_finishedEvent.HasSubscribers()) {
            _finishedEvent.Invoke();
        }
        // Other wrap modes keep playing, with the time held at the end, until Stop is called.
        if (_wrapMode == WrapMode::None) {
            Stop();
        }
    }
}

void TimelinePlayer::Apply(double time) {
    const float t = static_cast<float>(time);
    for (std::size_t i = 0; i < _targets.size() && i < _asset->Tracks.size(); ++i) {
        GameObject* target = _targets[i].Get();
        if (!target) {
            continue;  // destroyed while playing: that track simply ends
        }
        const TimelineTrack& track = _asset->Tracks[i];
        if (track.Kind == "Transform") {
            target->GetTransform().SetPositionAndRotation(track.SamplePosition(t), track.SampleRotation(t));
        } else if (track.Kind == "Activation") {
            // At the very end a clip that runs to the end still counts: holding keeps the last frame.
            const float at = time >= _asset->Duration ? std::nextafter(t, -1.0f) : t;
            // With duration 10 and a clip from 8 to 10, time 10 itself is outside the clip, but
            // the nearest float below it is inside.
            const bool active = track.IsActiveAt(at);
            if (target->ActiveSelf() != active) {
                target->SetActive(active);
            }
        }
    }
}

// The range excludes from and includes to, so consecutive steps don't raise a cue twice: going
// from 0.9 to 1.1 raises one at 1.0, and the next step starts past it. Within a step, cues fire in
// track and list order, not by time.
void TimelinePlayer::RaiseCues(double from, double to) {
    if (!_cueReached.HasSubscribers()) {
        return;
    }
    for (const TimelineTrack& track : _asset->Tracks) {
        if (track.Kind != "Cue") {
            continue;
        }
        for (const TimelineCue& cue : track.Cues) {
            if (cue.Time > from && cue.Time <= to) {
                _cueReached.Invoke(cue.Key);
            }
        }
    }
}

PEAKRUN_REGISTER_COMPONENT(TimelinePlayer);

}  // namespace engine
