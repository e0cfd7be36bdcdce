#include "engine/app/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace {

constexpr glm::ivec2 minimumSize{320, 320};

[[noreturn]] void GiveUp(std::string_view what) {
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

void StartVideo() {
    // Mouse and fingers are told apart by the input system itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
#ifdef __LINUX__
    // Wayland cannot work without this folder, and merely trying it prints a confusing error.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GiveUp("there is no display to open a window on");
    // With no display SDL falls back on a driver that shows nothing, which only someone who names it can want.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("is DISPLAY set?");
        GiveUp("there is no display to open a window on");
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("No game controllers: {}", SDL_GetError());
}

}  // namespace

Window::Window(const std::string& title, bool portrait) : portrait(portrait) {
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = DefaultSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) GiveUp("the graphics driver does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, minimumSize.x, minimumSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // Or an input method for Chinese would swallow W, A, S and D.
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Show(glm::ivec2 size, bool fullScreen) {
    if (!Fits(size)) size = fullScreen ? DesktopSize() : DefaultSize();
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, size.x, size.y);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(0, SDL_GetWindowDisplayIndex(window)));
    SDL_SetWindowPosition(window, centred, centred);
    SDL_ShowWindow(window);
    if (!fullScreen) return;

    const SDL_DisplayMode mode{.w = size.x, .h = size.y};
    const bool switched = size != DesktopSize() && SDL_SetWindowDisplayMode(window, &mode) == 0 &&
                          SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
    if (!switched) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

bool Window::Minimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

std::vector<glm::ivec2> Window::DisplayModes() const {
    std::vector<glm::ivec2> sizes;
    const int display = SDL_GetWindowDisplayIndex(window);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i)
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0 && Fits({mode.w, mode.h}))
            sizes.emplace_back(mode.w, mode.h);
    return sizes;
}

bool Window::Fits(glm::ivec2 size) const {
    const glm::ivec2 desktop = DesktopSize();
    return size.x >= minimumSize.x && size.y >= minimumSize.y && size.x <= desktop.x && size.y <= desktop.y;
}

void Window::CaptureMouse(bool captured) {
    SDL_ShowCursor(captured ? SDL_DISABLE : SDL_ENABLE);
    SDL_SetWindowMouseGrab(window, SDL_bool(captured));
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window); }

glm::ivec2 Window::DesktopSize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(window ? SDL_GetWindowDisplayIndex(window) : 0, &mode) != 0) return {1920, 1080};
    return {mode.w, mode.h};
}

/// Five sixths of the desktop, at 16:9 or a phone's 9:19.5.
glm::ivec2 Window::DefaultSize() const {
    const glm::vec2 shape = portrait ? glm::vec2(9, 19.5f) : glm::vec2(16, 9);
    const glm::vec2 room = glm::vec2(DesktopSize() * 5 / 6) / shape;
    return shape * std::min(room.x, room.y);
}
