#include "engine/scene/time.h"

#include <algorithm>

namespace {
constexpr int mostStepsPerFrame = 16;
/// Sums of frames and of steps that should meet differ by rounding.
constexpr double slack = 1e-6;
}  // namespace

void Clocks::BeginFrame() {
    ++frame;
    gameDelta = std::clamp(Time::frame * scale, 0.f, mostStepsPerFrame * Time::step);
    real += Time::frame;
    game += gameDelta;
}

bool Clocks::NextStep() {
    inStep = scale > 0 && stepped + Time::step <= game + slack;
    if (inStep) {
        stepped += Time::step;
        ++step;
    }
    return inStep;
}

float Clocks::StepFraction() const { return std::min(static_cast<float>((game - stepped) / Time::step), 1.f); }

void Clocks::BeginPicture(float blend) {
    ++picture;
    frameBlend = blend;
    // A picture between two frames may lie before the older step, where steady motion is simply continued backward.
    stepBlend = std::max(StepFraction() - (1 - blend) * gameDelta / Time::step, -1.f);
}
