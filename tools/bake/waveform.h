#pragma once

#include "common.h"

/// Sound in memory: interleaved samples, 1 at full scale.
struct Waveform {
    static constexpr int rate = 48000;

    int channels = 1;
    std::vector<float> samples;

    /// Reads a file of bare 32-bit floats.
    static Waveform ReadRaw(const fs::path& file, int channels);

    double Seconds() const { return double(samples.size()) / channels / rate; }
    float Peak() const;
    void Scale(float factor);

    /// Mixes in `other` from `start` seconds on, growing as needed.
    void Add(const Waveform& other, double start);

    /// Cuts it to `seconds` and lays what rang on beyond over the beginning, so that it repeats without a seam.
    void WrapAround(double seconds);

    /// Drops the inaudible end.
    void TrimTail();

    /// Brings the loudest `window` seconds to `lufs` (K-weighted, as in ITU-R BS.1770) and rounds off any peak that
    /// would then clip. It must not be silent.
    void SetLoudness(double lufs, double window);

    /// The waveform run through a chain of sox effects. It needs headroom for any gain in them. An empty one
    /// is endless silence, for `synth` to start from.
    Waveform Processed(const std::vector<std::string>& effects, const fs::path& scratch, const Place& place) const;

    void WriteOgg(const fs::path& file, const fs::path& scratch, const Place& place) const;
};
