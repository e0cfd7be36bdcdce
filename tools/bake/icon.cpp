#include "icon.h"

#include "atlas.h"

namespace {

constexpr const char* revision = "icon 1";
/// What desktops ask for, from a panel's smallest to a launcher's largest.
constexpr int sizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

std::vector<Job> IconJobs(const fs::path& assets) {
    const fs::path file = assets / "icon.svg";
    if (!fs::exists(file)) return {};
    const std::string svg = ReadFile(file);
    return {{fmt::format("{}\n{}", revision, svg), [=](const fs::path& out, const fs::path&) {
                 for (int size : sizes)
                     RenderPng(svg, size, size, out / "icons" / fmt::format("{}.png", size), Place{file});
             }}};
}
