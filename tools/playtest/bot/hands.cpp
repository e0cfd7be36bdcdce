/*
 * Turns the bot's decisions into input: steering goes to the InputState service, presses go
 * through the driver, and a press that finds no target comes back as false.
 */
#include "playtest/bot/hands.h"

#include "engine/input/input_state.h"
#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"
#include "playtest/aim.h"
#include "playtest/driver.h"

float SecondsALook() { return framesALook * Time::Delta(); }

void Steer(Vec2 direction) { Service<InputState>().MoveStick(direction); }

void ChooseSpeed(Driver& driver, int times) {
    // The speed state is an exponent: 0 means 1×, 3 means 8×.
    const int chosen = 1 << int(GameManager::instance->thisGameSpeedState);
    if (chosen != times) PressLabel(driver, fmt::format("{}×", times));
}

bool Press(Driver& driver, const Node& node) {
    const auto point = PressPoint(node);
    if (!point) return false;
    driver.ClickAt(*point);
    return true;
}

namespace {

/// False where the driver finds nothing visible to press, rather than failing the script.
template <class Click>
bool Tried(Click&& click) {
    // Only std::runtime_error counts as nothing to press; an exception of another type still
    // reaches the caller.
    try {
        click();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

bool PressLabel(Driver& driver, std::string_view label) {
    return Tried([&] { driver.ClickLabel(label); });
}

bool PressPath(Driver& driver, std::string_view path) {
    return Tried([&] { driver.ClickNode(path); });
}
