#pragma once

/// Turns the uneven time between pictures into a steady 60 frames a second, whatever the display's rate.
class FramePacer {
public:
    /// How many frames to run now that `seconds` have passed. After a stall the game slows down rather than leaps.
    int FramesDue(double seconds);
    /// How much of the latest frame's motion to show: all of it while pictures and frames keep step.
    float Blend() const;

private:
    double owed = 0;
    double usualSeconds = 1.0 / 60;  // A running mean of the time between pictures.
    bool inStep = true;
};
