#pragma once

/// Smooth 2D gradient noise in [0, 1], with features about one unit across. It is 0.5 at whole coordinates, and
/// depends on nothing but its arguments.
float GradientNoise(float x, float y);
