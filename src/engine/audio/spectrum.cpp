/*
 * Measures loudness per frequency band by tapering a stretch of samples and running a real Fourier
 * transform on it. Reading moves the reader on, so a caller seeks before each measurement.
 */
#include "engine/audio/spectrum.h"

#include <kissfft/kiss_fftr.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/ogg_reader.h"

namespace {

/// Every window is a sum of cosines, a0 - a1 cos x + a2 cos 2x; a0 is also its mean.
struct Cosines {
    float a0, a1, a2;
};
// In the order of SpectrumWindow, whose value is the index.
constexpr Cosines windows[] = {{1, 0, 0}, {0.5f, 0.5f, 0}, {0.54f, 0.46f, 0}, {0.42f, 0.5f, 0.08f}};

}  // namespace

void MeasureSpectrum(OggReader& reader, SpectrumWindow window, std::span<float> bands) {
    const size_t size = bands.size() * 2;
    // The samples start as zeros, so a stretch that reaches past the file's end is padded with
    // silence.
    std::vector<float> samples(size * reader.Channels()), tapered(size);
    reader.Read(samples);
    const auto [a0, a1, a2] = windows[static_cast<int>(window)];
    for (size_t i = 0; i < size; ++i) {
        const float x = 2 * std::numbers::pi_v<float> * float(i) / float(size);
        tapered[i] = samples[i * reader.Channels()] * (a0 - a1 * std::cos(x) + a2 * std::cos(2 * x));
    }

    std::vector<kiss_fft_cpx> bins(bands.size() + 1);
    kiss_fftr_cfg transform = kiss_fftr_alloc(int(size), false, nullptr, nullptr);
    kiss_fftr(transform, tapered.data(), bins.data());
    kiss_fftr_free(transform);
    // A full-scale tone has a magnitude of a0 * size / 2, which is a0 * bands.size(). The extra
    // last bin, at half the sample rate, is left out.
    for (size_t i = 0; i < bands.size(); ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) / (a0 * float(bands.size()));
}
