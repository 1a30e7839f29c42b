/*
 * Pulses the object's scale from the resting value captured in Awake, so a Play midway does not
 * compound the bump, and ends both a completed and an interrupted pulse through Finish.
 */
#include "engine/anim/AnimationClipPlayer.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// With a resting scale of 2, the default keys peak at 2.5 after 0.1 s and return to 2 at 0.25 s.
AnimationClipPlayer::AnimationClipPlayer()
    : _curve({Vector2(0.0f, 1.0f), Vector2(0.1f, 1.25f), Vector2(0.25f, 1.0f)}) {}

void AnimationClipPlayer::Reflect(Fields& fields) {
    fields.Field("curve", _curve);
    fields.Field("unscaledTime", _unscaledTime);
}

void AnimationClipPlayer::Awake() {
    _restScale = GetTransform().LocalScale();
}

void AnimationClipPlayer::Play() {
    ++_playCount;
    _time = 0.0f;
    _playing = true;
    GetTransform().SetLocalScale(_restScale * _curve.Evaluate(0.0f));
}

void AnimationClipPlayer::Update() {
    if (!_playing) {
        return;
    }
    _time += _unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A curve without keys has length 0, so its pulse ends on the first Update.
    if (_time >= _curve.Length()) {
        Finish();
        return;
    }
    GetTransform().SetLocalScale(_restScale * _curve.Evaluate(_time));
}

void AnimationClipPlayer::OnDisable() {
    if (_playing) {
        Finish();
    }
}

void AnimationClipPlayer::Finish() {
    _playing = false;
    GetTransform().SetLocalScale(_restScale);
}

PEAKRUN_REGISTER_COMPONENT(AnimationClipPlayer);

}  // namespace engine
