#pragma once
// TimelinePlayer: plays a TimelineAsset on its object's scene: poses the transform tracks' targets,
// switches the activation tracks' targets and raises the cue tracks' keys, advancing each Update.
//
// Fields: "_asset" (a TimelineAsset by resource path), "_updateMode" (0 = game time, stops while
// the time scale is 0; 1 = real time), "_wrapMode" (0 = stop at the end; 1 = hold the last pose,
// still playing, until Stop(): a cutscene keeps its camera until the curtain covers the cut) and
// "_playOnAwake" (false).
//
// Contract
// - Play() starts from time 0. It checks the asset and finds every target first; a missing asset, a
//   fault in it or a target that is not in the scene is logged once (asset and object named) and
//   nothing plays: Play() returns false, and IsValid() tells beforehand.
// - A sequence file that cannot be read (malformed JSON, a field of the wrong kind) does not stop its
//   scene from loading: the player keeps the path and the reason, has no asset, and reports the
//   reason as its fault, so the scene's cutscene is skipped with that one line.
// - While playing, the pose at Time() is applied every Update; at Duration() the last pose is applied
//   and Finished is raised (once); then playback stops by itself unless the wrap mode holds.
// - Stop() ends playback at once: activation targets get back the active state they had when Play()
//   started; transform targets keep their last pose. Stopped is raised by Stop() and by the natural
//   end alike, after Finished.
// - SetTime() moves the playhead and applies that pose at once (also while stopped); cues between the
//   old and new time are not raised.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class TimelinePlayer final : public Behaviour {
public:
    enum class UpdateMode { GameTime = 0, RealTime = 1 };
    enum class WrapMode { None = 0, Hold = 1 };

    bool Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    void SetTime(double time);
    // The asset's length in seconds; 0 without a usable asset.
    double Duration() const;
    // True once the sequence has reached its end since the last Play().
    bool IsFinished() const { return _finished; }
    // Whether Play() would play: the asset is there, has no fault and every target is found.
    bool IsValid() const;
    // IsValid(), logging the reason once when not (as Play() does).
    bool CheckPlayable();

    const std::shared_ptr<TimelineAsset>& Asset() const { return _asset; }
    void SetAsset(std::shared_ptr<TimelineAsset> asset);
    UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    Event<>& Finished() { return _finishedEvent; }
    Event<>& Stopped() { return _stoppedEvent; }
    // A cue track's key, when the playhead passes its time.
    Event<const std::string&>& CueReached() { return _cueReached; }

    void Reflect(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    // The targets of every track, in track order (null for cue tracks); false when one is missing,
    // with `missing` naming it.
    bool ResolveTargets(std::vector<GameObject*>& targets, std::string& missing) const;
    // "" when playable, else why not.
    std::string Fault() const;
    GameObject* FindTarget(const std::string& name) const;
    void Apply(double time);
    void RaiseCues(double from, double to);
    void LogOnce(const std::string& message) const;
    std::string AssetName() const;

    class SequenceField;

    std::shared_ptr<TimelineAsset> _asset;
    // The "_asset" path that failed to load, and why (both empty when _asset loaded or was set).
    std::string _unreadPath;
    std::string _unreadReason;
    UpdateMode _updateMode = UpdateMode::GameTime;
    WrapMode _wrapMode = WrapMode::None;
    bool _playOnAwake = false;

    bool _playing = false;
    bool _finished = false;
    double _time = 0.0;
    std::vector<Ref<GameObject>> _targets;
    std::vector<bool> _activeBefore;
    mutable bool _logged = false;
    Event<> _finishedEvent;
    Event<> _stoppedEvent;
    Event<const std::string&> _cueReached;
};

}  // namespace engine
