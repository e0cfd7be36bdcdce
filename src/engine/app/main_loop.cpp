#include "engine/app/main_loop.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/application.h"
#include "engine/app/display.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/window.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// Keeps the loop from spinning when the driver does not wait for the display.
constexpr auto shortestPicture = 4ms;

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Could not open {}: {}", url, SDL_GetError());
}

void Loop(Launch& launch, Window& window) {
    FramePacer pacer;
    SteadyClock::time_point last = SteadyClock::now();
    while (window.PumpEvents(Service<InputState>()) && !Service<Application>().QuitRequested()) {
        const SteadyClock::time_point now = SteadyClock::now();
        const std::chrono::duration<double> passed = now - std::exchange(last, now);
        if (!window.Minimised()) {  // The game waits for a player who is away.
            Service<Screen>().size = window.PixelSize();
            for (int due = pacer.FramesDue(passed.count()); due > 0; --due) launch.Frame();
            launch.BuildPicture(pacer.Blend());
            Service<Graphics>().Present();
            window.SwapBuffers();
        }
        std::this_thread::sleep_until(now + shortestPicture);
    }
}

}  // namespace

void PlayInWindow(const std::string& title, const LaunchOptions& options) {
    std::optional<Window> window;  // Outlives the launch, whose textures are in its context.
    Launch launch(options);
    window.emplace(title, options.touch);
    Service<Display>().Attach(*window);
    Service<Screen>().size = window->PixelSize();
    Service<Application>().browser = OpenInBrowser;
    Service<AudioOutput>().OpenDevice();
    launch.Start();
    Loop(launch, *window);
}
