#pragma once

#include "job.h"

/// One job per row of `assets`/sounds.txt, whose head explains the recipes.
std::vector<Job> EffectJobs(const fs::path& assets);
