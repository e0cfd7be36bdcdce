/*
 * Decodes the baked sound clips and measures them against loudness limits, with no scene or player
 * involved. Measure reads a clip in stretches of fixed length and reduces it to a Levels, which
 * the tests compare with their limits, naming the clip's path on a failure.
 */
#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_reader.h"
#include "support/bakery.h"

namespace {

/// A clip's highest sample, and the power of its softest and loudest stretch, in dB.
struct Levels {
    // Each value starts at the far end of its range, so the first stretch replaces it; softest
    // stays at 0 if a clip fills no whole stretch.
    float peak = -200, softest = 0, loudest = -200;
};

Levels Measure(const AudioClip& clip, float stretchSeconds) {
    OggReader reader(clip.File());
    // Counts samples over all channels: 0.1 s of stereo at 44100 Hz gives 4410 * 2 = 8820 floats.
    std::vector<float> buffer(size_t(stretchSeconds * float(reader.Rate())) * reader.Channels());
    Levels levels;
    for (std::span<float> samples; !(samples = reader.Read(buffer)).empty();) {
        float peak = 0, sum = 0;
        for (float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            sum += sample * sample;
        }
        const float power = 10 * std::log10(sum / float(buffer.size()));
        levels.peak = std::max(levels.peak, 20 * std::log10(peak));
        levels.loudest = std::max(levels.loudest, power);
        // A shorter last stretch is left out here, because dividing by the full buffer would make
        // it look like a gap.
        if (samples.size() == buffer.size()) levels.softest = std::min(levels.softest, power);
    }
    return levels;
}

class SoundContent : public testing::Test {
    Engine engine{{.bakedFolder = Bakery::ProgramFolder() / "baked"}};
};

TEST_F(SoundContent, EveryEffectIsAudibleAndNoneClips) {
    for (const char* folder : {"Audio", "GameSounds", "NormalSounds"}) {
        const auto clips = AudioClip::AllIn(folder);
        EXPECT_FALSE(clips.empty()) << folder;
        for (const auto clip : clips) {
            const Levels levels = Measure(*clip, 0.1f);
            EXPECT_LT(levels.peak, 0) << clip->Path();
            EXPECT_GT(levels.loudest, -40) << clip->Path();
        }
    }
}

TEST_F(SoundContent, EveryTrackLastsAMinuteWithoutAGapOrClipping) {
    const auto tracks = AudioClip::AllIn("Music");
    EXPECT_FALSE(tracks.empty());
    for (const auto track : tracks) {
        const Levels levels = Measure(*track, 1);
        EXPECT_GE(track->Length(), 60) << track->Path();
        EXPECT_LT(levels.peak, -1) << track->Path();
        EXPECT_GT(levels.softest, -50) << track->Path();
    }
}

}  // namespace
