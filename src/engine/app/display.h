#pragma once

#include <glm/vec2.hpp>
#include <vector>

class Window;

/// The player's display choices: `Service<Display>()`. They are kept in the settings and take effect at once.
/// Without a window they are only kept.
class Display {
public:
    /// Lower levels thin out the particles.
    enum class Quality { Low, Medium, High };

    /// Takes charge of `window`, which must outlive this launch, and gives it the stored choices.
    void Attach(Window& window);

    /// The distinct sizes on offer, smallest first. `Resolution()` is among them.
    std::vector<glm::ivec2> Resolutions() const;
    glm::ivec2 Resolution() const;
    void SetResolution(glm::ivec2 size);

    bool FullScreen() const;
    void SetFullScreen(bool on);

    Quality GetQuality() const;
    void SetQuality(Quality quality);

    /// Hides the mouse pointer and keeps it inside the window.
    void CaptureMouse(bool captured);

private:
    void Apply();
    void ApplyQuality() const;

    Window* window = nullptr;
};
