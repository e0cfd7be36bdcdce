#pragma once

#include <functional>

#include "common.h"

/// One source turned into a few baked files.
struct Job {
    /// Everything that the result depends on, the revision of the method included. Equal inputs are baked once.
    std::string inputs;

    /// Writes the results below `out`, laid out as in the baked folder. `scratch` is an empty folder of its own.
    /// Runs on a worker thread; throws on failure.
    std::function<void(const fs::path& out, const fs::path& scratch)> bake;
};

/// Makes `baked` hold exactly the results of `jobs`, baking in parallel those that `cache` lacks. Several bakers may
/// share a cache. A failed job does not stop the others: its error is printed and the result is false.
bool RunJobs(const std::vector<Job>& jobs, const fs::path& baked, const fs::path& cache);
