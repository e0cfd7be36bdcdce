#include "engine/app/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double frame = 1.0 / 60;
constexpr double longestCatchUp = 6 * frame;
/// A display this close to 60 Hz gets one frame for each picture. Otherwise the timer's noise would now and then give
/// no frame and then two.
constexpr double tolerance = 0.03 * frame;
constexpr double meanWeight = 0.05;

}  // namespace

int FramePacer::FramesDue(double seconds) {
    seconds = std::min(seconds, longestCatchUp);
    usualSeconds += (std::min(seconds, 1.5 * frame) - usualSeconds) * meanWeight;
    inStep = std::abs(usualSeconds - frame) < tolerance;
    if (inStep) return std::max(1, int(std::lround(seconds / frame)));

    owed += seconds;
    const int due = int(owed / frame);
    owed -= due * frame;
    return due;
}

float FramePacer::Blend() const { return inStep ? 1 : float(owed / frame); }
