#pragma once

// What the bot sees: the state of the game, read as a player reads it off the screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class TileSingle;

namespace sight {

/// The tile whose cell holds that point, dark or revealed; none in the sky, beyond the world, in a chunk not yet made
/// or where the tile was dug.
Ref<TileSingle> TileAt(Vec2 point);
/// Whether rock hides that point: a tile stands there, or its chunk has not been made yet.
bool Covered(Vec2 point);

/// A run, or the tutorial, which is played as one.
bool InRun();
bool InTutorial();
/// The tutorial's lesson in digging: no insects come until the robot has brought in enough gold.
bool Lesson();
bool AtStation();
bool InMenu();
/// A panel or a conversation holds the game.
bool Held();
bool RobotOut();
/// The robot is in a cave or a time crack's hidden room, which lie far below the tiles.
bool InRoom();
bool RunOver();
Vec2 Robot();
Vec2 Truck();
/// The robot's flight speed, in units a second.
float RobotSpeed();
/// Game seconds until the next wave; 0 while one is on, and very long once the last has come or in the tutorial's
/// lesson.
float WaveSecondsLeft();
bool WaveOn();
/// The last wave has come: no more will.
bool AllWavesCome();
int WavesReached();
float TruckLife();  ///< From 0 to 1.
int Gold();
/// Gold and banked diamonds together: what a purchase lowers.
int Money();
bool Destroyed();
/// Nuggets fall out of the robot's bag: it is full.
bool BagSpills();
/// The robot strikes a tile that its tool can break.
bool Breaking();
int InBag();
/// The keys of the weapons mounted in the run under way.
std::vector<std::string> WeaponsMounted();
/// Found in the run and not lost.
int Diamonds();
/// The chests that have been taken and are still in the scene.
std::vector<Ref<Component>> TakenChests();

/// Lines of story over the scene, which a press takes away.
bool StoryShown();
/// Weapons are offered on cards.
bool CardsOffered();
/// A conversation is on.
bool Talking();
/// The hint cards on the screen.
int Tips();
/// The tutorial frames the truck's upgrade button for the next press.
bool PointsAtUpgrades();

/// A line on the state of the run, for a failure's message.
std::string Situation();

/// The nearest supply box, chest, nugget or point of experience lying on the surface, which the truck can drive to,
/// leaving out those given up; empty if none.
std::optional<Vec2> SurfaceLoot(const std::vector<Vec2>& givenUp);

/// In a cave or a time crack's hidden room, the doorway back to the tiles, or a spot beside it while it is shut to
/// the robot that has just arrived on it; empty elsewhere.
std::optional<Vec2> WayOutOfRoom();

/// The shallowest chest of a blueprint not taken yet among those that the robot has come within sight of in this
/// run, as a player remembers where one lay.
std::optional<Vec2> Blueprint();
/// A new run, a new world: no blueprint chest seen yet.
void ForgetBlueprints();

/// Whether the screen shows a revealed stone of the maze near the robot. The cave lies at the maze's heart.
bool MazeInSight();
/// The doorway of the level's cave while it lets the robot in and the cave holds a chest not yet opened nor given up.
std::optional<Vec2> CaveDoor(const std::vector<Vec2>& givenUp);
/// Whether a chest is left that has not been given up; in a cave or a hidden room, one of its own.
bool ChestsLeft(const std::vector<Vec2>& givenUp);
/// Whether the point is one of those given up.
bool GivenUp(Vec2 point, const std::vector<Vec2>& givenUp);
/// The shown ore, nuggets and chests that the robot could fetch, the one worth the way most first (the blueprint's
/// chest is worth a long way, any chest a longer one than ore), leaving out those given up; in a cave or a hidden
/// room, only what lies in it.
std::vector<Vec2> Finds(Vec2 from, const std::vector<Vec2>& givenUp);

}  // namespace sight
