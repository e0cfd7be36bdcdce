#pragma once

#include <optional>
#include <string_view>

/// A key by its position, named as on a US keyboard. The values are the USB usage codes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left, Down, Up,
    KeypadMinus = 86, KeypadPlus, KeypadEnter,
    LeftControl = 224, LeftShift, LeftAlt,
};
// clang-format on

/// The key of a digit from 1 to 9 in the top row.
constexpr Key DigitKey(int digit) { return Key(int(Key::Digit1) + digit - 1); }

enum class MouseButton { Left, Right, Middle };

/// A game controller's buttons in the generic numbering: A is button 0, Start is button 7.
enum class PadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    Up,
    Down,
    Left,
    Right
};

/// WASD, the arrow keys, the direction pad and the left stick. Right and up are positive.
enum class InputAxis { Horizontal, Vertical };

enum class InputButton {
    Fire1,   ///< The left mouse button, a tap, Return or the pad's A.
    Submit,  ///< Return or the pad's A.
};

/// "w", "7", "space", "left", "f1", "=": any case.
std::optional<Key> KeyNamed(std::string_view name);
/// "a", "start", "leftshoulder", "up" in any case, or the button's number.
std::optional<PadButton> PadButtonNamed(std::string_view name);
