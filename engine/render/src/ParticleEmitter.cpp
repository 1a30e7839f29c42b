/*
 * Fires particle bursts at a steady rate whatever the frame rate. Awake brings the authored values
 * into range once; Update then adds up the bursts owed, emits the whole ones into the shared
 * ParticleBurst pool and carries the fraction over.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ParticleEmitter::Reflect(Fields& fields) {
    fields.Field("color", _color);
    fields.Field("rate", _rate);
    fields.Field("count", _count);
    fields.Field("speed", _burst.Speed);
    fields.Field("lifetime", _burst.Lifetime);
    fields.Field("size", _burst.Size);
    fields.Field("offset", _offset);
}

void ParticleEmitter::Awake() {
    const float rate = std::isfinite(_rate) ? std::clamp(_rate, 0.0f, 60.0f) : 0.0f;
    const int count = std::clamp(_count, 1, 64);
    const float lifetime = std::isfinite(_burst.Lifetime) ? std::clamp(_burst.Lifetime, 0.05f, 10.0f) : 1.0f;
    // NaN differs from everything, so a non-finite rate or lifetime is reported here as well.
    if (rate != _rate || count != _count || lifetime != _burst.Lifetime) {
        Debug::LogError("ParticleEmitter on '" + GetGameObject().Name() +
                        "': rate 0..60, count 1..64 and lifetime 0.05..10; out-of-range values were clamped");
    }
    _rate = rate;
    _count = count;
    _burst.Lifetime = lifetime;
}

void ParticleEmitter::Update() {
    _owed += Time::DeltaTime() * _rate;
    // A long stall does not turn into a flood: at most a second's worth at once.
    _owed = std::min(_owed, std::max(1.0f, _rate));
    // At rate 10, a frame of 0.25 s owes 2.5 bursts: two go out and 0.5 waits. The cap above never
    // drops below 1, or a rate of 0.2 could not reach a whole burst.
    while (_owed >= 1.0f) {
        _owed -= 1.0f;
        ParticleBurst::Emit(GetTransform().Position() + _offset, _color, _count, _burst);
    }
}

PEAKRUN_REGISTER_COMPONENT(ParticleEmitter);

}  // namespace engine
