/*
 * Answers the bot's questions about the game by reading the live managers and scene components
 * anew on every call. The finders gather positions into a vector, drop those on the caller's
 * givenUp list and return the nearest one, or in Finds a list with the best first. The one thing
 * kept between calls is the list of blueprint chests already seen: Blueprint adds to it, Finds
 * does so through Blueprint, and ForgetBlueprints has to empty it when a new world begins. The
 * scene tests and Held may be asked at any time, but much of the rest follows manager instances
 * unchecked and needs a run under way.
 */
#include "playtest/bot/sight.h"

#include <fmt/ranges.h>

#include <ranges>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/mining/chests/treasure_box.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/experience/player_experience_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_gifts.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/weapons/weapon_kinds.h"
#include "game/ui_round/choice/choice_panel.h"
#include "game/ui_round/choice/weapon_choose_panel.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/story_text_panel.h"
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"
#include "game/world/level/noise_map_reader.h"
#include "game/world/rooms/caves.h"
#include "game/world/rooms/special_room_time_crack.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "game/world/tiles/tiles_manager.h"

namespace sight {

namespace {

// Finite rather than infinite, so callers can compare it and subtract from it like any other wait;
// in seconds it is more than eleven days.
constexpr float longAfterTheLastWave = 1e6f;
// Things are told apart by place, not by identity: two positions less than this apart count as
// one, so giving up a chest also gives up whatever lies within one unit of it.
constexpr float sameSpot = 1;
constexpr float spillDistance = 1.5f;
// World height 0 is the top of the tiles and depth is negative. SurfaceLoot keeps what lies at -1
// or above, Finds keeps ore and nuggets at -1 or below, so between them no height is left out.
constexpr float surfaceRow = -1;
// Both worths are distances forgiven in Finds: a chest 30 units away ranks like ore at 20, a
// blueprint's chest there like ore at 5.
constexpr float chestWorth = 10;
constexpr float blueprintWorth = 25;
constexpr float stepOff = 2;     ///< Beyond the reach of a doorway's trigger.
constexpr float roomReach = 40;  ///< Of a cave or a hidden room, from the robot in it.
constexpr float inSight = 10;    ///< Tiles from the robot: about what the screen shows below it.

// False while there is no GameManager, which is why the scene tests built on it need no check of
// their own.
bool Scene(GameScene scene) { return GameManager::instance && GameManager::instance->thisGameScene == scene; }

// Being under the exposed root is not enough: a tile counts only while it is showing, so the bot
// does not head for ore that the player cannot see yet. Adds nothing while the tiles are not
// there.
void AddOre(std::vector<Vec2>& found) {
    if (!TilesManager::instance || !TilesManager::instance->exposedTileSinglesRoot) return;
    for (const Node* child : TilesManager::instance->exposedTileSinglesRoot->Children()) {
        const Ref<TileSingle> tile = child->Get<TileSingle>();
        if (!Stands(tile) || !tile->showing) continue;
        if (tile->Is(TileSingle::TileTypeEnum::Gold) || tile->Is(TileSingle::TileTypeEnum::Diamond))
            found.push_back(Vec2(child->Position()));
    }
}

// Only resting nuggets count. Those in another state, such as the ones dropping out of the bag
// that BagSpills looks for, would send the robot after something it is just losing.
void AddNuggets(std::vector<Vec2>& found) {
    for (Ref<MineralSingle> nugget : FindAllInScene<MineralSingle>())
        if (nugget->thisMineralState == MineralSingle::MineralState::Idle) found.push_back(Vec2(nugget->Position()));
}

// Two unrelated chest types are reduced to bare positions here, so later code can recognise a
// blueprint's chest only by comparing places.
void AddChests(std::vector<Vec2>& found) {
    for (Ref<TreasureMineral> chest : FindAllInScene<TreasureMineral>())
        if (!chest->got) found.push_back(Vec2(chest->Position()));
    for (Ref<TreasureBox> box : FindAllInScene<TreasureBox>())
        if (!box->got) found.push_back(Vec2(box->Position()));
}

/// The robot arrives in a room on its doorway, which lets it out only once it has stepped off: till then the way out
/// leads beside the doorway, toward the room's middle.
Vec2 Doorway(Vec2 door, Vec2 middle, bool open) {
    if (open) return door;
    const Vec2 inward = middle - door;
    // A step of fixed length toward the middle: a door at (10, -200) in a room centred on (16,
    // -200) gives (12, -200). When door and middle nearly coincide the direction means nothing,
    // and a length of 0 would divide by zero, so the step goes to the right instead.
    return door + (Length(inward) < sameSpot ? Vec2(stepOff, 0) : inward / Length(inward) * stepOff);
}

/// From a cave or a hidden room, far below the tiles, only what lies in it can be reached.
bool BeyondTheRoom(Vec2 point, Vec2 robot) { return InRoom() && Distance(point, robot) > roomReach; }

/// The button that the tutorial frames for the next press; null if none.
const Node* PointedButton() {
    const auto& pointer = TutorialTargetButtonPanel::instance;
    // The active box is the sign that something is framed now; a button image that is merely set
    // does not count.
    if (!pointer || !pointer->targetButtonBox || !pointer->targetButtonBox->node->Active()) return nullptr;
    return pointer->currentButtonImage ? pointer->currentButtonImage->node : nullptr;
}

/// About what the screen shows around the robot.
bool InSight(Vec2 point, Vec2 robot) {
    // The larger of the two offsets is measured, so the area is a square like a screen, not a
    // circle: a point 9 across and 9 down is in sight although it is more than 12 away.
    return std::max(std::abs(point.x - robot.x), std::abs(point.y - robot.y)) < inSight;
}

/// A chest and its room are drawn behind the rock: the screen shows one only once no tile, dark or revealed, stands
/// over it.
bool Shown(Vec2 point, Vec2 robot) { return InSight(point, robot) && !Covered(point); }

/// Where the blueprint chests that the robot has come within sight of in this run lie.
std::vector<Vec2> blueprintsSeen;

// Leaves out ore, which has to be dug; SurfaceLoot wants only what can be picked up or opened.
void AddLoose(std::vector<Vec2>& found) {
    AddNuggets(found);
    AddChests(found);
}

}  // namespace

namespace {

constexpr int chunkSide = TilesGridChunk::side;

/// The chunk whose square holds that point, reckoned as the world reckons it; none in the sky or beyond the world.
Ref<TilesGridChunk> ChunkAt(Vec2 point) {
    const auto& grid = TilesGridChunkManager::instance;
    if (!grid || point.y >= 0) return {};
    // Chunk rows count downward from the surface while y grows upward, hence the turned sign:
    // heights from -chunkSide to just below 0 floor to -1 and give row 0, the next band gives row
    // 1. Flooring matters to the left of x = 0 too, where -0.5 must fall in column -1 and not in
    // column 0.
    return grid->GetChunkByXY(FloorToInt(point.x / chunkSide), -(FloorToInt(point.y / chunkSide) + 1));
}

}  // namespace

// Turns a world point into a cell within its chunk, from 0 to chunkSide - 1 on both axes. In row 0
// a height of -0.5 floors to -1 and becomes chunkSide - 1, the top cell, while -chunkSide becomes
// 0, the bottom one.
Ref<TileSingle> TileAt(Vec2 point) {
    const Ref<TilesGridChunk> chunk = ChunkAt(point);
    if (!chunk) return {};
    // A chunk counts its tiles from its lower left corner, upward.
    return chunk->GetTileSingleByXY(FloorToInt(point.x) - chunk->X * chunkSide,
                                    FloorToInt(point.y) + (chunk->Y + 1) * chunkSide);
}

bool Covered(Vec2 point) {
    const Ref<TilesGridChunk> chunk = ChunkAt(point);
    // A chunk not spawned yet has no tiles to ask, so it counts as rock; otherwise a chest behind
    // it would pass for visible. Where there is no chunk at all, as in the sky, nothing covers the
    // point.
    return chunk && (!chunk->spawned || Stands(TileAt(point)));
}

// Also serves Blueprint as a plain test of whether a place is on a list, there with the chests
// already seen.
bool GivenUp(Vec2 point, const std::vector<Vec2>& givenUp) {
    return std::ranges::any_of(givenUp, [&](Vec2 other) { return Distance(point, other) < sameSpot; });
}

bool InRun() {
    // The scene alone does not suffice: Robot and RobotSpeed follow the robot's instance
    // unchecked, so a run counts only once robot and truck exist.
    return (Scene(GameScene::Planet) || Scene(GameScene::Open)) && MinerRobot::instance && MinerTruck::instance;
}
bool InTutorial() { return Scene(GameScene::Open); }
bool Lesson() { return GameManager::instance->thisGameState == GameState::TeachingNoMonster; }
bool AtStation() { return Scene(GameScene::Space); }
bool InMenu() { return Scene(GameScene::Menu); }
bool Held() {
    if (!GameManager::instance) return false;
    if (GameManager::instance->gamePausing) return true;
    // A choice left on the screen when another one closed lets the game go on behind it, but waits for the player.
    if (!MainCanvas::instance) return false;
    // A panel on its way out no longer counts, so the bot does not try to answer a choice that has
    // already been made.
    return std::ranges::any_of(MainCanvas::instance->node->GetAllInChildren<ChoicePanel>(),
                               [](Ref<ChoicePanel> panel) { return !panel->Closing(); });
}
bool RobotOut() {
    // In the digging lesson the state stays the same whether the robot is out or aboard, so there
    // its node being active decides.
    const GameState state = GameManager::instance->thisGameState;
    return state == GameState::Mining ||
           (state == GameState::TeachingNoMonster && MinerRobot::instance->node->Active());
}
bool InRoom() { return GameManager::instance->minerInCave || GameManager::instance->minerInSpecialRoom; }
bool RunOver() { return GameManager::instance->RunIsOver(); }
Vec2 Robot() { return Vec2(MinerRobot::instance->Position()); }
Vec2 Truck() { return Vec2(MinerTruck::Where()); }
// Never below 1, so a travel time got by dividing a distance by it stays finite even if the
// robot's speed is 0.
float RobotSpeed() { return std::max(MinerRobot::instance->moveSpeed, 1.f); }

float WaveSecondsLeft() {
    const MonsterManager& monsters = *MonsterManager::instance;
    // Tested before the monsters' state, so the answer is the long wait even while the insects of
    // the last wave are still fighting; WaveOn tells whether any are about. Before that, an
    // interval of 60 with the timer at 45 gives 15.
    if (monsters.allWavesSpawned || Lesson()) return longAfterTheLastWave;
    if (monsters.thisMonsterState != MonsterManager::MonstersState::NoMonsters) return 0;
    return monsters.waveInterval - monsters.monsterSpawnTimer;
}

bool AllWavesCome() { return MonsterManager::instance->allWavesSpawned; }
bool WaveOn() { return MonsterManager::instance->thisMonsterState != MonsterManager::MonstersState::NoMonsters; }
int WavesReached() { return MonsterManager::instance->waveIndex; }
// Without a truck the answer is full life, so nothing takes its absence for damage.
float TruckLife() { return TruckLife::instance ? TruckLife::instance->lifePercent() : 1; }
int Gold() { return MoneyManager::instance->goldCount; }
// The sum spares the buyer knowing which currency a row costs: BuyOnPage compares it before and
// after a press and stops when it has not changed.
int Money() { return MoneyManager::instance->goldCount + MoneyManager::instance->diamondCount; }
// Judged by what can be seen, not by the bag's capacity: a nugget in the dropping state close to
// the robot. The distance keeps a drop elsewhere from counting.
bool BagSpills() {
    const Vec2 robot = Robot();
    return std::ranges::any_of(FindAllInScene<MineralSingle>(), [&](Ref<MineralSingle> nugget) {
        return nugget->thisMineralState == MineralSingle::MineralState::DropOut &&
               Distance(Vec2(nugget->Position()), robot) < spillDistance;
    });
}

// Digging with something in front is not yet progress. A hit may be no tile at all, a bomb is
// never counted as breakable, and stone counts only if the current tool can dig it.
bool Breaking() {
    const MinerRobot& robot = *MinerRobot::instance;
    if (!robot.digging || !robot.hit2D) return false;
    const Ref<TileSingle> tile = robot.hit2D.Get<TileSingle>();
    if (!tile || tile->Is(TileSingle::TileTypeEnum::Bomb)) return false;
    return !tile->Is(TileSingle::TileTypeEnum::Stone) || MiningToolDataManager::instance->canDigStone;
}

std::vector<std::string> WeaponsMounted() {
    std::vector<std::string> mounted;
    // The result follows the order of weaponKeys, not the order in which the weapons were mounted.
    for (std::string_view key : weaponKeys)
        if (BluePrintAndUnlockManager::instance->GetEquippedValueByString(std::string(key))) mounted.emplace_back(key);
    return mounted;
}

int InBag() { return int(MinerRobotBag::instance->mineralSingleInBagList.size()); }

bool Destroyed() { return GameManager::instance->thisGameState == GameState::GameOver; }
// The run's own count, apart from the banked diamondCount that Money adds in.
int Diamonds() { return MoneyManager::instance->diamondTemporaryCount; }

std::vector<Ref<Component>> TakenChests() {
    std::vector<Ref<Component>> taken;
    // Inactive ones are included because a taken chest may be switched off while still in the
    // scene. Treasure boxes are not reported.
    for (Ref<TreasureMineral> chest : FindAllInScene<TreasureMineral>(Inactive::Include))
        if (chest->got) taken.emplace_back(chest);
    return taken;
}

bool StoryShown() {
    // True only while a press would have an effect: not before the text may fade, nor once it is
    // fading.
    return std::ranges::any_of(FindAllInScene<StoryTextPanel>(),
                               [](Ref<StoryTextPanel> story) { return story->canFadeOut && !story->fadeOut; });
}

bool CardsOffered() {
    const auto& panel = WeaponChoosePanel::instance;
    return panel && panel->node->Active() && !panel->Closing();
}

bool Talking() { return DialogueCanvas::instance && DialogueCanvas::instance->dialoguing; }
int Tips() { return EffectCanvas::instance ? int(EffectCanvas::instance->tipsContainerList.size()) : 0; }

bool PointsAtUpgrades() {
    const Node* pointed = PointedButton();
    // Compares nodes by identity, since the frame can also be around some other button.
    return pointed && TutorialTargetButtonPanel::instance->upgradeButtonImage &&
           pointed == TutorialTargetButtonPanel::instance->upgradeButtonImage->node;
}

// Reads the managers unchecked, so it is for use within a run. It begins, for example, "wave 3, 4
// monsters in it and 6 waiting, all come false, robot out, truck at 12.5 with life 0.80".
std::string Situation() {
    const MonsterManager& monsters = *MonsterManager::instance;
    std::string situation = fmt::format(
        "wave {}, {} monsters in it and {} waiting, all come {}, robot {}, truck at {:.1f} with life {:.2f}",
        monsters.waveIndex, monsters.monstersList.size(), monsters.toActiveMonstersList.size(),
        monsters.allWavesSpawned, RobotOut() ? "out" : "aboard", Truck().x, TruckLife());
    const GameManager& game = *GameManager::instance;
    situation += fmt::format(", {} and {}{}{}", EnumName(game.thisGameState), EnumName(monsters.thisMonsterState),
                             game.minerInCave ? ", robot in the cave" : "",
                             game.minerInSpecialRoom ? ", robot in a hidden room" : "");
    situation += fmt::format(", weapons {}", fmt::join(WeaponsMounted(), " "));
    // Where the insects are that keep the wave from ending.
    for (Ref<Monster> monster : monsters.monstersList | std::views::take(5)) {
        // The limit of five is applied before this test, so an empty entry uses up a place and
        // fewer than five may be listed.
        if (!monster) continue;
        situation += fmt::format("; {} at {:.1f},{:.1f} {} with life {:.2f}{}", monster->node->name,
                                 monster->Position().x, monster->Position().y, EnumName(monster->thisMonsterEnum),
                                 monster->lifePercent(), monster->node->Active() ? "" : ", hidden");
    }
    return situation;
}

// Measures along the ground only, because the truck cannot leave it: with the truck at 10, loot at
// 13 is chosen before loot at 4, whatever their heights.
std::optional<Vec2> SurfaceLoot(const std::vector<Vec2>& givenUp) {
    std::vector<Vec2> found;
    AddLoose(found);
    for (Ref<SupplyBox> box : FindAllInScene<SupplyBox>())
        if (!box->opened) found.push_back(Vec2(box->Position()));
    // On the time crack the insects drop the points of the run's experience.
    for (Ref<PlayerExperiencePoint> point : FindAllInScene<PlayerExperiencePoint>())
        if (point->hittedGround) found.push_back(Vec2(point->Position()));
    std::erase_if(found, [&](Vec2 point) { return point.y < surfaceRow || GivenUp(point, givenUp); });
    // The smallest element of an empty range cannot be dereferenced, so this has to come first;
    // WayOutOfRoom does the same with its doors.
    if (found.empty()) return {};
    const float truck = Truck().x;
    return *std::ranges::min_element(found, {}, [&](Vec2 point) { return std::abs(point.x - truck); });
}

// While the doorway is shut the answer is a spot beside it, and it becomes the doorway itself once
// that opens, so the caller has to ask again as the robot moves.
std::optional<Vec2> WayOutOfRoom() {
    std::vector<Vec2> doors;
    if (GameManager::instance->minerInCave)
        for (Ref<CaveExit> exit : FindAllInScene<CaveExit>())
            if (const Ref<Cave> cave = exit->GetInParents<Cave>())
                doors.push_back(Doorway(Vec2(exit->Position()), Vec2(cave->Position()), exit->canExit));
    if (GameManager::instance->minerInSpecialRoom)
        for (Ref<TimeCrackPortal> portal : FindAllInScene<TimeCrackPortal>())
            if (!portal->directionIn)
                doors.push_back(Doorway(Vec2(portal->Position()),
                                        Vec2(portal->specialRoomTimeCrack->destination->Position()), portal->working));
    if (doors.empty()) return {};
    const Vec2 robot = Robot();
    // The search covers the whole scene, so the doors of other rooms may be among these; the
    // nearest is taken for the robot's own.
    return *std::ranges::min_element(doors, {}, [&](Vec2 door) { return Distance(door, robot); });
}

// Asking has a side effect: a chest in sight is noted, and from then on it is returned wherever
// the robot goes. A chest passed while nobody asks is not remembered.
std::optional<Vec2> Blueprint() {
    const Vec2 robot = Robot();
    std::optional<Vec2> shallowest;
    for (Ref<TreasureMineral> chest : FindAllInScene<TreasureMineral>()) {
        // Taken chests drop out here, so the list of seen places never needs an entry removed.
        if (chest->got || chest->thisTreasureType != TreasureMineral::TreasureType::BluePrint) continue;
        const Vec2 at(chest->Position());
        if (!GivenUp(at, blueprintsSeen)) {
            if (!Shown(at, robot)) continue;
            blueprintsSeen.push_back(at);
        }
        // Depth is negative, so the shallowest has the greatest y: -12 wins over -30.
        if (!shallowest || at.y > shallowest->y) shallowest = at;
    }
    return shallowest;
}

// Places are remembered as bare coordinates; left over from an earlier world, they would make a
// chest lying at the same spot count as seen.
void ForgetBlueprints() { blueprintsSeen.clear(); }

bool MazeInSight() {
    if (!TilesManager::instance || !TilesManager::instance->exposedTileSinglesRoot) return false;
    const Vec2 robot = Robot();
    return std::ranges::any_of(TilesManager::instance->exposedTileSinglesRoot->Children(), [&](const Node* child) {
        const Ref<TileSingle> tile = child->Get<TileSingle>();
        return Stands(tile) && tile->showing && tile->isMazeStone && InSight(Vec2(child->Position()), robot);
    });
}

std::optional<Vec2> CaveDoor(const std::vector<Vec2>& givenUp) {
    const auto& caves = CaveManager::instance;
    if (!caves || !caves->currentCave) return {};
    const Node& cave = *caves->currentCave->node;
    // A chest given up in there, out of reach, is no reason to go back.
    const auto shut = [&](const auto& chests) {
        // Generic because it serves both chest types, which share the got flag and a position.
        return std::ranges::any_of(
            chests, [&](auto chest) { return !chest->got && !GivenUp(Vec2(chest->Position()), givenUp); });
    };
    // Inactive chests are included, so those of a cave that is switched off while the robot is
    // outside still count.
    if (!shut(cave.GetAllInChildren<TreasureBox>(Inactive::Include)) &&
        !shut(cave.GetAllInChildren<TreasureMineral>(Inactive::Include)))
        return {};
    for (Ref<CaveEntrance> door : FindAllInScene<CaveEntrance>())
        if (door->canEnter) return Vec2(door->Position());
    return {};
}

// Does not ask whether a chest is visible, so it can be true while Finds, which shows only what
// the screen does, has no chest to offer.
bool ChestsLeft(const std::vector<Vec2>& givenUp) {
    std::vector<Vec2> chests;
    AddChests(chests);
    const Vec2 robot = Robot();
    return std::ranges::any_of(chests,
                               [&](Vec2 chest) { return !GivenUp(chest, givenUp) && !BeyondTheRoom(chest, robot); });
}

// Sight, reach and distance are all reckoned from the given point, except in Blueprint, which
// looks from the robot itself. Chests stay in a vector of their own until the end, so they can be
// filtered differently and recognised when weighed.
std::vector<Vec2> Finds(Vec2 from, const std::vector<Vec2>& givenUp) {
    std::vector<Vec2> chests, found;
    AddChests(chests);
    AddOre(found);
    AddNuggets(found);
    // A chest is dug for once the screen shows it, or once the robot is in its room, and then a longer way than ore;
    // a blueprint's, which opens new planets, a long way, and still once it is off the screen again.
    const auto blueprint = Blueprint();
    // Inside a room the test of sight is skipped: whatever lies in reach there may be fetched, and
    // BeyondTheRoom removes the rest below.
    if (!InRoom())
        std::erase_if(chests, [&](Vec2 chest) {
            return !(blueprint && Distance(*blueprint, chest) < sameSpot) && !Shown(chest, from);
        });
    const auto worth = [&](Vec2 point) {
        // Has to come before the chest test, because the blueprint's chest is in that list as well
        // and would get the smaller worth.
        if (blueprint && Distance(*blueprint, point) < sameSpot) return blueprintWorth;
        // Exact comparison works here because the points being weighed are unchanged copies from
        // the same list.
        return std::ranges::find(chests, point) != chests.end() ? chestWorth : 0.f;
    };
    // Lower is better and may be negative. A chest at 12 comes to 2, a remembered blueprint at 28
    // to 3 and ore at 6 to 6, so they are fetched in that order.
    const auto effort = [&](Vec2 point) { return Distance(point, from) - worth(point); };
    // The robot cannot dig the row that the truck drives on.
    std::erase_if(found, [](Vec2 point) { return point.y > surfaceRow; });
    // Joined only after the surface filter, so a chest in the top row is kept while ore and
    // nuggets there are dropped.
    found.insert(found.end(), chests.begin(), chests.end());
    std::erase_if(found, [&](Vec2 point) { return GivenUp(point, givenUp) || BeyondTheRoom(point, from); });
    std::ranges::sort(found, {}, effort);
    return found;
}

}  // namespace sight
