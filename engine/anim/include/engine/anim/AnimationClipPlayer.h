#pragma once
// AnimationClipPlayer: plays one short clip on its object, a scale pulse ("bump") for UI counters and
// buttons: while playing, the object's local scale is its resting scale times the clip's curve at
// the play time. Play() starts the clip again from its beginning; when it ends the object is back at
// its resting scale. Runs on real (unscaled) time by default, so menus bump while the game is paused.
//
// Fields: "curve" (an AnimationCurve of scale factors over seconds; default a 0.25 s bump to 1.25),
// "unscaledTime" (default true).

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

class AnimationClipPlayer final : public Behaviour {
public:
    AnimationClipPlayer();

    void Play();
    bool IsPlaying() const { return _playing; }
    // How many times Play() was called (tests, benchmarks).
    int PlayCount() const { return _playCount; }

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Finish();

    AnimationCurve _curve;
    bool _unscaledTime = true;
    Vector3 _restScale{1.0f, 1.0f, 1.0f};
    float _time = 0.0f;
    bool _playing = false;
    int _playCount = 0;
};

}  // namespace engine
