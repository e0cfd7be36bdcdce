// One run, from the station or the planet to the station again.

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/hud/small_panels.h"
#include "playtest/bot/abilities.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/digging.h"
#include "playtest/bot/fighting.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/panels.h"
#include "playtest/bot/shopping.h"
#include "playtest/bot/sight.h"
#include "playtest/bot/station.h"
#include "playtest/driver.h"

namespace {

constexpr float landingPatience = 90;
constexpr float mostRunMinutes = 120;  ///< Of game time; longer means that the bot is stuck.
constexpr float dropWhenWaveIsAway = 15;
constexpr float goHomeBelowLife = 0.5f;
constexpr float lootReached = 0.5f;
constexpr float waitForTheRobot = 90;  ///< Game seconds after the last wave.
constexpr float approach = 0.3f;
constexpr float drivingPatience = 3;
/// The deepest blueprint that the truck drives over to dig straight down to it. Deeper than that, the blueprint is for
/// a later run with a better tool.
constexpr float deepestShaft = 60;
constexpr float lastLootPatience = 20;  ///< Game seconds for what the last wave left to fall and be driven over.

/// The bot's memory of the run under way.
struct Run {
    Driver& driver;
    RunReport report;
    Digger digger;
    double began = Time::Now();
    int goldAtLastShopping = -1;
    int goldBefore = 0;
    HeldAnswers held;
    bool traded = false;
    double lastWaveCame = -1;
    double lastLootSince = -1;
    std::vector<Vec2> lootGivenUp;
    bool blueprintBarred = false;
    float drivingTo = 1e6f, closest = 1e6f;
    float stillFor = 0;  ///< Game seconds of driving without getting nearer.
    std::vector<Ref<Component>> chests;

    void Count();

    void Look();
    void InTruck();
    void Shop();
    bool TimeToLeave() const;
    void Drop();
    /// Drives over what lies on the surface; false if nothing does.
    bool DriveToLoot();
    /// Once the last wave is over: drives under what it left, the boss's chest above all, and waits for it to land;
    /// false when nothing is left to take, or it has waited long enough.
    bool TakeLastLoot();
    /// Drives over the blueprint's room, from where the robot digs straight down to it; false if it is there.
    bool DriveOverBlueprint();
    enum class Driving { On, There, Barred };
    /// Drives a look's way toward that point of the surface.
    Driving DriveTo(float x);
    /// Likewise toward what lies there, which it gives up if the way is barred.
    Driving DriveUnder(Vec2 loot);
    void Wait();
};

void Run::Count() {
    const int gold = sight::Gold();
    report.gold += std::max(0, gold - goldBefore);
    goldBefore = gold;
    for (Ref<Component> chest : sight::TakenChests())
        if (std::ranges::find(chests, chest) == chests.end()) chests.push_back(chest);
    report.finds = int(chests.size());
}

void Run::Look() {
    // The tutorial holds the game with its pointer on the upgrade button until the upgrades have been seen.
    if (sight::PointsAtUpgrades()) return Shop();
    // The game's clock stands while it is held, so the run's own limit would never come.
    if (held.Answer(driver, sight::Held() || sight::StoryShown())) return;
    if (!sight::RobotOut()) return InTruck();
    // A robot that cannot find its way back after the last wave is left to the return, as a player would leave it.
    if (sight::AllWavesCome() && lastWaveCame < 0) lastWaveCame = Time::Now();
    if (lastWaveCame >= 0 && Time::Now() - lastWaveCame > waitForTheRobot && PressLabel(driver, "Return")) return;
    Steer(digger.Steering(SecondsALook()));
    UseAbilities(driver, digger.goingHome);
    driver.Frames(framesALook);
}

bool Run::TimeToLeave() const {
    if (sight::WaveOn() || !TruckReturnPanel::instance || !TruckReturnPanel::instance->returnButton->node->Active())
        return false;
    // Once the last wave has come, the clock to the next reads very long and the truck goes home. A hurt truck digs
    // until the wave is near, and then goes home with what it found.
    const float left = sight::WaveSecondsLeft();
    return left > 1e5f || (sight::TruckLife() < goHomeBelowLife && left <= dropWhenWaveIsAway);
}

void Run::Shop() {
    Steer({});
    report.upgrades += BuyUpgrades(driver, "Upgrade");
    goldAtLastShopping = sight::Gold();
}

void Run::InTruck() {
    if (sight::AllWavesCome() && !sight::WaveOn() && TakeLastLoot()) return;
    if (sight::AllWavesCome()) {
        // The run's upgrades end with it; its gold goes to the trader for diamonds.
        if (!traded) TradeForDiamonds(driver);
        traded = true;
    } else if (!sight::WaveOn() && sight::Gold() > goldAtLastShopping) {
        Shop();
    }
    if (TimeToLeave() && PressLabel(driver, "Return")) return;
    if (sight::WaveSecondsLeft() <= dropWhenWaveIsAway) return Wait();
    if (!DriveToLoot() && !DriveOverBlueprint()) Drop();
}

bool Run::DriveOverBlueprint() {
    const auto blueprint = sight::Blueprint();
    if (!blueprint || blueprint->y < -deepestShaft || digger.givenUpShaft || blueprintBarred) return false;
    const MinerTruck& truck = *MinerTruck::instance;
    const Driving driving = DriveTo(std::clamp(blueprint->x, truck.worldLeftEdge + 1, truck.worldRightEdge - 1));
    blueprintBarred = driving == Driving::Barred;
    return driving == Driving::On;
}

Run::Driving Run::DriveTo(float x) {
    const float way = x - sight::Truck().x;
    if (std::abs(way) < lootReached) return Driving::There;
    // What the truck does not get nearer to, something bars its way to.
    if (x != drivingTo || std::abs(way) < closest - approach) {
        drivingTo = x;
        closest = std::abs(way);
        stillFor = 0;
    } else if ((stillFor += SecondsALook()) > drivingPatience) {
        drivingTo = 1e6f;
        return Driving::Barred;
    }
    Steer({way > 0 ? 1.f : -1.f, 0});
    ChooseSpeed(driver, 2);
    driver.Frames(framesALook);
    return Driving::On;
}

Run::Driving Run::DriveUnder(Vec2 loot) {
    const Driving driving = DriveTo(loot.x);
    if (driving == Driving::Barred) lootGivenUp.push_back(loot);
    return driving;
}

bool Run::DriveToLoot() {
    const auto loot = sight::SurfaceLoot(lootGivenUp);
    return loot && DriveUnder(*loot) == Driving::On;
}

bool Run::TakeLastLoot() {
    const auto loot = sight::SurfaceLoot(lootGivenUp);
    if (!loot) return false;
    if (lastLootSince < 0) lastLootSince = Time::Now();
    if (Time::Now() - lastLootSince > lastLootPatience) return false;
    if (DriveUnder(*loot) != Driving::There) return true;
    // Under it: it may still be falling.
    Steer({});
    driver.Frames(framesALook);
    return true;
}

void Run::Drop() {
    ChooseSpeed(driver, 1);
    digger.goingHome = digger.givenUpShaft = false;
    Steer({0, -1});
    driver.Frames(framesALook);
}

void Run::Wait() {
    Steer({sight::WaveOn() ? FightingDrive() : 0, 0});
    UseAbilities(driver, false);
    ChooseSpeed(driver, 8);
    driver.Frames(framesALook);
}

}  // namespace

RunReport BotRun(Driver& driver) {
    Start(driver);
    if (sight::AtStation()) SetSail(driver);
    // The run's loop answers whatever holds the game: the tutorial's story, the landing's talk, a panel.
    if (!driver.Until(sight::InRun, landingPatience)) Fail("no run began");
    sight::ForgetBlueprints();
    Run run{driver};
    run.goldBefore = sight::Gold();
    run.report.planet = sight::InTutorial() ? "tutorial" : PlanetName();
    while (driver.Running() && !sight::RunOver()) {
        if (Time::Now() - run.began > 60 * mostRunMinutes) Fail("the run lasts too long: {}", sight::Situation());
        run.Look();
        if (!sight::InRun()) continue;
        run.report.waves = sight::WavesReached();
        run.Count();
    }
    run.report.minutes = float(Time::Now() - run.began) / 60;
    run.report.destroyed = sight::Destroyed();
    run.report.weapons = sight::WeaponsMounted();
    run.report.diamonds = sight::Diamonds();
    LeaveSummary(driver);
    Unload(driver);
    return run.report;
}
