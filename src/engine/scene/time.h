#pragma once

#include <cstdint>

#include "engine/base/services.h"

/// Game time is stretched by the time scale and stands still at 0; real time is not.
enum class Clock { Game, Real };

/// The launch's clocks. The main loop winds them; everything else reads them through Time.
struct Clocks {
    float scale = 1;
    double game = 0;  ///< At the current frame.
    double real = 0;
    double stepped = 0;   ///< Game time at the latest fixed step.
    float gameDelta = 0;  ///< Of the current frame.
    bool inStep = false;
    uint32_t frame = 0;
    uint32_t step = 0;

    /// Which picture is being drawn, and where it lies between the last two frames and the last two steps.
    uint32_t picture = 0;
    float frameBlend = 1;
    float stepBlend = 1;

    void BeginFrame();
    /// Enters the next fixed step of this frame; false when none is due.
    bool NextStep();
    /// Call before each picture, with the share of the latest frame's motion to show: 1 on a 60 Hz display.
    void BeginPicture(float blend = 1);
    /// How far game time is past the latest step, in steps.
    float StepFraction() const;
};

namespace Time {

inline constexpr float step = 0.02f;
inline constexpr float frame = 1.f / 60;

/// Game seconds since the last frame; inside a fixed step, the step.
inline float Delta() {
    const Clocks& clocks = Service<Clocks>();
    return clocks.inStep ? step : clocks.gameDelta;
}
inline float Delta(Clock clock) { return clock == Clock::Real ? frame : Delta(); }

/// Seconds since the launch.
inline double Now(Clock clock = Clock::Game) {
    const Clocks& clocks = Service<Clocks>();
    if (clock == Clock::Real) return clocks.real;
    return clocks.inStep ? clocks.stepped : clocks.game;
}

inline float Scale() { return Service<Clocks>().scale; }
/// Acts from the next frame, except that 0 also ends the current frame's steps.
inline void SetScale(float scale) { Service<Clocks>().scale = scale; }

}  // namespace Time
