// One trip of the robot: out of the truck, to the finds it sees, and home again.

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/digging.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/panels.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr float dropPatience = 3;  ///< Game seconds for the robot to leave the truck.
constexpr float homePatience = 90;

}  // namespace

void BotDig(Driver& driver, float seconds) {
    if (!sight::InRun()) Fail("there is no run to dig in");
    Digger digger;
    if (!sight::RobotOut()) {
        Steer({0, -1});
        if (!driver.Until(sight::RobotOut, dropPatience)) Fail("the robot does not leave the truck");
    }
    const double began = Time::Now();
    HeldAnswers held;
    while (driver.Running() && sight::RobotOut() && !sight::RunOver()) {
        // A chest or a blueprint found on the way holds the game, whose clock stands meanwhile.
        if (held.Answer(driver, sight::Held())) continue;
        const double dug = Time::Now() - began;
        if (dug > seconds + homePatience) Fail("the robot does not find its way home: {}", sight::Situation());
        digger.goingHome = digger.goingHome || dug > seconds;
        Steer(digger.Steering(SecondsALook()));
        driver.Frames(framesALook);
    }
    Steer({});
}
