/*
 * Places lootable treasures on the surface, turns loot into minerals or flying chests, and keeps
 * screen reminders for world objects. The spawn manager scatters LittleTreasure objects, and the
 * robot's touch sends each to the reward for its type. Except for the corpse, those rewards go
 * through Drop, which builds an ItemDrop with a TreasureMineral inside and then sets the chest's
 * type. The ItemDrop flies by itself and passes the chest on when the robot touches it after
 * landing. StuffObjectBase stands apart and steers an icon made by EffectCanvas.
 */
#include "game/progression/world_objects/little_treasures.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/additional_money_spawn_manager.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/effects/overlays.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/level/noise_map_reader.h"

COMPONENT(LittleTreasure, Component, FIELDS(thisLittleTreasureType, got), OPERATIONS(PlayerGot));
COMPONENT(LittleTreasureSpawnManager, Component, FIELDS(littleTreasureList), OPERATIONS(SpawnLittleTreasures));
COMPONENT(ItemDrop, Component,
          FIELDS(startVelocity, startPosY, reachedGround, got, velocityDir, beginVelocity, gravity,
                 currentTreasureMineral));
COMPONENT(StuffObjectBase, Component, FIELDS(stuffRemindIconContainer, thisStuffType), OPERATIONS(SetType));

namespace {

using TreasureType = TreasureMineral::TreasureType;

// Limits the search, because a narrow or crowded strip may have no room for the wanted number.
constexpr int mostPlacingTries = 100;
constexpr float nearestToTheMiddle = 11;
constexpr float leastApart = 3;
constexpr float flightPace = 5;

}  // namespace

void LittleTreasure::OnTriggerEnter(Collider& other) {
    if (!got && other.Get<MinerRobot>()) PlayerGot();
}

void LittleTreasure::PlayerGot() {
    switch (thisLittleTreasureType) {
        case LittleTreasureType::Corpse: GotCorpse(); break;
        case LittleTreasureType::SpaceShipWreckage: GotSpaceShipWreckage(); break;
        case LittleTreasureType::Temple: GotTemple(); break;
        case LittleTreasureType::Obelisk: GotObelisk(); break;
        // Gives nothing, but the treasure is still greyed and counts as looted.
        case LittleTreasureType::Others: break;
    }
    // Greys only the first direct child that has a sprite; later children and deeper nodes keep
    // their colour.
    for (Node* child : node->Children()) {
        if (const auto picture = child->Get<SpriteRenderer>()) {
            picture->color = {0.5f, 0.5f, 0.5f, 1};
            break;
        }
    }
    got = true;
    AudioManager::instance->PlayClip("Audio/LittleTreasure/looted");
}

void LittleTreasure::GotCorpse() {
    const Vec3 above = Position() + Axis::up * 1.5f;
    // The upper bounds are left out, so a corpse gives 3 to 9 minerals and 0 to 2 crystals.
    AdditionalMoneySpawnManager::instance->SpawnMinerals(above, Random::Int(3, 10));
    AdditionalMoneySpawnManager::instance->SpawnCrystal(above, Random::Int(0, 3));
}

void LittleTreasure::GotSpaceShipWreckage() { Drop(int(TreasureType::Relic)); }

// Four times in five a scroll, otherwise a relic.
void LittleTreasure::GotTemple() { Drop(int(Random::Value() < 0.8f ? TreasureType::Scroll : TreasureType::Relic)); }

void LittleTreasure::GotObelisk() {
    const float roll = Random::Value();
    // Half the rolls give a relic and a quarter each a trinket or a scroll: 0.6 gives a trinket,
    // 0.8 a scroll.
    Drop(int(roll < 0.5f ? TreasureType::Relic : roll < 0.75f ? TreasureType::Trinket : TreasureType::Scroll));
}

// The type travels as an int because the header only forward-declares TreasureMineral, so its
// nested enum cannot be named there.
void LittleTreasure::Drop(int treasureType) {
    DropItem()->Get<ItemDrop>()->currentTreasureMineral->SetType(TreasureType(treasureType));
}

Ref<Node> LittleTreasure::DropItem() {
    const Ref<ItemDrop> drop = Spawn<ItemDrop>("Prefab/ItemDrop", Position() + Axis::up * 0.5f);
    // Called here, not left to the drop's OnStart, because Drop uses the chest as soon as this
    // returns.
    drop->InitTreasureMineral();
    return drop->node;
}

void LittleTreasureSpawnManager::OnStart() { After(0.5f, &LittleTreasureSpawnManager::SpawnLittleTreasures); }

void LittleTreasureSpawnManager::SpawnLittleTreasures() {
    const float width = float(NoiseMapReader::instance->worldWidth);
    const int wanted = NoiseMapReader::instance->currentLevelMapData->littleTreasureCount;
    littleTreasureList.clear();
    for (int tries = 0; tries < mostPlacingTries; ++tries) {
        // In a world 100 wide, x falls between -45 and 45. The test below refuses anything nearer
        // than 11 to the middle, so a world narrower than about 24.4 gets no treasures.
        const float x = width * Random::Real(-0.45f, 0.45f);
        const bool crowded = std::ranges::any_of(littleTreasureList, [x](Ref<LittleTreasure> placed) {
            return std::abs(x - placed->Position().x) < leastApart;
        });
        // A refused place still uses up a try.
        if (std::abs(x) >= nearestToTheMiddle && !crowded) {
            littleTreasureList.push_back(Spawn<LittleTreasure>(RandomLittleTreasure(), Vec3(x, 0, 0), node));
        }
        if (std::ssize(littleTreasureList) >= wanted) break;
    }
}

Ref<Template> LittleTreasureSpawnManager::RandomLittleTreasure() {
    const std::vector<Ref<Template>> kinds = LoadAll<Template>("LittleTreasure");
    return kinds.at(Random::Int(0, std::ssize(kinds)));
}

void ItemDrop::OnStart() {
    Vec2 direction = Normalized(velocityDir);
    // velocityDir is written for a flight to the right. With the robot level with the drop or to
    // its right, x is mirrored so that the chest leaps away from it.
    if (Position().x <= MinerRobot::instance->Position().x) direction.x = -direction.x;
    startVelocity = Vec3(direction * beginVelocity, 0);
    startPosY = Position().y;
}

// startVelocity holds the current velocity during the flight, not just the first one. flightPace
// scales the movement but not the pull of gravity: with the default values the chest rises about 5
// units and lands about 20 units away after some 2.8 seconds.
void ItemDrop::OnStep() {
    if (reachedGround) return;
    node->Move(startVelocity * (Time::step * flightPace));
    startVelocity += -Axis::up * (Time::step * gravity);
    // The landing height is the launch height, whatever the ground looks like there. The drop must
    // start upwards, or it counts as landed after its first step.
    reachedGround = Position().y < startPosY;
}

void ItemDrop::OnTriggerEnter(Collider& other) {
    if (!reachedGround || got || !other.Get<MinerRobot>()) return;
    // The node lives on for 3 seconds after the chest is taken, so this flag keeps a second touch
    // from reaching the destroyed chest.
    got = true;
    currentTreasureMineral->Got();
    currentTreasureMineral->node->Destroy();
    AudioManager::instance->PlayClip("Audio/OpenBox/openBoxC");
    node->DestroyAfter(3);
}

void ItemDrop::InitTreasureMineral() {
    const Ref<Node> treasure = NewNode("treasure", node);
    treasure->SetLocalPosition({});
    currentTreasureMineral = treasure->Add<TreasureMineral>();
}

void StuffObjectBase::OnStart() {
    if (!stuffRemindIconContainer) SpawnStuffRemindIconContainer();
    // Without an EffectCanvas there is no icon, and the object works on without a reminder.
    if (!stuffRemindIconContainer) return;
    // The type is read only here, so a SetType after the start does not change the picture.
    thisStuffType == StuffType::BluePrint ? stuffRemindIconContainer->ShowBluePrintSprite()
                                          : stuffRemindIconContainer->ShowLootSprite();
}

void StuffObjectBase::OnFrame() {
    if (!stuffRemindIconContainer) return;
    // From a cave or a time crack, nothing up here is on the way.
    const GameManager& game = *GameManager::instance;
    const bool away = game.minerInCave || game.minerInSpecialRoom;
    stuffRemindIconContainer->SetActive(!away);
    if (!away) UpdateStuffRemindIconContainerPos();
}

void StuffObjectBase::OnDisable() {
    // The icon comes from EffectCanvas, so this object takes it down itself; otherwise it could go
    // on pointing at something that is no longer there.
    if (stuffRemindIconContainer) stuffRemindIconContainer->node->Destroy();
}

void StuffObjectBase::SpawnStuffRemindIconContainer() {
    if (EffectCanvas::instance) stuffRemindIconContainer = EffectCanvas::instance->NewStuffRemindIconContainer();
}

void StuffObjectBase::UpdateStuffRemindIconContainerPos() { stuffRemindIconContainer->UpdatePos(Position()); }
