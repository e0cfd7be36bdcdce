#pragma once

#include "job.h"

/// One job per ABC score below `assets`; each becomes a stereo Ogg of the same path that loops without a seam.
/// A score keeps one tempo, and all its voices are equally long. A line "% gain: -3" makes it 3 dB softer than others.
std::vector<Job> MusicJobs(const fs::path& assets);
