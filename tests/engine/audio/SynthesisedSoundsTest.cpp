// The game's sounds as the build's synthesiser renders them: each decodes, has its length, and is
// not silent.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

namespace {

// One row of the table below. Both length limits are inclusive.
struct SoundCase {
    const char* File;
    int Channels;
    float MinSeconds;
    float MaxSeconds;
};

TEST(SynthesisedSounds, EachDecodesWithItsLengthAndIsAudible) {
    const SoundCase cases[] = {
        {"SavePoint", 1, 0.5f, 2.0f}, {"GemPickup", 1, 0.2f, 1.0f}, {"Jump", 1, 0.1f, 0.5f},
        {"Land", 1, 0.1f, 0.5f},      {"Hit", 1, 0.3f, 1.0f},       {"Finish", 1, 1.0f, 3.0f},
        {"Button", 1, 0.05f, 0.2f},   {"Select", 1, 0.1f, 0.5f},    {"Purchase", 1, 0.3f, 1.0f},
        {"Boost", 1, 0.5f, 1.5f},     {"CountdownTick", 1, 0.05f, 0.3f}, {"Exit", 1, 0.5f, 1.5f},
        {"MusicMeadow", 2, 60.0f, 120.0f}, {"MusicPeaks", 2, 60.0f, 120.0f}, {"MusicSunset", 2, 60.0f, 120.0f},
    };
    ASSERT_FALSE(engine::Assets::GeneratedRoot().empty()) << "the build renders the sounds before the tests";
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.File);
        auto clip = engine::AudioClip::DecodeNow(engine::Assets::GeneratedRoot() + "/Sounds/" + c.File + ".ogg");
        // A clip that fails to decode ends the whole test here, so the rows after it go unchecked
        // in that run.
        ASSERT_TRUE(clip->IsLoaded());
        EXPECT_EQ(clip->Channels(), c.Channels);
        EXPECT_GE(clip->Length(), c.MinSeconds);
        EXPECT_LE(clip->Length(), c.MaxSeconds);
        double energy = 0.0;
        for (std::int16_t s : clip->Samples()) {
            // The sum is kept in double because a few loud 16-bit samples squared would already
            // overflow an int.
            energy += static_cast<double>(s) * s;
        }
        // Dividing by 32768 puts the level on a scale where full amplitude is 1, so the limit of
        // 0.01 is an RMS of about 328 in sample units.
        const double rms = std::sqrt(energy / static_cast<double>(clip->Samples().size())) / 32768.0;
        EXPECT_GT(rms, 0.01);
    }
}

// Music loops without a click: the last and first samples of a track are close.
TEST(SynthesisedSounds, MusicLoopsJoinSmoothly) {
    for (const char* file : {"MusicMeadow", "MusicPeaks", "MusicSunset"}) {
        SCOPED_TRACE(file);
        auto clip = engine::AudioClip::DecodeNow(engine::Assets::GeneratedRoot() + "/Sounds/" + file + ".ogg");
        ASSERT_TRUE(clip->IsLoaded());
        const auto& samples = clip->Samples();
        // The tracks have two channels, so the second sample from the end and the first sample
        // belong to the same channel. The subtraction is done in int and cannot wrap; 3000 is
        // about 9 percent of full amplitude.
        EXPECT_LT(std::abs(samples[samples.size() - 2] - samples[0]), 3000);
    }
}

}  // namespace
