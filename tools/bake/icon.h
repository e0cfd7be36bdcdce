#pragma once

#include "job.h"

/// The program's icon, assets/icon.svg, as icons/<size>.png at each size that desktops use. None if there is no icon.
std::vector<Job> IconJobs(const fs::path& assets);
