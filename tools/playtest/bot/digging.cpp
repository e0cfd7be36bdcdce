#include "playtest/bot/digging.h"

#include "playtest/bot/sight.h"

namespace {

constexpr float stuckAfter = 4;
constexpr float stuckBreaking = 15;
constexpr float dodgeFor = 0.8f;
constexpr float homeMargin = 6;         ///< Game seconds spare before the wave.
constexpr float tunnelSlowness = 2.5f;  ///< When no way home is known.
constexpr float digSeconds = 1;
constexpr float boardingDistance = 0.8f;
constexpr float seat = 0.2f;         ///< Above the truck's origin.
constexpr float wayLasts = 0.5f;     ///< Game seconds before the way is found again.
constexpr float deeper = 4;          ///< Below the robot, or the surface, where it digs when it sees no find.
constexpr float farthestAside = 32;  ///< Where it looks for another way down, when the one below is barred.
constexpr float shaft = 1.5f;        ///< The depth of the shaft dug straight down beside the truck.
constexpr float lineUp = 0.2f;       ///< How far off its cell's middle the robot may strike sideways.
constexpr int lessonLoad = 4;    ///< Nuggets that the robot brings in at a time in the lesson, when no wave hurries it.
constexpr int doorPatience = 4;  ///< Ways tried into the maze in a run.

Vec2 Toward(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return Length(way) < 0.05f ? Vec2(0, 0) : way / Length(way);
}

/// Where the robot boards the truck.
Vec2 Seat() { return sight::Truck() + Vec2(0, seat); }

}  // namespace

Vec2 Digger::Steering(float seconds) {
    const Vec2 robot = sight::Robot();
    flown.insert(CellAt(robot));
    // In a cave or a hidden room the waves wait; once its chests are open, the robot leaves it.
    const bool roomEmptied = sight::WayOutOfRoom() && !sight::ChestsLeft(givenUp);
    // On the way into a cave, and in it, a full bag is no reason to turn back: what spills is less than what the cave
    // holds.
    const bool spills = sight::BagSpills() && !CaveAhead() && !sight::WayOutOfRoom();
    // Once the last wave has come there is nothing left to wait for but the way home.
    goingHome = goingHome || sight::AllWavesCome() || TimeToGoHome(seconds) || spills || roomEmptied ||
                (sight::Lesson() && sight::InBag() >= lessonLoad);
    // In the lesson the robot hands its gold over beside the truck without boarding, and digs again.
    if (goingHome && sight::Lesson() && sight::InBag() == 0 && Distance(robot, sight::Truck()) < boardingDistance)
        goingHome = false;
    const Vec2 goal = Goal();
    if (Stuck(seconds)) {
        if (robot.y > -shaft) givenUpShaft = true;
        GiveUp(goal);
        dodgeSeconds = dodgeFor;
        side = -side;
    }
    if (dodgeSeconds > 0) {
        dodgeSeconds -= seconds;
        return {side, goingHome ? 1.f : 0.f};
    }
    if (goingHome && Distance(robot, Seat()) < boardingDistance) return {0, 1};
    // Beside the truck any push upward would board it: a shaft goes straight down first, unless it met stone there.
    const bool besideTruck = std::abs(robot.x - sight::Truck().x) < boardingDistance;
    if (!goingHome && robot.y > -shaft && besideTruck && !givenUpShaft) return {0, -1};
    return Along(goal, seconds);
}

bool Digger::TimeToGoHome(float seconds) {
    // The waves wait while the robot is in a cave or a hidden room.
    if (sight::WayOutOfRoom()) return false;
    if ((homeAge += seconds) > wayLasts) {
        homeAge = 0;
        secondsHome = SecondsHome();
    }
    return sight::WaveSecondsLeft() < homeMargin + secondsHome;
}

float Digger::SecondsHome() const {
    const Vec2 robot = sight::Robot();
    const auto home = FindWay(CellAt(robot), CellAt(Seat()), flown);
    if (home.empty()) return tunnelSlowness * Distance(robot, sight::Truck()) / sight::RobotSpeed();
    float seconds = 0;
    for (const Cell cell : home) seconds += flown.contains(cell) || cell.y >= 0 ? 1 / sight::RobotSpeed() : digSeconds;
    return seconds;
}

Vec2 Digger::Goal() {
    const Vec2 robot = sight::Robot();
    // From a cave or a hidden room the way home leads through its doorway.
    if (goingHome) return sight::WayOutOfRoom().value_or(Seat());
    // The maze's heart holds a cave with the planet's chests: once the robot has seen the maze, it digs its way in.
    if (const auto door = CaveAhead()) return *door;
    const auto finds = sight::Finds(robot, givenUp);
    exploring = finds.empty();
    if (!exploring) {
        aside = 1;
        return finds.front();
    }
    return {robot.x + side * aside, std::min(robot.y, 0.f) - deeper};
}

std::optional<Vec2> Digger::CaveAhead() {
    mazeSeen = mazeSeen || sight::MazeInSight();
    auto door = sight::CaveDoor(givenUp);
    if (!mazeSeen || !door || sight::WayOutOfRoom() || sight::GivenUp(*door, givenUp)) return {};
    return door;
}

Vec2 Digger::Along(Vec2 goal, float seconds) {
    const Vec2 robot = sight::Robot();
    const Cell here = CellAt(robot), end = CellAt(goal);
    if (here == end) return Toward(robot, goal);
    wayAge += seconds;
    auto at = std::ranges::find(way, here);
    if (end != wayEnd || wayAge > wayLasts || at == way.end()) {
        way = FindWay(here, end, flown);
        wayEnd = end;
        wayAge = 0;
        at = way.begin();
    }
    if (way.size() < 2) {
        if (!goingHome) GiveUp(goal);
        return Toward(robot, goal);
    }
    const auto next = std::next(at) == way.end() ? at : std::next(at);
    // The tool strikes along the stick: a slanting push into a corner would hit the stone beside the way. So the
    // robot first lines up with its cell across the step.
    const Vec2 middle = Middle(here);
    if (next->y == here.y && std::abs(robot.y - middle.y) > lineUp) return {0, middle.y > robot.y ? 1.f : -1.f};
    if (next->x == here.x && std::abs(robot.x - middle.x) > lineUp) return {middle.x > robot.x ? 1.f : -1.f, 0};
    return Toward(robot, next == std::prev(way.end()) ? goal : Middle(*next));
}

void Digger::GiveUp(Vec2 goal) {
    // A wall of the maze is no reason to leave it for good: the way in is tried from a few sides.
    way.clear();
    const auto door = sight::CaveDoor(givenUp);
    if (door && Distance(*door, goal) < 1 && ++doorTries < doorPatience) return;
    if (goingHome) return;
    givenUp.push_back(goal);
    // Stone that its tool cannot break may bar the way down for a while: it looks farther aside, on the other hand
    // when no way was found, and, since a robot that stood stuck turns again as it dodges, on the same hand then.
    if (exploring) {
        aside = std::min(2 * aside, farthestAside);
        side = -side;
    }
}

bool Digger::Stuck(float seconds) {
    const Vec2 robot = sight::Robot();
    if (Distance(robot, lastPoint) > 0.3f) {
        lastPoint = robot;
        stuckSeconds = 0;
        return false;
    }
    // A hard tile takes a while to break, and that is no reason to try another way.
    if ((stuckSeconds += seconds) < (sight::Breaking() ? stuckBreaking : stuckAfter)) return false;
    stuckSeconds = 0;
    return true;
}
