#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/// The graphics driver leaves a few bytes behind when it is unloaded, where the leak checker can no longer name them.
/// While one of these lives, what this thread allocates is not counted as a leak; so hold one only around work that
/// starts or uses the driver (a window for screenshots, a capture), never around the game's own.
struct DriverLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() { __lsan_disable(); }
    ~DriverLeaksIgnored() { __lsan_enable(); }
#else
    DriverLeaksIgnored() {}   // NOLINT: user-provided, so that holding one is no unused variable
    ~DriverLeaksIgnored() {}  // NOLINT
#endif
    DriverLeaksIgnored(const DriverLeaksIgnored&) = delete;
    DriverLeaksIgnored& operator=(const DriverLeaksIgnored&) = delete;
};
