#pragma once
// SceneLighting: a scene's sky, sun, ambient light and fog. The windowed renderer uses the first
// enabled one on an active object (a scene without one gets the defaults below: a clear noon).
//
// Fields (colours as written, like material colours):
//   "zenith", "horizon", "ground"  sky colour straight up, at the horizon, and the haze below it
//   "sunColor", "sunIntensity"     the directional light (intensity 0..4)
//   "sunEuler"                     the sun's direction as Euler degrees (pitch, yaw, 0): the light
//                                  travels along the rotated +Z, so pitch 50 shines down at 50°
//   "ambient"                      sky light strength 0..2 (lights what the sun does not reach)
//   "fogStart", "fogDensity"       metres before fog begins, and how fast it thickens (per metre)
// Out-of-range values are clamped at Awake with one log line naming the object.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

struct SceneLightingValues {
    Color Zenith{0.30f, 0.52f, 0.86f, 1};
    Color Horizon{0.80f, 0.88f, 0.96f, 1};
    Color Ground{0.62f, 0.66f, 0.70f, 1};
    Color SunColor{1.0f, 0.95f, 0.85f, 1};
    float SunIntensity = 1.15f;
    Vector3 SunEuler{52.0f, 35.0f, 0.0f};
    float Ambient = 0.85f;
    float FogStart = 60.0f;
    float FogDensity = 0.006f;
};

class SceneLighting final : public Behaviour {
public:
    const SceneLightingValues& Values() const { return _values; }
    void SetValues(const SceneLightingValues& values) { _values = values; }
    // The unit direction sunlight travels in (downwards for a sun above the horizon).
    static Vector3 SunDirection(const SceneLightingValues& values);

    // The first enabled lighting on an active object, or null.
    static SceneLighting* Current();

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneLightingValues _values;
};

}  // namespace engine
