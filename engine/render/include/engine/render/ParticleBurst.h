#pragma once
// ParticleBurst: short showers of little cubes for moments the player should notice: a gem picked
// up, a skin bought, a hazard hit. Fire and forget: any code may call Emit, in any mode; the
// windowed renderer draws what is alive, headless runs keep the bookkeeping and draw nothing.
//
// A burst flies out from `position` in a rough sphere (mostly upwards), falls under gravity, shrinks
// and vanishes after `lifetime` seconds of game time (so a paused game freezes it). Particle motion
// is a function of its start and the game clock, so it is the same at any frame rate.
//
// Cost: one Emit is O(count); at most MaxParticles live at once (the oldest make room). Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

struct ParticleBurstOptions {
    float Speed = 4.0f;        // metres per second at launch
    float Lifetime = 0.9f;     // seconds of game time
    float Size = 0.16f;        // edge of a cube at launch, metres
    float Gravity = -9.8f;     // metres per second², along Y
};

class ParticleBurst {
public:
    static constexpr std::size_t MaxParticles = 4096;

    struct Particle {
        Vector3 Origin;
        Vector3 Velocity;
        engine::Color Color;
        float BornAt = 0.0f;    // game time
        float Lifetime = 1.0f;
        float Size = 0.1f;
        float Gravity = -9.8f;
        float Spin = 0.0f;      // degrees per second, for the look of it
    };

    // Emits `count` particles (clamped to 0..512) in `color`, varied a little in shade.
    static void Emit(Vector3 position, engine::Color color, int count, const ParticleBurstOptions& options = {});
    // The same burst into a pool of the caller's (born at `now` on the caller's clock), which keeps at
    // most `capacity` (the oldest make room): for pictures drawn apart from the world (ModelPreview).
    static void EmitInto(std::vector<Particle>& pool, std::size_t capacity, Vector3 position, engine::Color color,
                         int count, float now, const ParticleBurstOptions& options = {});
    // Drops the particles of `pool` that are dead at `now`.
    static void Sweep(std::vector<Particle>& pool, float now);

    // The particles still alive at game time `now`; dead ones are dropped first.
    static const std::vector<Particle>& Alive(float now);
    // Position, edge length and fade (1 at birth to 0 at death) of `p` at game time `now`.
    static Vector3 PositionAt(const Particle& p, float now);
    static float SizeAt(const Particle& p, float now);

    // Forgets every particle (a scene change keeps them: a burst finishes behind the curtain).
    static void Clear();
};

}  // namespace engine
