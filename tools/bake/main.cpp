// Turns the authored text under assets/ into what the game loads: atlases, Ogg files and fonts; and the icon.

#include <cstdlib>

#include "atlas.h"
#include "effects.h"
#include "icon.h"
#include "music.h"

namespace {

// The name below fonts/ in the baked folder, then the installed font that is copied there.
constexpr std::pair<const char*, const char*> fonts[] = {
    {"latin.otf", "/usr/share/fonts/opentype/sora/Sora-SemiBold.otf"},
    {"latin_bold.otf", "/usr/share/fonts/opentype/sora/Sora-Bold.otf"},
    {"cjk.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

// A font's key uses its size in place of its contents, so the file is read only when it must be
// copied. The size lookup throws if the font is not installed, which stops the run before any job
// starts.
std::vector<Job> FontJobs() {
    std::vector<Job> jobs;
    for (const auto& font : fonts)
        jobs.push_back({fmt::format("font {} {} {}", font.first, font.second, fs::file_size(font.second)),
                        [font](const fs::path& out, const fs::path&) {
                            WriteFile(out / "fonts" / font.first, ReadFile(font.second));
                        }});
    return jobs;
}

bool Bake(const fs::path& assets, const fs::path& baked, const fs::path& cache) {
    if (!fs::is_directory(assets)) throw std::runtime_error(assets.string() + " is not a folder");
    std::vector<Job> jobs;  // The slowest kinds first, so that the workers finish together.
    for (const auto& kind : {MusicJobs(assets), AtlasJobs(assets), EffectJobs(assets), FontJobs(), IconJobs(assets)})
        jobs.insert(jobs.end(), kind.begin(), kind.end());
    // The jobs were all gathered by now, so a fault found while reading the recipes has left the
    // baked folder untouched.
    const bool succeeded = RunJobs(jobs, baked, cache);
    // This must follow RunJobs, which puts the sheets' lists in place. It runs even after a failed
    // job, so the sprites that did bake are indexed.
    WriteSpriteIndex(baked);
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bake ASSETS BAKED CACHE\nLODEHAULER_BAKE_CACHE, if set, replaces CACHE.\n");
        return 2;
    }
    try {
        const char* sharedCache = std::getenv("LODEHAULER_BAKE_CACHE");
        // A variable that is set but empty counts as unset.
        const fs::path cache = sharedCache && *sharedCache ? sharedCache : argv[3];
        // The exit code is 0 for success and 1 if a job failed or an exception arrived here; wrong
        // usage gave 2 above.
        return Bake(argv[1], argv[2], fs::absolute(cache)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
