#pragma once
// ParticleEmitter: a steady trickle of particle bursts from its object (a fountain's spray, the
// sparkle over a boost pad). Emits `rate` bursts per second of game time, whatever the frame rate,
// each of `count` particles, from the object's position plus `offset`.
//
// Fields: "color", "rate" (0..60 per second), "count" (1..64), "speed", "lifetime", "size",
// "offset". Bad values are clamped at Awake with one log line naming the object.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleBurst.h"

namespace engine {

class ParticleEmitter final : public Behaviour {
public:
    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Color _color = Color::White();
    float _rate = 4.0f;
    int _count = 6;
    ParticleBurstOptions _burst;
    Vector3 _offset;
    float _owed = 0.0f;  // bursts due but not yet emitted, as a fraction
};

}  // namespace engine
