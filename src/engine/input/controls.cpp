/*
 * Translates names of keys and pad buttons into their enum values, ignoring case. KeyNamed
 * computes letters, digits and function keys from the order of the enum and looks up the rest in a
 * table; an unknown name gives nullopt.
 */
#include "engine/input/controls.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace {

// Names must be in lower case, as only the searched text is lowered. "0" is listed because Digit0
// follows Digit9, and DigitKey(0) would be Z.
constexpr std::pair<std::string_view, Key> namedKeys[] = {
    {"0", Key::Digit0},
    {"return", Key::Return},
    {"enter", Key::Return},
    {"escape", Key::Escape},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"space", Key::Space},
    {"-", Key::Minus},
    {"minus", Key::Minus},
    {"=", Key::Equals},
    {"equals", Key::Equals},
    {"right", Key::Right},
    {"left", Key::Left},
    {"down", Key::Down},
    {"up", Key::Up},
    {"control", Key::LeftControl},
    {"shift", Key::LeftShift},
    {"alt", Key::LeftAlt},
};

// In the order of PadButton, since the index becomes the value: "start" is 7.
constexpr std::string_view padButtonNames[] = {
    "a",     "b",         "x",          "y",  "leftshoulder", "rightshoulder", "back",
    "start", "leftstick", "rightstick", "up", "down",         "left",          "right"};

bool SameIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](unsigned char c) { return char(std::tolower(c)); });
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const int c = std::tolower(static_cast<unsigned char>(name[0]));
        // "c" gives 4 + 2 = 6. Other single characters, such as "-", go on to the table.
        if (c >= 'a' && c <= 'z') return Key(int(Key::A) + c - 'a');
        if (c >= '1' && c <= '9') return DigitKey(c - '0');
    }
    for (int number = 1; number <= 12; ++number)
        if (SameIgnoringCase(name, "f" + std::to_string(number))) return Key(int(Key::F1) + number - 1);
    for (auto [keyName, key] : namedKeys)
        if (SameIgnoringCase(name, keyName)) return key;
    return std::nullopt;
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    // Numbers are compared as text, so "7" is Start but "07" is nothing.
    for (size_t i = 0; i < std::size(padButtonNames); ++i)
        if (SameIgnoringCase(name, padButtonNames[i]) || name == std::to_string(i)) return PadButton(i);
    return std::nullopt;
}
