/*
 * Holds a scene's sky, sun, ambient and fog values and decides which enabled instance applies.
 * Instances join a shared list when enabled and leave it when disabled, and Current returns the
 * one enabled longest, so a second instance takes effect only once the first is gone.
 */
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Holds plain pointers without owning them, so OnDisable has to run before an instance is
// destroyed.
std::vector<SceneLighting*>& EnabledLightings() {
    static std::vector<SceneLighting*> enabled;
    return enabled;
}

// A non-finite value becomes lo, even positive infinity, and counts as changed.
bool ClampField(float& value, float lo, float hi) {
    const float fixed = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    const bool changed = fixed != value;
    value = fixed;
    return changed;
}

}  // namespace

Vector3 SceneLighting::SunDirection(const SceneLightingValues& values) {
    const Vector3 d = Quaternion::Euler(values.SunEuler) * Vector3::Forward();
    // A NaN length fails this comparison too, so the result falls back to straight down.
    return d.SqrMagnitude() > 1e-6f ? d.Normalized() : Vector3(0, -1, 0);
}

SceneLighting* SceneLighting::Current() { return EnabledLightings().empty() ? nullptr : EnabledLightings().front(); }

void SceneLighting::OnEnable() { EnabledLightings().push_back(this); }
void SceneLighting::OnDisable() { std::erase(EnabledLightings(), this); }

void SceneLighting::Reflect(Fields& fields) {
    fields.Field("zenith", _values.Zenith);
    fields.Field("horizon", _values.Horizon);
    fields.Field("ground", _values.Ground);
    fields.Field("sunColor", _values.SunColor);
    fields.Field("sunIntensity", _values.SunIntensity);
    fields.Field("sunEuler", _values.SunEuler);
    fields.Field("ambient", _values.Ambient);
    fields.Field("fogStart", _values.FogStart);
    fields.Field("fogDensity", _values.FogDensity);
}

void SceneLighting::Awake() {
    bool clamped = ClampField(_values.SunIntensity, 0.0f, 4.0f);
    // The call stands left of || so that it runs even when an earlier field was already clamped;
    // the other way round, short-circuiting would skip it.
    clamped = ClampField(_values.Ambient, 0.0f, 2.0f) || clamped;
    clamped = ClampField(_values.FogStart, 0.0f, 10000.0f) || clamped;
    clamped = ClampField(_values.FogDensity, 0.0f, 1.0f) || clamped;
    if (clamped) {
        Debug::LogError("SceneLighting on '" + GetGameObject().Name() +
                        "': sunIntensity 0..4, ambient 0..2, fogStart 0..10000 and fogDensity 0..1; out-of-range values were clamped");
    }
}

PEAKRUN_REGISTER_COMPONENT(SceneLighting);

}  // namespace engine
