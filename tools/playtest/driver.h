#pragma once

#include <functional>
#include <optional>

#include "engine/app/launch.h"
#include "engine/input/controls.h"
#include "engine/scene/node.h"

class Window;

/// Plays the real game on a virtual clock, through the same input as a player. Times are real seconds, points are
/// screen pixels from the bottom left corner. Whatever cannot be done throws std::runtime_error.
class Driver {
public:
    /// Long enough for a fixed step to see a press, too short for it to repeat.
    static constexpr float tap = 0.05f;

    /// Read at each launch. Without a data folder, a temporary one is made that lasts as long as the driver.
    LaunchOptions options;
    /// Runs at each launch before the first scene, to prepare services.
    std::function<void()> prepare;
    /// Each runs after every frame, in order; one may throw to stop the game where it stands.
    std::vector<std::function<void()>> afterEachFrame;

    Driver();
    ~Driver();

    /// Launches the game, quitting first if it is running.
    void Restart();
    /// Ends the launch as closing the window does.
    void Quit();
    bool Running() const { return launch.has_value(); }
    const std::filesystem::path& DataFolder();
    /// The errors logged since the last call, also by launches that have ended.
    std::vector<std::string> TakeErrors();

    /// A frame in which the game asks to quit ends the launch; later ones do nothing.
    void Frames(int count = 1);
    /// Frames run by all launches so far.
    int64_t FramesRun() const { return framesRun; }

    /// What the frames since the last call took, each with its picture built as a window would, but for those in
    /// which a scene was loaded or began. Times are in milliseconds of this thread's processor time, which other
    /// programs on a shared machine do not lengthen; the wall clock's are beside them. Counted while `timed` is set.
    struct Timings {
        int frames = 0;
        int loads = 0;           ///< Frames left out for a scene load.
        int overBudget = 0;      ///< Over 16 ms.
        int overBudgetWall = 0;  ///< Over 16 ms by the wall clock.
        double slowest = 0;
        double slowestWall = 0;
        int64_t slowestAt = 0;  ///< In FramesRun.
        /// Of the slowest frame: its fixed steps, its picture's time, and its scene.
        int slowestSteps = 0;
        double slowestPicture = 0;
        std::string slowestScene;
        double residentMb = 0, peakMb = 0;
        double heapMb = 0;  ///< In use by the program's allocations, where the C library tells.
    };
    bool timed = false;
    Timings TakeTimings();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it still does not after that long.
    bool Until(const std::function<bool()>& condition, float seconds = 30);

    /// Each presses, holds, releases, and runs the frame that sees the release.
    void Press(Key key, float seconds = tap) { Press(std::span(&key, 1), seconds); }
    void Press(std::span<const Key> keys, float seconds = tap);
    void Press(PadButton button, float seconds = tap);
    /// These use a finger in a launch for touch, and otherwise the mouse. A drag is held at its end.
    void Drag(Vec2 from, Vec2 to, float seconds = tap);
    void ClickAt(Vec2 point) { Drag(point, point); }
    /// These throw if it is hidden or covered. A path may leave out its beginning.
    void ClickLabel(std::string_view label);
    void ClickNode(std::string_view path);

    /// The screen takes that size in pixels, as when a window is dragged larger or a phone is turned, and keeps it
    /// through restarts.
    void Resize(Vec2 size);

    /// What can be read on the interface, in drawing order.
    std::vector<std::string> Texts() const;
    void Shot(const std::filesystem::path& png);
    /// What the screen shows now.
    struct Picture Capture();

private:
    void SetPointer(Vec2 point, bool pressed);
    void TimedFrame(Launch& game);
    /// Leaves the next picture in the Graphics service, as a window would before drawing it.
    void BuildPicture(Launch& game);

    std::filesystem::path temporaryFolder;
    std::vector<std::string> earlierErrors;
    std::unique_ptr<Window> hiddenWindow;  // Made for the first shot.
    std::optional<Launch> launch;
    int64_t framesRun = 0;
    Timings timings;
    bool loadedLastFrame = false;
};
