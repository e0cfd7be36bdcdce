#pragma once

/// How a tween spends its time. In starts slowly and Out ends slowly; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The share of the way covered after the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1.
float Eased(Ease ease, float t);
