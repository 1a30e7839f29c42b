// peakrun-synth: renders the game's sounds and music into Ogg Vorbis files.
//
//     peakrun-synth OUTPUT_FOLDER
//
// The build runs it into <build>/generated-assets/Sounds, which the catalogue's clips point at, so no
// recorded sound is kept in the repository. Effects are mono (so they can be placed in the world);
// the music tracks are stereo loops of a whole number of bars.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Instrument;
using synth::Midi;
using synth::Wave;

Instrument Bell() {
    return {.Shape = Wave::Sine, .Env = {0.002f, 0.35f, 0.15f, 0.5f}, .Detune = 7.0f};
}

Instrument Pluck(float brightness = 0.7f) {
    return {.Shape = Wave::Triangle, .Env = {0.002f, 0.12f, 0.15f, 0.12f}, .Brightness = brightness};
}

// A mono effect of `seconds`: `play` adds its voices, then it is scaled to `peak`.
Buffer Effect(float seconds, float peak, const std::function<void(Buffer&)>& play) {
    Buffer b(seconds, 1);
    play(b);
    b.Normalize(peak);
    return b;
}

// Save point: a bright rising arpeggio, C major, that rings out.
Buffer SavePoint() {
    return Effect(1.4f, 0.8f, [](Buffer& b) {
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            b.Note(Bell(), Midi(notes[i]), 0.07f * i, 0.25f, 0.35f);
            b.Note(Bell(), Midi(notes[i] + 12), 0.07f * i, 0.1f, 0.08f);
        }
    });
}

// Gem pick-up: two quick high notes with a glassy shimmer.
Buffer GemPickup() {
    return Effect(0.6f, 0.7f, [](Buffer& b) {
        b.Note(Bell(), Midi(88), 0.0f, 0.05f, 0.4f);
        b.Note(Bell(), Midi(95), 0.06f, 0.12f, 0.45f);
        b.Note(Bell(), Midi(100), 0.06f, 0.08f, 0.12f);
    });
}

// Jump: a short springy upward sweep.
Buffer Jump() {
    return Effect(0.3f, 0.6f, [](Buffer& b) {
        const Instrument spring{.Shape = Wave::Square, .Env = {0.003f, 0.08f, 0.4f, 0.08f}, .Brightness = 0.45f};
        b.Glide(spring, 260.0f, 640.0f, 0.0f, 0.14f, 0.5f);
    });
}

// Landing: a soft low thump with a little grit.
Buffer Land() {
    return Effect(0.25f, 0.6f, [](Buffer& b) {
        b.Kick(0.0f, 0.8f);
        b.Noise(0.0f, 0.01f, 0.2f, 0.2f, Envelope{0.001f, 0.06f, 0.0f, 0.03f});
    });
}

// Hazard: a falling, buzzing "oh no" of two notes.
Buffer Hit() {
    return Effect(0.8f, 0.7f, [](Buffer& b) {
        const Instrument buzz{
            .Shape = Wave::SoftSaw, .Env = {0.005f, 0.1f, 0.6f, 0.15f}, .Vibrato = 0.3f, .Brightness = 0.5f};
        b.Glide(buzz, Midi(64), Midi(60), 0.0f, 0.16f, 0.4f);
        b.Glide(buzz, Midi(59), Midi(50), 0.2f, 0.35f, 0.45f);
        b.Noise(0.0f, 0.05f, 0.15f, 0.3f, Envelope{0.001f, 0.1f, 0.0f, 0.05f});
    });
}

// Finish: a short brass-like fanfare, C - F - G - C, with a cymbal at the end.
Buffer Finish() {
    return Effect(2.6f, 0.8f, [](Buffer& b) {
        const Instrument brass{
            .Shape = Wave::SoftSaw, .Env = {0.03f, 0.15f, 0.7f, 0.35f}, .Detune = 6.0f, .Brightness = 0.6f};
        const int chords[4][3] = {{60, 64, 67}, {60, 65, 69}, {62, 67, 71}, {64, 67, 72}};
        const float starts[4] = {0.0f, 0.22f, 0.44f, 0.7f};
        const float lengths[4] = {0.18f, 0.18f, 0.22f, 1.1f};
        for (int c = 0; c < 4; ++c) {
            for (int n : chords[c]) {
                b.Note(brass, Midi(n), starts[c], lengths[c], 0.18f);
            }
            b.Note(brass, Midi(chords[c][0] - 12), starts[c], lengths[c], 0.2f);
        }
        b.Noise(0.7f, 0.05f, 0.25f, 1.0f, Envelope{0.002f, 0.9f, 0.0f, 0.3f});
        b.Kick(0.7f, 0.5f);
    });
}

// Button: a soft wooden click with a tiny pitch.
Buffer Button() {
    return Effect(0.1f, 0.5f, [](Buffer& b) {
        const Instrument click{.Shape = Wave::Sine, .Env = {0.001f, 0.04f, 0.0f, 0.02f}, .PitchDrop = 12.0f};
        b.Note(click, 1200.0f, 0.0f, 0.01f, 0.5f);
    });
}

// Skin selected: two soft rising plucks.
Buffer Select() {
    return Effect(0.4f, 0.6f, [](Buffer& b) {
        b.Note(Pluck(), Midi(76), 0.0f, 0.08f, 0.4f);
        b.Note(Pluck(), Midi(83), 0.07f, 0.12f, 0.4f);
    });
}

// Purchase: a coin "ka-ching": a click, then two bright bells a fourth apart.
Buffer Purchase() {
    return Effect(0.9f, 0.75f, [](Buffer& b) {
        b.Noise(0.0f, 0.01f, 0.3f, 1.0f, Envelope{0.001f, 0.03f, 0.0f, 0.01f});
        b.Note(Bell(), Midi(83), 0.04f, 0.08f, 0.35f);
        b.Note(Bell(), Midi(88), 0.12f, 0.3f, 0.4f);
        b.Note(Bell(), Midi(95), 0.12f, 0.2f, 0.12f);
    });
}

// Boost: a rising whoosh with a resonant sweep under it.
Buffer Boost() {
    return Effect(1.0f, 0.7f, [](Buffer& b) {
        const Instrument sweep{.Shape = Wave::SoftSaw, .Env = {0.08f, 0.2f, 0.8f, 0.25f}, .Brightness = 0.55f};
        b.Glide(sweep, 110.0f, 440.0f, 0.0f, 0.6f, 0.35f);
        b.Glide(sweep, 165.0f, 660.0f, 0.0f, 0.6f, 0.2f);
        b.Noise(0.0f, 0.5f, 0.15f, 1.0f, Envelope{0.3f, 0.2f, 0.5f, 0.2f});
    });
}

// Countdown tick: a woodblock.
Buffer CountdownTick() {
    return Effect(0.15f, 0.6f, [](Buffer& b) {
        const Instrument block{.Shape = Wave::Sine, .Env = {0.001f, 0.05f, 0.0f, 0.03f}, .PitchDrop = 4.0f};
        b.Note(block, 880.0f, 0.0f, 0.01f, 0.5f);
        b.Note(block, 1320.0f, 0.0f, 0.005f, 0.15f);
    });
}

// Level exit: a soft falling whoosh with a low bell.
Buffer Exit() {
    return Effect(1.0f, 0.7f, [](Buffer& b) {
        b.Noise(0.0f, 0.3f, 0.2f, 0.3f, Envelope{0.1f, 0.2f, 0.4f, 0.3f});
        b.Note(Bell(), Midi(67), 0.05f, 0.2f, 0.35f);
        b.Note(Bell(), Midi(60), 0.2f, 0.3f, 0.35f);
    });
}

// A looping song: pads on a four-chord progression, bass, an arpeggio, a melody in the middle
// sections and a beat. Chords are MIDI notes, the root first.
struct Song {
    float Bpm;
    int Bars;
    std::vector<std::vector<int>> Chords;  // one per bar, cycling
    std::vector<int> Scale;                // melody notes to pick from
    bool Driving;                          // a busier beat and sixteenth arpeggios
    Wave LeadWave;
    std::uint32_t Seed;
};

Buffer Render(const Song& song) {
    const float beat = 60.0f / song.Bpm;
    const float bar = beat * 4.0f;
    const float loop = bar * static_cast<float>(song.Bars);
    Buffer b(loop + 3.0f, 2);

    const Instrument pad{.Shape = Wave::SoftSaw, .Env = {0.4f, 0.5f, 0.8f, 0.9f}, .Detune = 9.0f, .Brightness = 0.3f};
    const Instrument bass{.Shape = Wave::Triangle, .Env = {0.005f, 0.15f, 0.6f, 0.08f}, .Brightness = 0.5f};
    const Instrument lead{
        .Shape = song.LeadWave, .Env = {0.02f, 0.2f, 0.55f, 0.25f}, .Vibrato = 0.15f, .Brightness = 0.6f};

    std::uint32_t random = song.Seed;
    auto next = [&random](int range) {
        random = random * 1103515245u + 12345u;
        return static_cast<int>((random >> 16) % static_cast<std::uint32_t>(range));
    };
    int melodyIndex = static_cast<int>(song.Scale.size()) / 2;

    for (int barIndex = 0; barIndex < song.Bars; ++barIndex) {
        const float t0 = bar * static_cast<float>(barIndex);
        const std::vector<int>& chord = song.Chords[static_cast<std::size_t>(barIndex) % song.Chords.size()];
        const int section = barIndex * 4 / song.Bars;  // 0 intro, 1 groove, 2 melody, 3 full
        // Pads: the chord's upper notes, spread across the stereo field.
        for (std::size_t n = 1; n < chord.size(); ++n) {
            const float pan = -0.5f + static_cast<float>(n - 1) * (1.0f / static_cast<float>(chord.size() - 1));
            b.Note(pad, Midi(chord[n]), t0, bar - 0.2f, 0.07f, pan);
        }
        // Bass: the root, on the beat, with a push before the next bar.
        const int root = chord[0] - 24 + (chord[0] - 24 < 36 ? 12 : 0);
        const float bassBeats[] = {0.0f, 1.5f, 2.0f, 3.5f};
        for (float at : bassBeats) {
            if (section == 0 && at != 0.0f) {
                continue;
            }
            b.Note(bass, Midi(root + (at == 3.5f ? 7 : 0)), t0 + at * beat, beat * 0.45f, 0.3f);
        }
        // Arpeggio over the chord.
        const int steps = song.Driving ? 16 : 8;
        const float step = bar / static_cast<float>(steps);
        for (int s = 0; s < steps; ++s) {
            const int note = chord[1 + static_cast<std::size_t>(s) % (chord.size() - 1)] + (s / 4 % 2 == 1 ? 12 : 0);
            b.Note(Pluck(0.55f), Midi(note), t0 + step * static_cast<float>(s), step * 0.5f,
                   section == 0 ? 0.05f : 0.075f, s % 2 == 0 ? -0.35f : 0.35f);
        }
        // Melody in the second half: stepwise through the scale, in quarters and eighths.
        if (section >= 2) {
            float at = 0.0f;
            while (at < 4.0f) {
                const float length = next(3) == 0 ? 0.5f : 1.0f;
                melodyIndex = std::clamp(melodyIndex + next(5) - 2, 0, static_cast<int>(song.Scale.size()) - 1);
                if (next(6) != 0) {
                    b.Note(lead, Midi(song.Scale[static_cast<std::size_t>(melodyIndex)]), t0 + at * beat,
                           beat * length * 0.8f, 0.13f, 0.1f);
                }
                at += length;
            }
        }
        // Beat: none in the intro, then kick, snare on two and four, and hats.
        if (section >= 1) {
            for (int q = 0; q < 4; ++q) {
                const float at = t0 + beat * static_cast<float>(q);
                if (q % 2 == 0) {
                    b.Kick(at, 0.45f);
                } else {
                    b.Snare(at, 0.3f);
                }
                if (song.Driving && q == 2) {
                    b.Kick(at + beat * 0.5f, 0.3f);
                }
                b.HiHat(at + beat * 0.5f, 0.12f, q == 3 && barIndex % 4 == 3);
                if (song.Driving) {
                    b.HiHat(at, 0.07f);
                }
            }
        }
    }
    b.Echo(beat * 0.75f, 0.3f, 0.22f);
    b.FoldLoop(loop);
    b.Normalize(0.8f);
    return b;
}

// Sunny, easy-going: C - G - Am - F at 100 beats a minute.
Buffer MusicMeadow() {
    return Render(Song{100.0f, 32,
                       {{60, 64, 67, 72}, {55, 62, 67, 71}, {57, 64, 69, 72}, {53, 65, 69, 72}},
                       {72, 74, 76, 79, 81, 84, 86, 88}, false, Wave::Triangle, 7u});
}

// Climbing, driving: Am - F - C - G at 120.
Buffer MusicPeaks() {
    return Render(Song{120.0f, 32,
                       {{57, 64, 69, 72}, {53, 65, 69, 72}, {60, 64, 67, 72}, {55, 62, 67, 71}},
                       {69, 72, 74, 76, 79, 81, 84}, true, Wave::Square, 23u});
}

// Warm evening: Dm7 - G7 - Cmaj7 - Am7 at 88.
Buffer MusicSunset() {
    return Render(Song{88.0f, 28,
                       {{62, 65, 69, 72}, {55, 65, 71, 74}, {60, 64, 67, 71}, {57, 64, 67, 72}},
                       {69, 71, 72, 74, 76, 79, 81}, false, Wave::Sine, 41u});
}

struct Output {
    const char* File;
    std::function<Buffer()> Make;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: peakrun-synth OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "peakrun-synth: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const std::vector<Output> outputs = {
        {"SavePoint.ogg", SavePoint}, {"GemPickup.ogg", GemPickup},   {"Jump.ogg", Jump},
        {"Land.ogg", Land},           {"Hit.ogg", Hit},               {"Finish.ogg", Finish},
        {"Button.ogg", Button},       {"Select.ogg", Select},         {"Purchase.ogg", Purchase},
        {"Boost.ogg", Boost},         {"CountdownTick.ogg", CountdownTick}, {"Exit.ogg", Exit},
        {"MusicMeadow.ogg", MusicMeadow}, {"MusicPeaks.ogg", MusicPeaks}, {"MusicSunset.ogg", MusicSunset},
    };
    for (const Output& output : outputs) {
        // Written beside the target and renamed, so a stopped build never leaves half a file.
        const std::filesystem::path target = folder / output.File;
        const std::filesystem::path partial = folder / (std::string(output.File) + ".part");
        const std::string error = output.Make().WriteOgg(partial.string());
        if (!error.empty()) {
            std::fprintf(stderr, "peakrun-synth: cannot write %s: %s\n", partial.c_str(), error.c_str());
            return 1;
        }
        std::filesystem::rename(partial, target, ec);
        if (ec) {
            std::fprintf(stderr, "peakrun-synth: cannot write %s: %s\n", target.c_str(), ec.message().c_str());
            return 1;
        }
    }
    return 0;
}
