// What the generator puts into the maze and the rooms it carved.

#include "engine/scene/scene.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/progression/world_objects/little_treasures.h"
#include "game/ui_round/effects/overlays.h"
#include "game/world/level/noise_map_reader.h"
#include "game/world/rooms/caves.h"

namespace {

using TreasureType = TreasureMineral::TreasureType;

// World height, in units, at which the cave interior's exit is put; y runs negative going down.
constexpr float caveDepth = -500;
constexpr const char* chestPath = "Prefab/treasureMinerals/TreasureMineral_relic";

/// Takes a room at random out of those still free.
Vec2 DrawRoom(std::vector<Vec2>& rooms) {
    // The list must not be empty; the callers here test that before each draw. Erasing the pick
    // keeps two things from landing in one room.
    const auto pick = rooms.begin() + Random::Int(0, std::ssize(rooms));
    const Vec2 room = *pick;
    rooms.erase(pick);
    return room;
}

/// Takes the shallowest room; among rooms as shallow, one drawn at random is preferred, else the first.
Vec2 DrawShallowestRoom(std::vector<Vec2>& rooms) {
    // Depth grows with y, so the smallest y is the shallowest. The strict comparison below leaves
    // the random start in place on a tie: with depths 9, 4, 4, starting at the third keeps the
    // third, while starting at the first ends at the second.
    auto chosen = rooms.begin() + Random::Int(0, std::ssize(rooms));
    for (auto room = rooms.begin(); room != rooms.end(); ++room) {
        if (room->y < chosen->y) chosen = room;
    }
    // Copied before the erase, which invalidates the iterator.
    const Vec2 room = *chosen;
    rooms.erase(chosen);
    return room;
}

bool StoryFlagSet(std::string_view key) {
    // With no save manager the flag counts as unset, so the story rooms can still appear.
    const auto save = DataPersistenceManager::instance;
    return save && save->gameData.playerPrefsList.Get(key) != 0;
}

}  // namespace

Ref<Node> NoiseMapReader::Furnish(std::string_view path, Vec2 room) {
    // The list entry is what lets the next SpawnRoomsStuff remove the node again and the blueprint
    // reminder point at it.
    const Ref<Node> stuff = Spawn(path, RoomPosition(room), node);
    roomStuffList.push_back(stuff);
    return stuff;
}

void NoiseMapReader::SpawnRoomsStuff() {
    // Removes what an earlier run furnished. An entry may be gone by now, hence the test.
    for (Ref<Node> stuff : roomStuffList) {
        if (stuff) stuff->DestroyNow();
    }
    roomStuffList.clear();

    if (mazeMapSprite) {
        const Vec3 heart = RoomPosition(mazeCenterPos);
        Spawn("Prefab/caveEntrance", heart, node);
        // The interior shares the entrance's x but lies at caveDepth, far below it.
        if (CaveManager::instance) CaveManager::instance->SetCavePos({heart.x, caveDepth, 0});
    }

    // Stops at the count or when the rooms run out, whichever comes first: a count of 3 with 2
    // rooms left gives 2 chests. Without a type the chest keeps what its template sets.
    const auto chests = [this](std::vector<Vec2>& rooms, int count, Vec2 (*draw)(std::vector<Vec2>&),
                               std::optional<TreasureType> type) {
        for (int i = 0; i < count && !rooms.empty(); ++i) {
            const Ref<Node> chest = Furnish(chestPath, draw(rooms));
            if (type) chest->Get<TreasureMineral>()->SetType(*type);
        }
    };
    const auto stuff = [this](std::vector<Vec2>& rooms, int count, std::string_view path) {
        for (int i = 0; i < count && !rooms.empty(); ++i) Furnish(path, DrawRoom(rooms));
    };

    // The order is the priority, as each call takes rooms from the same list. With 3 big rooms, 1
    // device and 2 blueprints, nothing is left for altars or gambling machines. Devices must draw
    // first to get the shallowest rooms.
    chests(bigRoomPointsList, deviceCount, DrawShallowestRoom, TreasureType::Device);
    chests(bigRoomPointsList, bluePrintCount, DrawRoom, TreasureType::BluePrint);
    stuff(bigRoomPointsList, altarCount, "Prefab/treasureMinerals/alter");
    stuff(bigRoomPointsList, gamblingMachineCount, "Prefab/treasureMinerals/gamblingMachine");

    chests(smallRoomPointsList, relicCount, DrawRoom, std::nullopt);
    stuff(smallRoomPointsList, treasureBoxCount, "Prefab/treasureMinerals/treasureBox");
    stuff(smallRoomPointsList, droneCount, "Prefab/treasureMinerals/droneBox");
    chests(smallRoomPointsList, truckAbilityBoxCount, DrawRoom, TreasureType::TruckAbility);

    // Whoever has met a room's character never finds that kind of room again.
    if (!StoryFlagSet("talkedWithBoyStudent"))
        stuff(smallRoomPointsList, timeCrackCount, "Prefab/specialRoom/TimeCrack");
    for (int i = 0; i < specialRoomVelunCount && !smallRoomPointsList.empty(); ++i) {
        const bool blessed = StoryFlagSet("gotVelunBless");
        Log("gotVelunBless {}", blessed ? "True" : "False");
        if (blessed) break;
        Furnish("Prefab/specialRoom/SpecialRoomVelun", DrawRoom(smallRoomPointsList));
    }
}

// Needs SpawnRoomsStuff to have run, and does nothing if that placed nothing. The draw covers the
// contents of small rooms as well as big ones.
void NoiseMapReader::SpawnBigRoomRemindIconObject() {
    if (roomStuffList.empty()) return;
    const Ref<StuffObjectBase> reminder = Spawn<StuffObjectBase>("Prefab/bigRoomRemind");
    reminder->SpawnStuffRemindIconContainer();
    if (reminder->stuffRemindIconContainer) reminder->stuffRemindIconContainer->ShowBluePrintSprite();
    reminder->SetType(StuffObjectBase::StuffType::BluePrint);
    reminder->SetPosition(roomStuffList[Random::Int(0, std::ssize(roomStuffList))]->Position());
}
