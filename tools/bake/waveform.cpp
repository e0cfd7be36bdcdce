/*
 * Mixes, cuts and levels interleaved sound in memory, and leaves effects and encoding to sox, run
 * as a separate program. Sound reaches sox as bare floats in the scratch folder, and the result of
 * an effect chain comes back the same way. Those files have fixed names, so calls that overlap in
 * time need scratch folders of their own.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float inaudible = 0.001f;  // -60 dB
/// Samples above the knee bend smoothly towards the ceiling, which leaves room for the encoder's overshoot.
constexpr float knee = 0.55f, ceiling = 0.8f;

// A second-order filter. z1 and z2 carry over from sample to sample, so each channel needs a fresh
// one.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// Slides the window over the filtered power, summed over the channels, and keeps the loudest
// position. The divisor is the full window even for a shorter sound: one second of steady tone in
// a three-second window reads about 4.8 dB lower.
double Loudness(const Waveform& wave, double window) {
    const size_t frames = wave.samples.size() / wave.channels, span = size_t(window * Waveform::rate);
    std::vector<float> power(frames);
    for (int channel = 0; channel < wave.channels; ++channel) {
        Biquad head{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
        Biquad lowCut{1, -2, 1, -1.99004745483398, 0.99007225036621};
        for (size_t i = 0; i < frames; ++i)
            power[i] += float(std::pow(lowCut(head(wave.samples[i * wave.channels + channel])), 2));
    }
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += power[i] - (i >= span ? power[i - span] : 0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / double(span)) - 0.691;
}

/// The start of a sox command that reads the waveform.
std::vector<std::string> SoxReading(const Waveform& wave, const fs::path& scratch) {
    const fs::path file = wave.samples.empty() ? "--null" : scratch / "in.f32";
    if (!wave.samples.empty())
        WriteFile(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    return {"sox", "-R", "-r", std::to_string(Waveform::rate), "-c", std::to_string(wave.channels), file};
}

}  // namespace

Waveform Waveform::ReadRaw(const fs::path& file, int channels) {
    const std::string bytes = ReadFile(file);
    Waveform wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!wave.samples.empty()) std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

float Waveform::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Waveform::Scale(float factor) {
    for (float& sample : samples) sample *= factor;
}

void Waveform::Add(const Waveform& other, double start) {
    // Cut to a whole frame before the channels count: 0.00004 s is 1.92 frames, so stereo starts
    // at sample 2. Multiplying first would give 3 and mix left into right.
    const size_t offset = size_t(start * rate) * channels;
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Waveform::WrapAround(double seconds) {
    const size_t size = size_t(std::max(1L, std::lround(seconds * rate))) * channels;
    // A long tail folds more than once: with a size of 4, sample 9 lands on 1. The size is at
    // least one frame, so the remainder is defined.
    for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Waveform::TrimTail() {
    while (!samples.empty() && std::abs(samples.back()) < inaudible) samples.pop_back();
    // The loop may stop inside a frame: 5 stereo samples are filled up to 6 with a zero.
    samples.resize((samples.size() + channels - 1) / channels * channels);
}

void Waveform::SetLoudness(double lufs, double window) {
    // A gap of 6 dB scales by about 2. The bend follows the gain, so the result can end slightly
    // quieter than asked: a scaled 0.8 becomes 0.74.
    Scale(float(std::pow(10, (lufs - Loudness(*this, window)) / 20)));
    for (float& sample : samples)
        if (const float over = std::abs(sample) - knee; over > 0)
            sample = std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
}

Waveform Waveform::Processed(const std::vector<std::string>& effects, const fs::path& scratch,
                             const Place& place) const {
    auto command = SoxReading(*this, scratch);
    command.insert(command.end(), {"-b", "32", scratch / "out.f32"});
    command.insert(command.end(), effects.begin(), effects.end());
    RunProgram(command, place);
    // Read with this waveform's channel count, so the effects must not change it.
    return ReadRaw(scratch / "out.f32", channels);
}

void Waveform::WriteOgg(const fs::path& file, const fs::path& scratch, const Place& place) const {
    fs::create_directories(file.parent_path());
    auto command = SoxReading(*this, scratch);
    command.insert(command.end(), {"-C", "4", file});
    RunProgram(command, place);
}
