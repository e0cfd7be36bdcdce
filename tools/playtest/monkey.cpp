/*
 * Plays at random from a seed until a number of frames has passed, restarting the game whenever it
 * ends. After each random act it fails on any logged error and then watches for two kinds of dead
 * end: time that stays stopped, and a screen that stays black. Stopped time alone is no failure;
 * only when a fixed series of keys, pad buttons and labels cannot get it running again does the
 * run fail. Frame counts come from the driver, relative to where this run began.
 */
#include "playtest/monkey.h"

#include <random>

#include "engine/input/input_state.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "playtest/aim.h"
#include "playtest/driver.h"

namespace {

/// Longer than any cut-scene lasts; a pause or a choice this long is tested for a way out.
constexpr int stuckFrames = 60 * 60;
constexpr int wayOutTries = 120;
constexpr int framesBetweenLooks = 5 * 60;

std::vector<Key> EveryKey() {
    std::vector<Key> keys;
    // Each loop relies on the codes between its two keys all being keys; the gaps between the
    // ranges are left out.
    for (int code = int(Key::A); code <= int(Key::Equals); ++code) keys.push_back(Key(code));
    for (int code = int(Key::F1); code <= int(Key::F12); ++code) keys.push_back(Key(code));
    for (int code = int(Key::Right); code <= int(Key::Up); ++code) keys.push_back(Key(code));
    for (int code = int(Key::KeypadMinus); code <= int(Key::KeypadEnter); ++code) keys.push_back(Key(code));
    for (int code = int(Key::LeftControl); code <= int(Key::LeftAlt); ++code) keys.push_back(Key(code));
    return keys;
}

bool AllBlack(const Picture& picture) {
    for (size_t i = 0; i < picture.bytes.size(); i += picture.channels)
        if (picture.bytes[i] > 8 || picture.bytes[i + 1] > 8 || picture.bytes[i + 2] > 8) return false;
    return true;
}

class Cat {
public:
    Cat(Driver& driver, uint64_t seed) : driver(driver), random(seed), start(driver.FramesRun()) {}

    void Play(int frames) {
        const int end = Done() + frames;
        // Tested only between acts, so the last act may run past the end. Each act on a running
        // game spends at least one frame, which keeps this loop moving.
        while (Done() < end) {
            if (!driver.Running()) driver.Restart();
            // The errors are taken before Watch and even if the act ended the game. The scene in
            // the message is the one Watch saw last, before this act.
            Act();
            if (const auto errors = driver.TakeErrors(); !errors.empty())
                Fail("after {} frames in {}, an error was logged: {}", Done(), scene, errors[0]);
            if (driver.Running()) Watch();
        }
        // Leaves a running game to whoever called, even if the last act ended it.
        if (!driver.Running()) driver.Restart();
    }

private:
    int Done() const { return int(driver.FramesRun() - start); }
    // Both ends are included, hence the "size - 1" where an index is drawn.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    float Share() { return std::uniform_real_distribution(0.0f, 1.0f)(random); }
    float Seconds(int lowFrames, int highFrames) { return Between(lowFrames, highFrames) * Time::frame; }
    Vec2 AnyPoint() {
        const Vec2 size = driver.options.screenSize;
        return {Share() * size.x, Share() * size.y};
    }

    void Act() {
        // Of ten equal chances, three go to keys and one to each other act; one key press in six
        // adds a second key, which may be the same one.
        switch (Between(0, 9)) {
            case 0:
            case 1:
            case 2: {
                std::vector<Key> pressed{keys[Between(0, int(keys.size()) - 1)]};
                if (Between(0, 5) == 0) pressed.push_back(keys[Between(0, int(keys.size()) - 1)]);
                driver.Press(pressed, Seconds(1, 40));
                break;
            }
            case 3: driver.Press(PadButton(Between(0, int(PadButton::Right))), Seconds(1, 30)); break;
            case 4: Stick(); break;
            case 5: driver.ClickAt(AnyPoint()); break;
            case 6: {
                const Vec2 point = AnyPoint();  // A double click, or a double tap.
                driver.ClickAt(point);
                driver.ClickAt(point);
                break;
            }
            case 7: driver.Drag(AnyPoint(), AnyPoint(), Seconds(1, 60)); break;
            case 8: PressSomethingReadable(); break;
            default: driver.Wait(Seconds(1, 90));
        }
    }

    void Stick() {
        if (!driver.Running()) return;
        // A full turn in radians, with a random tilt from the centre up to 1.
        const float angle = Share() * 6.2832f;
        Service<InputState>().MoveStick(Vec2(std::cos(angle), std::sin(angle)) * Share());
        driver.Wait(Seconds(5, 120));
        // The wait may have ended the game. Otherwise the stick is let go before the next act, one
        // time in eight by releasing the whole pad.
        if (!driver.Running()) return;
        Between(0, 7) == 0 ? Service<InputState>().ReleasePad() : Service<InputState>().MoveStick({});
        driver.Frames();
    }

    /// A player mostly presses what is offered: a button with a label, when one can be reached.
    void PressSomethingReadable() {
        const auto texts = driver.Texts();
        // Nothing to read still costs a frame, or Play could come round without getting further.
        if (texts.empty()) return driver.Wait(Time::frame);
        const std::string& label = texts[Between(0, int(texts.size()) - 1)];
        try {
            driver.ClickAt(AimAtLabel(label));
        } catch (const std::runtime_error&) {
            driver.Wait(Time::frame);  // Hidden or covered: the player would not have reached it either.
        }
    }

    std::string Shown() const {
        std::string shown;
        for (const std::string& text : driver.Texts()) shown += fmt::format("\"{}\" ", text);
        return shown;
    }

    /// After a long stretch of random presses, tries what a player would: escape, the pad's B and start, and each
    /// label in turn. True once time runs again.
    bool FindWayOut() {
        // Starts the count again, so a way out that works earns another full stretch before the
        // next search.
        stillFor = 0;
        // A game that has ended also counts as a way out, and is asked about first so that Time is
        // read only while it runs.
        const auto moving = [&] { return !driver.Running() || Time::Scale() != 0; };
        for (Key key : {Key::Escape, Key::Return}) {
            driver.Press(key);
            if (moving()) return true;
        }
        for (PadButton button : {PadButton::B, PadButton::Start, PadButton::A}) {
            driver.Press(button);
            if (moving()) return true;
        }
        for (int tried = 0; tried < wayOutTries; ++tried) {
            const auto texts = driver.Texts();
            if (texts.empty()) {  // Between two panels, such as a landing's last line and the weapon choice.
                driver.Wait(0.2f);
                if (moving()) return true;
                continue;
            }
            try {
                // The labels are read anew on each try, as a click may have changed them. With
                // three on show, tries 0 to 5 take labels 0, 1, 2, 0, 1, 2. One that cannot be
                // reached uses up its try.
                driver.ClickAt(AimAtLabel(texts[tried % texts.size()]));
            } catch (const std::runtime_error&) {
            }
            driver.Wait(0.2f);
            if (moving()) return true;
        }
        return false;
    }

    void Watch() {
        const int counted = Done();
        scene = SceneName();
        // Adds the frames since the last watch: stopped at frames 100 and 140 adds 40. Time is
        // sampled only between acts, and one sample of running time clears the count.
        stillFor = Time::Scale() == 0 ? stillFor + (counted - lastWatch) : 0;
        if (stillFor > stuckFrames && !FindWayOut())
            Fail("at frame {} in {}, time stands still and no key, pad button or label moves it on; showing: {}",
                 counted, scene, Shown());
        if (counted - lastLook >= framesBetweenLooks) {
            lastLook = counted;
            // Each black look adds 300 frames and one that is not black clears them. Twelve in a
            // row make 3600, which is not yet over the limit; the thirteenth makes 3900 and fails,
            // reported as 65 s.
            blackFor = AllBlack(driver.Capture()) ? blackFor + framesBetweenLooks : 0;
            if (blackFor > stuckFrames)
                Fail("in {}, the screen has been black for {} s of pressing", scene, blackFor / 60);
        }
        lastWatch = counted;
    }

    Driver& driver;
    std::mt19937_64 random;
    const std::vector<Key> keys = EveryKey();
    std::string scene;
    const int64_t start;
    int lastWatch = 0, lastLook = 0, stillFor = 0, blackFor = 0;
};

}  // namespace

// Each call gets a fresh Cat, so its random sequence depends on the seed alone and its frames
// count from here.
void Monkey(Driver& driver, int frames, uint64_t seed) { Cat(driver, seed).Play(frames); }
