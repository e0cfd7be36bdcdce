/*
 * Reads a play script line by line and carries out each line as one command on a running game.
 * RunScript cuts a line into words, Carry finds the first word in the command table, checks the
 * number of arguments and calls the function listed there, which works through the driver or on
 * the game's fields. Failures are exceptions: they end the script, and RunScript puts the script's
 * name, the line number and the text in front. Watches outlive their line, being callbacks that
 * the driver holds until RunScript returns or throws.
 */
#include "playtest/script.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/scene/scene.h"
#include "playtest/aim.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/field_access.h"
#include "playtest/monkey.h"

namespace {

constexpr float defaultPatience = 30;
constexpr float defaultDigSeconds = 20;  ///< Of game time.

/// A command's line, cut into words. Quotes keep spaces, and inside them \" \\ and \n are escapes. # begins a comment.
struct Line {
    // The command is words[0] and its arguments begin at words[1]. The readers below index without
    // a bounds check, so they rely on Carry having compared the number of words with the command
    // table first.
    Driver& driver;
    std::ostream& out;
    std::vector<std::string> words;
    // Whether the last word was quoted. Click needs it to tell a label from a node path, since the
    // quotes themselves are gone from the word.
    bool endsQuoted = false;

    // Appends to words, so each script line needs a fresh Line. A # counts only where a word would
    // begin: in a#b it is part of the word.
    void Parse(std::string_view text) {
        for (text = Trimmed(text); !text.empty() && text[0] != '#'; text = Trimmed(text)) {
            endsQuoted = text[0] == '"';
            words.push_back(endsQuoted ? TakeQuoted(text) : TakePlain(text));
        }
    }

    float Number(size_t index) const {
        const auto number = ParseNumber<float>(words[index]);
        if (!number) Fail("expected a number, not {}", words[index]);
        return *number;
    }
    // Gives the fallback when the line has no word at this index, which is how optional durations
    // work.
    float Seconds(size_t index, float fallback = 0) const {
        const float seconds = index < words.size() ? Number(index) : fallback;
        if (seconds < 0) Fail("time does not run backwards");
        return seconds;
    }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    // Takes up to the next space or tab and cuts that off the front of text. A quote inside a
    // plain word is an ordinary character.
    static std::string TakePlain(std::string_view& text) {
        std::string word(text.substr(0, text.find_first_of(" \t")));
        text.remove_prefix(word.size());
        return word;
    }

    // Expects text to begin with a quote, and moves text past the closing one. For "a\"b" c it
    // returns a"b and leaves the c to be parsed.
    static std::string TakeQuoted(std::string_view& text) {
        std::string word;
        for (size_t i = 1; i < text.size(); ++i) {
            if (text[i] == '"') {
                text.remove_prefix(i + 1);
                return word;
            }
            // A backslash takes the next character with it, so an escaped quote does not end the
            // word. Apart from n, the escaped character stands for itself.
            const bool escaped = text[i] == '\\' && i + 1 < text.size();
            i += escaped;
            word += escaped && text[i] == 'n' ? '\n' : text[i];
        }
        Fail("a quote is not closed");
    }
};

// Looks up every name before pressing, so one unknown key in j+k fails the line with nothing
// pressed.
void PressKeys(Line& line) {
    std::vector<Key> keys;
    for (std::string_view name : Split(line.words[1], '+')) {
        const auto key = KeyNamed(name);
        if (!key) Fail("there is no key {}", name);
        keys.push_back(*key);
    }
    line.driver.Press(keys, line.Seconds(2, Driver::tap));
}

void PressPad(Line& line) {
    const auto button = PadButtonNamed(line.words[1]);
    if (!button) Fail("there is no pad button {}", line.words[1]);
    line.driver.Press(*button, line.Seconds(2, Driver::tap));
}

void Click(Line& line) {
    line.endsQuoted ? line.driver.ClickLabel(line.words[1]) : line.driver.ClickNode(line.words[1]);
}

// Takes the field, the operator and the value from words 1 to 3, for both expect and until.
bool Holds(const Line& line) { return CompareField(line.words[1], line.words[2], line.words[3]); }

// Compares once and does not wait. Unlike in until, an Absent thrown here is not caught and fails
// the line.
void Expect(Line& line) {
    if (!Holds(line)) Fail("it is {}", GetField(line.words[1]));
}

// A field that is Absent counts as not holding yet, so a script may wait for something in a scene
// still to come.
void Until(Line& line) {
    auto holdsYet = [&] {
        try {
            return Holds(line);
        } catch (const Absent&) {
            return false;
        }
    };
    const float seconds = line.Seconds(4, defaultPatience);
    if (line.driver.Until(holdsYet, seconds)) return;
    // Asked before the field is read for the message, so that a game that quit during the wait is
    // reported as such and not as a timeout.
    if (!line.driver.Running()) Fail("the game has quit");
    Fail("after {} s it is {}", seconds, GetField(line.words[1]));
}

/// A field checked after every frame for the rest of the script, and the highest number it was seen at.
struct Watch {
    std::string field, comparison, value;
    // Starts below every number, so the first one seen replaces it. It stays at minus infinity if
    // the field never reads as a number.
    double highest = -std::numeric_limits<double>::infinity();

    void Check() {
        std::string now;
        try {
            // Read ahead of the comparison, so that the failure message can quote the value.
            now = GetField(field);
            if (!CompareField(field, comparison, value))
                Fail("{} {} {} no longer holds: it is {}", field, comparison, value, now);
        } catch (const Absent&) {
            return;  // Between scenes, or before the thing watched has been made.
        }
        // Reached only when the comparison held, so a value that breaks the watch is not recorded.
        if (const auto number = ParseNumber<double>(now)) highest = std::max(highest, *number);
    }
};

/// The watches of the script being run; they end with it.
std::vector<std::shared_ptr<Watch>> watches;

void WatchField(Line& line) {
    if (line.words.size() == 1) {
        for (const auto& watch : watches) line.out << fmt::format("{} reached {:g}\n", watch->field, watch->highest);
        return;
    }
    // The command table admits zero to three arguments, so one or two have to be turned away here.
    if (line.words.size() != 4) Fail("expected watch Class.field OP VALUE, or watch alone");
    const auto watch = std::make_shared<Watch>(Watch{line.words[1], line.words[2], line.words[3]});
    // Checked before it is registered: a condition that is already false fails on the watch line
    // itself and leaves no callback behind.
    watch->Check();
    watches.push_back(watch);
    line.driver.afterEachFrame.push_back([watch] { watch->Check(); });
}

// A fraction is cut off, so 2.5 plays 2 frames. With seed 2 and 600 frames run, the monkey's seed
// is 2 * 1000003 + 600 = 2000606.
void PlayMonkey(Line& line) {
    const float frames = line.Number(1);
    if (frames < 1 || frames > float(INT32_MAX)) Fail("expected a number of frames, not {}", line.words[1]);
    // Each monkey line plays differently, and the same again for the same seed.
    Monkey(line.driver, int(frames), line.driver.options.seed * 1000003 + uint64_t(line.driver.FramesRun()));
}

// Prints a node before its children, each level two spaces further in: an empty string padded to
// width 2 * depth makes the indent.
void PrintTree(const Node& node, int depth, std::ostream& out) {
    const Vec3 at = node.Position();
    out << fmt::format("{:{}}{} ({:g}, {:g}){}", "", 2 * depth, node.name, at.x, at.y, node.ActiveSelf() ? "" : " off");
    for (const auto& component : node.Components()) out << ' ' << component->Class().name;
    out << '\n';
    for (const Node* child : node.Children()) PrintTree(*child, depth + 1, out);
}

// With a path, each node found there is printed as a tree of its own from depth 0; without one,
// the children of the scene's root are.
void Tree(Line& line) {
    for (Ref<Node> top : line.words.size() > 1 ? NodesAt(line.words[1]) : Service<Scene>().Root().ChildList())
        PrintTree(*top, 0, line.out);
}

void Texts(Line& line) {
    for (const std::string& text : line.driver.Texts()) line.out << text << '\n';
}

void Bot(Line& line) {
    const std::string& what = line.words[1];
    if (what == "dig") return BotDig(line.driver, line.Seconds(2, defaultDigSeconds));
    // Only dig takes a duration, so a further word after run or campaign is refused, as is any
    // other name.
    if (line.words.size() > 2 || (what != "run" && what != "campaign"))
        Fail("expected bot run, bot campaign or bot dig [SECONDS]");
    if (what == "run") {
        line.out << Describe(BotRun(line.driver)) << '\n';
    } else {
        BotCampaign(line.driver, line.out);
    }
}

void Resize(Line& line) {
    const Vec2 size = line.Point(1);
    if (std::min(size.x, size.y) < 1 || size != glm::floor(size)) Fail("expected a size in whole pixels");
    line.driver.Resize(size);
}

// Declared ahead because of a circle: Repeat calls Carry, Carry searches the command table, and
// the table holds Repeat.
void Carry(Line& line);

void Repeat(Line& line) {
    const float times = line.Number(1);
    if (times < 1 || times != std::floor(times)) Fail("expected a whole count of times, not {}", line.words[1]);
    // Drops repeat and its count: repeat 3 key return becomes key return. The last word stays the
    // same, so endsQuoted still holds for it.
    Line again{line.driver, line.out, {line.words.begin() + 2, line.words.end()}, line.endsQuoted};
    // Each round passes through all of Carry's checks, and the first that fails ends the loop. A
    // repeat may itself be repeated: repeat 2 repeat 3 wait 1 waits six times.
    for (int time = 0; time < int(times); ++time) Carry(again);
}

struct Command {
    std::string_view name, arguments, help;
    // Bounds on the words after the command's name, both inclusive. SIZE_MAX leaves the number
    // open.
    size_t fewest, most;
    void (*run)(Line&);
};

// clang-format off
constexpr Command commands[] = {
    {"wait", "SECONDS", "let real time pass", 1, 1, [](Line& line) { line.driver.Wait(line.Seconds(1)); }},
    {"key", "NAME [SECONDS]", "press, hold, release: w, 1, space, return, escape, left, f1, or several as j+k", 1, 2,
     PressKeys},
    {"pad", "BUTTON [SECONDS]", "likewise: a, b, x, y, leftShoulder, start, up, or a number", 1, 2, PressPad},
    {"drag", "X Y X Y [SECONDS]", "likewise, in pixels from the bottom left; it is held at its end", 4, 5,
     [](Line& line) { line.driver.Drag(line.Point(1), line.Point(3), line.Seconds(5, Driver::tap)); }},
    {"click", "\"LABEL\" | NODE/PATH", "fails if hidden or covered; the end of a path is enough", 1, 1, Click},
    {"expect", "Class.field OP VALUE", "OP is one of == != < <= > >=", 3, 3, Expect},
    {"until", "Class.field OP VALUE [SECONDS]", "wait for it, by default for up to 30 s", 3, 4, Until},
    {"get", "Class.field", "print it; also Class.position.x, Class.scale.y, Class.active, Class.list.0.field", 1, 1,
     [](Line& line) { line.out << GetField(line.words[1]) << '\n'; }},
    {"set", "Class.field VALUE", "a vector is written 3,-5", 2, 2,
     [](Line& line) { SetField(line.words[1], line.words[2]); }},
    {"call", "Class.Operation [ARG...]", "a registered operation", 1, SIZE_MAX,
     [](Line& line) { CallOperation(line.words[1], std::span(line.words).subspan(2)); }},
    {"spawn", "PATH X Y", "a template, at a world position", 3, 3,
     [](Line& line) { Spawn(line.words[1], Vec3(line.Point(2), 0)); }},
    {"tree", "[PATH]", "print the nodes with their positions and components", 0, 1, Tree},
    {"texts", "", "print what can be read on the interface", 0, 0, Texts},
    {"resize", "WIDTH HEIGHT", "in pixels, as a window dragged larger or a phone turned", 2, 2, Resize},
    {"shot", "FILE.png", "save a picture of the screen", 1, 1, [](Line& line) { line.driver.Shot(line.words[1]); }},
    {"monkey", "FRAMES", "random keys, pad, clicks, double clicks and touches; fails where no input gets out", 1, 1,
     PlayMonkey},
    {"bot", "run | campaign | dig [SECONDS]",
     "play the run under way or the next to its end; or until all planets are conquered; or let the robot dig for the "
     "finds it sees, 20 s by default, and bring them home", 1, 2, Bot},
    {"restart", "", "quit and launch again on the same data folder", 0, 0, [](Line& line) { line.driver.Restart(); }},
    {"repeat", "COUNT COMMAND...", "one command COUNT times, as key return 3 to answer every prompt for a while", 2,
     SIZE_MAX, Repeat},
    {"watch", "[Class.field OP VALUE]", "fail on the first frame it does not hold; alone, print the highest values", 0,
     3, WatchField},
};
// clang-format on

void Carry(Line& line) {
    // Needs at least one word. RunScript skips lines without any, and repeat demands a command
    // after its count.
    const auto command = std::ranges::find(commands, line.words[0], &Command::name);
    if (command == std::end(commands)) Fail("there is no such command");
    const size_t given = line.words.size() - 1;
    if (given < command->fewest || given > command->most) Fail("expected {} {}", command->name, command->arguments);
    // Checked before each command, as the game may have quit during an earlier one. Restart has to
    // be let through, since it launches the game again.
    if (!line.driver.Running() && command->name != "restart" && command->name != "wait") Fail("the game has quit");
    command->run(line);
    // Printed before the check for errors, so a command that logged one still shows its timings.
    // One that throws does not get here.
    if (line.driver.timed) {
        const Driver::Timings timings = line.driver.TakeTimings();
        line.out << fmt::format(
            "  frames {} ({} at scene loads), {} over 16 ms ({} by the wall clock), slowest {:.1f} ms ({:.1f} by the "
            "wall clock) at frame {} ({}, {} steps, picture {:.1f} ms); resident {:.1f} MB, peak {:.1f} MB, heap "
            "{:.2f} MB\n",
            timings.frames, timings.loads, timings.overBudget, timings.overBudgetWall, timings.slowest,
            timings.slowestWall, timings.slowestAt, timings.slowestScene, timings.slowestSteps, timings.slowestPicture,
            timings.residentMb, timings.peakMb, timings.heapMb);
    }
    // Makes a command fail for what was logged even though it returned normally. Only the first
    // error is quoted.
    if (const auto errors = line.driver.TakeErrors(); !errors.empty()) Fail("an error was logged: {}", errors[0]);
}

}  // namespace

std::string ScriptHelp() {
    std::string help;
    // Name and arguments are padded to 38 characters to line up the help texts: key NAME [SECONDS]
    // has 18, so 20 spaces follow.
    for (const Command& command : commands)
        help += fmt::format("  {:38}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    return help;
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out) {
    // The script's watches end with it, however it ends.
    struct Unwatch {
        Driver& driver;
        // Initialized from driver, so it must be declared after it. Cutting the list back to this
        // length keeps the callbacks that were there before the script, provided none of those is
        // removed while it runs.
        size_t before = driver.afterEachFrame.size();
        ~Unwatch() {
            watches.clear();
            driver.afterEachFrame.resize(before);
        }
    } unwatch{driver};
    int number = 1;
    // Blank and comment lines are counted too, so the number matches the one an editor shows.
    for (std::string text; std::getline(script, text); ++number) {
        try {
            Line line{driver, out};
            line.Parse(text);
            if (!line.words.empty()) Carry(line);
            // Lets the output of each line be seen while later ones are still running.
            out.flush();
        } catch (const std::exception& failure) {
            // Gives, for example, play.txt:3: expect A.b == 1: it is 0. Parse works on its own
            // view, so text is still the whole line here.
            Fail("{}:{}: {}: {}", name, number, Trimmed(text), failure.what());
        }
    }
}
