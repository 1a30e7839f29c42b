#!/usr/bin/env python3
"""Writes level 1's opening fly-over (assets/Resources/Timelines/Level1Intro.json).

Run from the repository root after changing the flight: python3 tools/art/make_intro_flight.py

The camera starts high beyond the finish island looking back down the course, sweeps along its sides
towards the start and settles behind the hero, on the very pose the hero's camera rig starts in, so the
hero camera takes over without a jump. The flight is a few hand-placed stations (where the camera is
and what it looks at); between them both follow a time-aware Catmull-Rom curve that comes to rest at
the last station. The sequence is written as dense keys so that the timeline player's own curve runs
through them smoothly.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Timelines", "Level1Intro.json")

CAMERA = "IntroCamera"
STEP = 0.25  # seconds between written keys

# The hero stands on the level's start point (0, 0, 2), its feet held 0.08 above the ground by the
# character controller's skin; its rig starts 3.0529 up and 5.7956 behind, pitched 15 degrees down at
# the look point 1.5 above the hero's feet (HeroVoxelkin.json).
HERO_FEET = (0.0, 0.08, 2.0)
HERO_LOOK = (0.0, HERO_FEET[1] + 1.5, HERO_FEET[2])
RIG_START = (0.0, HERO_FEET[1] + 3.0529, HERO_FEET[2] - 5.7956)
RIG_ROTATION = (15.0, 0.0, 0.0)

# (time, camera position, look point)
STATIONS = [
    (0.0, (-22.0, 34.0, 288.0), (0.0, 4.0, 238.0)),
    (1.6, (-17.0, 25.0, 242.0), (0.0, 1.0, 200.0)),
    (3.2, (15.0, 17.0, 168.0), (0.0, 1.0, 130.0)),
    (4.8, (16.0, 12.0, 92.0), (0.0, 1.0, 56.0)),
    (6.1, (12.0, 7.5, 28.0), (0.0, 1.5, 6.0)),
    (7.0, (5.5, 4.6, -1.5), HERO_LOOK),
    (7.8, RIG_START, HERO_LOOK),
]


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def mul(a, s):
    return tuple(x * s for x in a)


def tangents(times, points):
    """Velocities at the stations: central differences in time, at rest at the end."""
    out = []
    last = len(points) - 1
    for i in range(len(points)):
        if i == 0:
            out.append(mul(sub(points[1], points[0]), 1.0 / (times[1] - times[0])))
        elif i == last:
            out.append((0.0, 0.0, 0.0))
        else:
            out.append(mul(sub(points[i + 1], points[i - 1]), 1.0 / (times[i + 1] - times[i - 1])))
    return out


def hermite(times, points, velocities, t):
    i = 0
    while i < len(times) - 2 and t > times[i + 1]:
        i += 1
    span = times[i + 1] - times[i]
    s = min(max((t - times[i]) / span, 0.0), 1.0)
    h00 = 2 * s ** 3 - 3 * s ** 2 + 1
    h10 = s ** 3 - 2 * s ** 2 + s
    h01 = -2 * s ** 3 + 3 * s ** 2
    h11 = s ** 3 - s ** 2
    p = mul(points[i], h00)
    p = add(p, mul(velocities[i], h10 * span))
    p = add(p, mul(points[i + 1], h01))
    return add(p, mul(velocities[i + 1], h11 * span))


def look_angles(eye, at):
    """Euler (pitch, yaw) in degrees of a camera at `eye` looking at `at` (pitch down is positive)."""
    d = sub(at, eye)
    length = math.sqrt(sum(x * x for x in d))
    pitch = -math.degrees(math.asin(d[1] / length))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return pitch, yaw


def main():
    times = [s[0] for s in STATIONS]
    eyes = [s[1] for s in STATIONS]
    looks = [s[2] for s in STATIONS]
    eye_v = tangents(times, eyes)
    look_v = tangents(times, looks)
    duration = times[-1]
    keys = []
    samples = [n * STEP for n in range(int(duration / STEP + 1e-6) + 1) if n * STEP < duration - 1e-6]
    samples.append(duration)
    previous_yaw = None
    for n, t in enumerate(samples):
        if n == len(samples) - 1:
            position, rotation = RIG_START, RIG_ROTATION
        else:
            position = hermite(times, eyes, eye_v, t)
            pitch, yaw = look_angles(position, hermite(times, looks, look_v, t))
            # Written without wrap-around jumps, so the file reads as the turn it is.
            if previous_yaw is not None:
                while yaw - previous_yaw > 180.0:
                    yaw -= 360.0
                while yaw - previous_yaw < -180.0:
                    yaw += 360.0
            previous_yaw = yaw
            rotation = (pitch, yaw, 0.0)
        keys.append({"Time": round(t, 3), "Position": [round(x, 3) for x in position],
                     "Rotation": [round(x, 2) for x in rotation]})
    # The last key's yaw of 0 is the same heading as the turn's 360.
    if previous_yaw is not None and previous_yaw > 180.0:
        keys[-1]["Rotation"][1] = 360.0
    timeline = {
        "type": "TimelineAsset",
        "Duration": duration,
        "Tracks": [
            {"Kind": "Transform", "Target": CAMERA, "Keys": keys},
            {"Kind": "Activation", "Target": CAMERA, "Clips": [{"Start": 0, "End": duration}]},
        ],
    }
    with open(OUT, "w", encoding="utf-8") as out:
        out.write("{\n")
        out.write(' "type": "TimelineAsset",\n')
        out.write(' "Duration": %s,\n' % json.dumps(duration))
        out.write(' "Tracks": [\n')
        out.write('  {"Kind": "Transform", "Target": "%s", "Keys": [\n' % CAMERA)
        out.write(",\n".join("   " + json.dumps(key) for key in keys))
        out.write("\n  ]},\n")
        out.write('  ' + json.dumps(timeline["Tracks"][1]) + "\n")
        out.write(" ]\n}\n")
    speeds = []
    for a_t, b_t in zip(samples, samples[1:]):
        a = hermite(times, eyes, eye_v, a_t)
        b = hermite(times, eyes, eye_v, b_t)
        speeds.append(math.sqrt(sum(x * x for x in sub(b, a))) / (b_t - a_t))
    print("wrote %s: %d keys over %.1f s; speeds %s m/s" %
          (os.path.normpath(OUT), len(keys), duration, " ".join("%.0f" % s for s in speeds)))


if __name__ == "__main__":
    main()
