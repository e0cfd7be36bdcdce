#pragma once

#include <span>

class OggReader;

/// How the analysed stretch of sound is tapered. Later ones leak less between bands, but blur them more.
enum class SpectrumWindow { Rectangular, Hann, Hamming, Blackman };

/// Analyses the first channel of what `reader` gives next. `bands` divide the range up to half the sample rate evenly;
/// a full-scale tone in the middle of one measures 1 there.
void MeasureSpectrum(OggReader& reader, SpectrumWindow window, std::span<float> bands);
