/*
 * Steps the game under program control: waiting, pressing and pointing all come down to Frames,
 * which runs the launch, ends it once the game asks to quit, and then calls the registered checks.
 * Any frame may therefore end the launch, so code that sets input looks at it again after running
 * some. Errors of an ended launch are kept until the next TakeErrors. Pictures are built apart
 * from the frames, either to be timed with them or to be captured.
 */
#include "playtest/driver.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app/application.h"
#include "engine/app/window.h"
#include "engine/input/input_state.h"
#include "engine/render/gl/driver_leaks.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "playtest/aim.h"

namespace {

// A drag from x = 0 to x = 60 passes 10, 20 and so on up to 60, one frame at each.
constexpr int dragFrames = 6;

// At least one frame, so that even a hold of no length is seen by the game.
int FramesIn(float seconds) { return std::max(1, RoundToInt(seconds / Time::frame)); }

constexpr double frameBudgetMs = 16;

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The time this thread has run, which other programs on the machine do not lengthen.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// A line of /proc/self/status, such as VmRSS, in megabytes.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, or a field would also match a longer name that begins
        // with it. A line with 204800 kB gives 200; a field that is not found gives 0.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return ParseNumber<double>(Trimmed(line.substr(field.size() + 1, line.find(" kB") - field.size() - 1)))
                       .value_or(0) /
                   1024;
    }
    return 0;
}

}  // namespace

// Defined here because the header only declares Window, and a unique_ptr to it needs the whole
// type to be destroyed.
Driver::Driver() = default;

Driver::~Driver() {
    // The game ends before its folder goes. Only a folder made by DataFolder is removed, not one
    // the caller chose, and a failure to remove it is ignored because a destructor must not throw.
    Quit();
    std::error_code ignored;
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

void Driver::Restart() {
    Quit();
    // Fills in options.dataFolder, so it has to come before the launch is built from the options.
    DataFolder();
    launch.emplace(options);
    if (prepare) prepare();
    launch->Start();
    loadedLastFrame = true;  // The first frame starts the scene's objects.
}

void Driver::Quit() {
    if (!launch) return;
    launch->Quit();
    // Taken after the game has quit, to include what quitting logs, but before the reset, while
    // its logger can still be asked. TakeErrors also returns what was kept before, so this
    // assignment loses nothing.
    earlierErrors = TakeErrors();
    launch.reset();
}

const std::filesystem::path& Driver::DataFolder() {
    if (options.dataFolder.empty()) {
        std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
        // mkdtemp writes the final name over the X's in place. The option is set with it, so later
        // launches find it filled and share the same folder.
        if (!mkdtemp(name.data())) Fail("cannot make the folder {}", name);
        options.dataFolder = temporaryFolder = name;
    }
    return options.dataFolder;
}

std::vector<std::string> Driver::TakeErrors() {
    std::vector<std::string> errors = std::exchange(earlierErrors, {});
    if (launch) std::ranges::move(Service<Logger>().TakeErrors(), std::back_inserter(errors));
    return errors;
}

void Driver::Frames(int count) {
    for (; count > 0 && launch; --count) {
        if (timed) {
            TimedFrame(*launch);
        } else {
            launch->Frame();
        }
        ++framesRun;
        // The checks are skipped for a launch that ends here, and a check that quits the game
        // stops those after it.
        if (Service<Application>().QuitRequested()) Quit();
        for (const auto& check : afterEachFrame) {
            if (launch) check();
        }
    }
}

void Driver::TimedFrame(Launch& game) {
    const int loads = Service<Scene>().LoadCount();
    const uint32_t steps = Service<Clocks>().step;
    const double began = WallMs(), beganWorking = ProcessorMs();
    game.Frame();
    const double framed = ProcessorMs();
    BuildPicture(game);
    const double wall = WallMs() - began, working = ProcessorMs() - beganWorking;
    // The frame after a load starts the new scene's objects.
    const bool loaded = Service<Scene>().LoadCount() != loads;
    // The exchange stands first so that it runs on every timed frame; behind the || it could be
    // skipped and leave an old value. If frame 10 loads a scene, frames 10 and 11 are both left
    // out and frame 12 counts again.
    if (std::exchange(loadedLastFrame, loaded) || loaded) {
        ++timings.loads;
        return;
    }
    ++timings.frames;
    timings.overBudget += working > frameBudgetMs;
    timings.overBudgetWall += wall > frameBudgetMs;
    if (working > timings.slowest) {
        timings.slowest = working;
        timings.slowestWall = wall;
        timings.slowestAt = framesRun;
        timings.slowestSteps = int(Service<Clocks>().step - steps);
        timings.slowestPicture = ProcessorMs() - framed;
        timings.slowestScene = SceneName();
    }
}

Driver::Timings Driver::TakeTimings() {
    // Counts start afresh with each call, but the memory figures are the process's own: the peak
    // covers its whole life, not just this stretch.
    Timings taken = std::exchange(timings, {});
    taken.residentMb = StatusMegabytes("VmRSS");
#ifdef __GLIBC__
    taken.heapMb = double(mallinfo2().uordblks) / (1 << 20);
#endif
    taken.peakMb = StatusMegabytes("VmHWM");
    return taken;
}

void Driver::Wait(float seconds) {
    // FramesIn would turn zero into one frame, so no wait at all is handled here.
    if (seconds > 0) Frames(FramesIn(seconds));
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more after the last, so 3 frames
    // allow 4 tests. If the launch ends, the answer is false without another test.
    for (int left = FramesIn(seconds); launch; --left) {
        if (condition()) return true;
        if (left == 0) break;
        Frames();
    }
    return false;
}

void Driver::Press(std::span<const Key> keys, float seconds) {
    for (bool pressed : {true, false}) {
        if (!launch) return;
        // All keys change before the frame runs, so a combination goes down, and comes up, in a
        // single frame.
        for (Key key : keys) Service<InputState>().SetKey(key, pressed);
        Frames(pressed ? FramesIn(seconds) : 1);
    }
}

void Driver::Press(PadButton button, float seconds) {
    for (bool pressed : {true, false}) {
        if (!launch) return;
        Service<InputState>().SetPadButton(button, pressed);
        Frames(pressed ? FramesIn(seconds) : 1);
    }
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    if (!options.touch) SetPointer(from, false);  // A mouse arrives before it presses.
    SetPointer(from, true);
    for (int frame = 1; frame <= dragFrames && from != to; ++frame)
        SetPointer(glm::mix(from, to, float(frame) / dragFrames), true);
    // The last SetPointer already ran one frame at the end point, hence one less here. A click,
    // which has no way to go, is thus held for exactly FramesIn(seconds) frames.
    Frames(FramesIn(seconds) - 1);
    SetPointer(to, false);
}

void Driver::SetPointer(Vec2 point, bool pressed) {
    if (!launch) return;
    InputState& input = Service<InputState>();
    if (options.touch) {
        input.SetTouch(0, point, pressed);
    } else {
        input.MoveMouse(point);
        input.SetMouseButton(MouseButton::Left, pressed);
    }
    Frames();
}

void Driver::ClickLabel(std::string_view label) { ClickAt(AimAtLabel(label)); }

void Driver::ClickNode(std::string_view path) { ClickAt(AimAtNode(path)); }

std::vector<std::string> Driver::Texts() const {
    Service<Ui>().LayOut();
    std::vector<std::string> texts;
    for (Ref<Text> text : Service<Ui>().VisibleTexts()) texts.push_back(text->Shown());
    return texts;
}

// The running game reads the service, and the next launch reads the option.
void Driver::Resize(Vec2 size) { options.screenSize = Service<Screen>().size = size; }

void Driver::Shot(const std::filesystem::path& png) { Capture().WritePng(png); }

void Driver::BuildPicture(Launch& game) {
    Service<Ui>().LayOut();
    game.BuildPicture();
}

Picture Driver::Capture() {
    if (!launch) Fail("the game has ended: there is nothing to take a picture of");
    const DriverLeaksIgnored driverLeaks;
    if (!hiddenWindow) {
        // Both must be set before the first window starts SDL. The offscreen driver needs no
        // display, and without SDL's signal handlers Ctrl+C ends the program instead of becoming a
        // quit event. The window then serves later launches too.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
        hiddenWindow = std::make_unique<Window>("playtest", false);
    }
    BuildPicture(*launch);
    return Service<Graphics>().Capture();
}
