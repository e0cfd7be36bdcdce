/*
 * Bakes two test sounds, plays them through the engine and measures what comes out, mostly by
 * recording the output through a loopback. Frequency and Level turn a recording into pitch and
 * loudness, which the tests compare with the source's settings. One test opens no loopback and
 * checks that playback still keeps time.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene.h"
#include "support/bakery.h"

namespace {

using Recording = std::vector<Vec2>;

// Counts upward zero crossings in the first channel, one per wave: 300 in 0.4 seconds make 750 Hz.
float Frequency(const Recording& sound) {
    int rises = 0;
    for (size_t i = 1; i < sound.size(); ++i) rises += sound[i - 1].x < 0 && sound[i].x >= 0;
    return float(rises) * AudioOutput::loopbackRate / float(sound.size());
}

// The root mean square of each channel, so that left and right can be compared.
Vec2 Level(const Recording& sound) {
    Vec2 power{};
    for (Vec2 sample : sound) power += sample * sample;
    return glm::sqrt(power / float(sound.size()));
}

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        bakery.Write("sounds.txt",
                     "tone 0 .01=2 sine 750\n"
                     "streamed 0 .01=6 sine 400 | @6 .01=6 sine 600\n");
        ASSERT_EQ(bakery.Bake(), "");
    }
    // An error logged during a test fails it, even if its own checks passed.
    void TearDown() override { EXPECT_EQ(Service<Logger>().TakeErrors(), std::vector<std::string>()); }

    Ref<AudioSource> Playing(std::string_view clip) {
        const auto source = NewNode("source")->Add<AudioSource>();
        source->clip = Load<AudioClip>(clip);
        source->Play();
        return source;
    }

    void Wait(float seconds) {
        for (long frame = std::lround(seconds / Time::frame); frame > 0; --frame) engine.Frame();
    }

    /// Lets a change settle, then records that long.
    Recording Listen(float seconds) {
        constexpr int settlingFrames = 6;
        Recording sound;
        for (int frame = -settlingFrames; frame < std::lround(seconds / Time::frame); ++frame) {
            engine.Frame();
            // Settling frames are recorded as well and thrown away, so their sound does not turn
            // up in the part that is kept.
            const Recording piece = Service<AudioOutput>().Record(AudioOutput::loopbackRate / 60);
            if (frame >= 0) sound.insert(sound.end(), piece.begin(), piece.end());
        }
        return sound;
    }

    // Must be declared before the engine, whose initialiser asks it for the baked folder.
    Bakery bakery;
    Engine engine{{.bakedFolder = bakery.Baked()}};
};

TEST_F(AudioSourceTest, PitchVolumeAndStopAreHeard) {
    Service<AudioOutput>().OpenLoopback();
    const auto source = Playing("tone");
    const Recording plain = Listen(0.4f);
    EXPECT_NEAR(Frequency(plain), 750, 4);

    source->pitch = 1.5f;
    source->volume = 0.25f;
    const Recording changed = Listen(0.4f);
    EXPECT_NEAR(Frequency(changed), 750 * 1.5f, 4);
    EXPECT_NEAR(Level(changed).x / Level(plain).x, 0.25f, 0.02f);

    source->node->Destroy();
    EXPECT_LT(Level(Listen(0.1f)).x, 1e-4f);
}

TEST_F(AudioSourceTest, SourceWithARangeIsPannedAndFadesWithDistance) {
    Service<AudioOutput>().OpenLoopback();
    const auto source = Playing("tone");
    source->range = 20;
    Service<AudioOutput>().listener = {100, 0};
    // The source is 8 to the listener's right, so the second channel has to be clearly louder.
    source->SetPosition({108, 0, 0});
    const Vec2 level = Level(Listen(0.1f));
    EXPECT_GT(level.y, level.x * 1.5f);

    // At a distance of 21 it is just past its range of 20 and must be silent.
    source->SetPosition({100, -21, 0});
    EXPECT_LT(Level(Listen(0.1f)).x, 1e-4f);
}

TEST_F(AudioSourceTest, StreamResumesWhereItPausedAndLoops) {
    Service<AudioOutput>().OpenLoopback();
    const auto source = Playing("streamed");
    source->loop = source->resumeOnEnable = true;
    // With the 0.1 seconds of settling the stream has now played 5.9 seconds, just short of its
    // change of tone at 6.
    EXPECT_NEAR(Frequency(Listen(5.8f)), 400, 2);

    source->SetActive(false);
    EXPECT_LT(Level(Listen(3)).x, 1e-4f);
    source->SetActive(true);
    // Resuming at 5.9, the settling carries it over the change, so the recording holds only 600
    // Hz. Had it run on during the pause or started again, the pitch would be wrong.
    EXPECT_NEAR(Frequency(Listen(5.8f)), 600, 2);
    // Carries the stream from 11.8 past its end at 12, so the next recording begins in the first
    // tone again.
    Listen(0.2f);
    EXPECT_NEAR(Frequency(Listen(2)), 400, 2);
}

TEST_F(AudioSourceTest, CrowdOfOneEffectDoesNotClip) {
    Service<AudioOutput>().OpenLoopback();
    for (int i = 0; i < 300; ++i) Playing("tone");
    const Recording sound = Listen(0.2f);
    // The crowd must still be heard; silence would pass the limit below.
    EXPECT_GT(Level(sound).x, 0.2f);
    for (Vec2 sample : sound) ASSERT_LE(std::abs(sample.x), 1.001f);
}

TEST_F(AudioSourceTest, WithoutADeviceItStillFollowsRealTime) {
    const auto source = Playing("tone");
    EXPECT_NEAR(source->clip->Length(), 2, 0.01f);
    EXPECT_FALSE(TryLoad<AudioClip>("nothing"));
    Time::SetScale(0);
    // The two-second tone now lasts one second of real time, though game time is stopped: it is
    // still playing at 0.9 and over at 1.1.
    source->pitch = 2;
    Wait(0.9f);
    EXPECT_TRUE(source->IsPlaying());

    std::array<float, 64> bands;
    source->GetSpectrum(bands, SpectrumWindow::Blackman);
    // 750 / 375 gives band 2, so the spectrum shows the clip's own tone, not the one doubled by
    // the pitch.
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 2) << "bands are 375 Hz wide";
    EXPECT_NEAR(bands[2], 0.27f, 0.03f);

    Wait(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    source->GetSpectrum(bands);
    EXPECT_EQ(std::ranges::max(bands), 0);
}

}  // namespace
