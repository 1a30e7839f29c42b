/*
 * Keeps one shared pool of short-lived particles that are never stepped frame by frame: each
 * stores its state at birth, and its position and size are computed from its age on request. Emit
 * sweeps the dead out of the pool before adding to it, and Alive sweeps again before handing it
 * out. The times passed in must come from the clock Emit reads, because age is the difference
 * between the two.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<ParticleBurst::Particle>& Pool() {
    static std::vector<ParticleBurst::Particle> pool;
    return pool;
}

// The look of a burst only: its own small generator, so emitting never moves the game's seeded
// random sequence (replays stay exact whether or not anything is drawn).
std::uint32_t NextBits() {
    // Must start nonzero, since shifts and xors alone can never leave zero.
    static std::uint32_t state = 0x9E3779B9u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
float Unit() { return static_cast<float>(NextBits() & 0xFFFFFF) / static_cast<float>(0x1000000); }

}  // namespace

void ParticleBurst::Emit(Vector3 position, engine::Color color, int count, const ParticleBurstOptions& options) {
    const float now = Time::GetTime();
    Alive(now);  // make room from the dead first: headless runs never draw, so never sweep otherwise
    EmitInto(Pool(), MaxParticles, position, color, count, now, options);
}

void ParticleBurst::EmitInto(std::vector<Particle>& pool, std::size_t capacity, Vector3 position, engine::Color color,
                             int count, float now, const ParticleBurstOptions& options) {
    count = std::clamp(count, 0, 512);
    for (int i = 0; i < count; ++i) {
        // When full, the particle at the front, the earliest added, makes way.
        if (pool.size() >= capacity) {
            pool.erase(pool.begin());
        }
        const float yaw = Unit() * 6.2831853f;
        const float up = 0.25f + 0.75f * Unit();
        // Completes a unit vector, so speed alone sets the length: an up of 0.6 gives a side of
        // 0.8.
        const float side = std::sqrt(std::max(0.0f, 1.0f - up * up));
        const float speed = options.Speed * (0.55f + 0.45f * Unit());
        const Vector3 direction{side * std::cos(yaw), up, side * std::sin(yaw)};
        const float shade = 0.8f + 0.4f * Unit();
        Particle p;
        p.Origin = position;
        p.Velocity = direction * speed;
        p.Color = {std::min(1.0f, color.r * shade), std::min(1.0f, color.g * shade),
                   std::min(1.0f, color.b * shade), color.a};
        p.BornAt = now;
        // The floor keeps the lifetime above zero, as SizeAt divides by it.
        p.Lifetime = std::max(0.05f, options.Lifetime * (0.7f + 0.3f * Unit()));
        p.Size = std::max(0.01f, options.Size);
        p.Gravity = options.Gravity;
        p.Spin = 180.0f + 360.0f * Unit();
        pool.push_back(p);
    }
}

const std::vector<ParticleBurst::Particle>& ParticleBurst::Alive(float now) {
    Sweep(Pool(), now);
    return Pool();
}

void ParticleBurst::Sweep(std::vector<Particle>& pool, float now) {
    // A birth later than now means the clock went back; such particles would otherwise linger
    // until it caught up.
    std::erase_if(pool, [now](const Particle& p) { return now - p.BornAt >= p.Lifetime || now < p.BornAt; });
}

Vector3 ParticleBurst::PositionAt(const Particle& p, float now) {
    const float t = std::max(0.0f, now - p.BornAt);
    Vector3 at = p.Origin + p.Velocity * t;
    at.y += 0.5f * p.Gravity * t * t;
    return at;
}

float ParticleBurst::SizeAt(const Particle& p, float now) {
    const float life = std::clamp((now - p.BornAt) / p.Lifetime, 0.0f, 1.0f);
    // Shrinks slowly at first: at half its life a particle still has 75% of its size.
    return p.Size * (1.0f - life * life);
}

void ParticleBurst::Clear() { Pool().clear(); }

}  // namespace engine
