/*
 * Writes each choice to the settings first and then applies it from there, so a choice made before
 * a window is attached is picked up by Attach. Size and full screen go to the window together,
 * quality to the graphics service.
 */
#include "engine/app/display.h"

#include <algorithm>

#include "engine/app/window.h"
#include "engine/base/services.h"
#include "engine/base/settings.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace {

constexpr glm::ivec2 commonSizes[] = {{1280, 720}, {1280, 800}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

/// Zero until the player has chosen one.
glm::ivec2 StoredResolution() {
    const auto& settings = Service<Settings>();
    return {settings.GetInt("screenWidth"), settings.GetInt("screenHeight")};
}

}  // namespace

void Display::Attach(Window& attached) {
    window = &attached;
    ApplyQuality();
    Apply();
}

// Without a window nothing can be tested for fit, so all the common sizes are offered.
std::vector<glm::ivec2> Display::Resolutions() const {
    std::vector<glm::ivec2> sizes = window ? window->DisplayModes() : std::vector<glm::ivec2>{};
    for (glm::ivec2 size : commonSizes)
        if (!window || window->Fits(size)) sizes.push_back(size);
    // The present size may be neither a display mode nor a common size.
    sizes.push_back(Resolution());
    // Sorting by width, then height, also brings equal sizes together, which unique needs to drop
    // them.
    std::ranges::sort(sizes, {}, [](glm::ivec2 size) { return std::pair(size.x, size.y); });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

glm::ivec2 Display::Resolution() const { return window ? window->Size() : glm::ivec2(Service<Screen>().size); }

void Display::SetResolution(glm::ivec2 size) {
    Service<Settings>().SetInt("screenWidth", size.x);
    Service<Settings>().SetInt("screenHeight", size.y);
    Apply();
}

bool Display::FullScreen() const { return Service<Settings>().GetBool("fullScreen"); }

void Display::SetFullScreen(bool on) {
    Service<Settings>().SetBool("fullScreen", on);
    Apply();
}

Display::Quality Display::GetQuality() const {
    // High when nothing is stored; a stored number outside the levels is clamped, so 7 reads as
    // High.
    const int stored = Service<Settings>().GetInt("quality", int(Quality::High));
    return Quality(std::clamp(stored, int(Quality::Low), int(Quality::High)));
}

void Display::SetQuality(Quality quality) {
    Service<Settings>().SetInt("quality", int(quality));
    ApplyQuality();
}

// Low, Medium and High give 1, 2 and 3.
void Display::ApplyQuality() const { Service<Graphics>().particlesInThree = int(GetQuality()) + 1; }

void Display::CaptureMouse(bool captured) {
    if (window) window->CaptureMouse(captured);
}

void Display::Apply() {
    if (window) window->Show(StoredResolution(), FullScreen());
}
