#include "playtest/bot/panels.h"
#include <fmt/ranges.h>

#include "engine/base/log.h"

#include "playtest/bot/hands.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr float patience = 60;
constexpr float look = 0.3f;

}  // namespace

void AnswerHeld(Driver& driver) {
    Steer({});
    driver.Press(Key::Return);
    driver.Wait(look);
}

void LeaveSummary(Driver& driver) {
    Steer({});
    for (float waited = 0; !sight::AtStation(); waited += look) {
        if (waited > patience)
            Fail("the summary does not lead back to the station; on screen: {}", fmt::join(driver.Texts(), " | "));
        // A card (a level, a blueprint) may lie over the summary: Return takes it.
        if (!PressLabel(driver, "Continue") && !PressLabel(driver, "Back to the station")) driver.Press(Key::Return);
        driver.Wait(look);
    }
}
