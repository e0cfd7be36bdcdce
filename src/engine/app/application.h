#pragma once

#include <functional>
#include <string>

/// What the game may ask of the program around it: `Service<Application>()`.
class Application {
public:
    /// Whether this launch is played on a touch screen.
    bool touch = false;
    /// Shows a web page. A launch without a window leaves it empty and opens nothing.
    std::function<void(const std::string& url)> browser;

    /// Ends the launch after this frame, as closing the window does.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Opens an http or https address in the player's browser; any other address is refused with a warning.
    void OpenUrl(const std::string& url) const;

private:
    bool quitRequested = false;
};
