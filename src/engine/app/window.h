#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

class InputState;
struct SDL_Window;
union SDL_Event;

/// The one window, with a current OpenGL ES 3 context and a stencil buffer. It stays hidden until `Show`.
/// Sizes are in the desktop's units, which on a high-density display are larger than pixels.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 3.
    Window(const std::string& title, bool portrait);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// A size that is zero or does not suit the display is replaced by one that does.
    void Show(glm::ivec2 size, bool fullScreen);
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    bool Minimised() const;
    std::vector<glm::ivec2> DisplayModes() const;
    /// Whether the size is neither too small to play in nor larger than the desktop.
    bool Fits(glm::ivec2 size) const;
    void CaptureMouse(bool captured);

    /// Passes on what the player did. False once the window is closed or the process is told to end.
    bool PumpEvents(InputState& input);
    void SwapBuffers();

private:
    glm::ivec2 DesktopSize() const;
    glm::ivec2 DefaultSize() const;
    void Forward(const SDL_Event& event, InputState& input);
    int TouchId(long long finger, bool lifted);

    bool portrait;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    glm::vec2 stick{};
    std::vector<long long> fingers;  // The system's id of each finger that is down, at the index we know it by.
};
