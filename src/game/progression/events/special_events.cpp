/*
 * Plays out the special waves, each as a root spawned at the truck that runs a timed routine. The
 * meteor root fires volleys and then reports back through SpecialEventsManager to MonsterManager.
 * The ox root instead enlists its animals as monsters of the wave, and asks MonsterManager to end
 * the wave once the last herd has come. Meteors, stones and oxen are cloned from inactive
 * templates and then look after themselves.
 */
#include "game/progression/events/special_events.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/gold_flying.h"
#include "game/truck/body/shields.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(SpecialEventsManager, Component, OPERATIONS(SpawnSpecialEvent, SpecialEventOver));
COMPONENT(SpecialEvent, Component, OPERATIONS(SpecialEventOver));
COMPONENT(MeteorShowerRoot, SpecialEvent, FIELDS(meteorShowerPrefab, dir, beginPos), OPERATIONS(SpawnMeteorShowers));
COMPONENT(MeteorShower, Component, FIELDS(dropDir, dropSpeed, hitTruck, meteorDiamondStonePrefab));
COMPONENT(MeteorDiamondStone, Component, FIELDS(pos, got));
COMPONENT(MigrationOxRoot, SpecialEvent, FIELDS(migrationOxPrefab, beginPos, herdsToCome), OPERATIONS(SpawnOxs));
COMPONENT(MigrationOx, Monster, FIELDS(monsterDisapear));
COMPONENT(SpecialEventTextEffect, Component);

namespace {

constexpr int volleys = 25, meteorsInVolley = 3;
constexpr float volleyInterval = 0.45f;
constexpr float sourceDistance = 20, sourceWidth = 30;
constexpr float meteorSpeedUp = 0.2f;
constexpr float meteorDamage = 0.25f;
constexpr float stoneChance = 0.2f;

constexpr int herds = 10, oxenInHerd = 3;
constexpr float herdInterval = 1.05f;
constexpr float oxLeavesBeyond = 15;
constexpr float herdChance = 0.5f;  // Of a special wave where nothing is dug.

}  // namespace

void SpecialEventsManager::SpawnSpecialEvent() {
    // The chance is drawn only on levels without mining; elsewhere the event is a meteor shower.
    const bool herd = GameManager::instance->currentLevelMapData()->noMining && Random::Chance(herdChance);
    Spawn(herd ? "SpecialEvents/migrationOxRoot" : "SpecialEvents/meteorShowerRoot", Monster::TruckPosition());
}

void SpecialEventsManager::SpecialEventOver() { MonsterManager::instance->SpecialEventOver(); }

void SpecialEvent::SpecialEventOver() { SpecialEventsManager::instance->SpecialEventOver(); }

// The meteor shower

Routine MeteorShowerRoot::Shower() {
    if (const auto dialogues = DialogueCanvas::instance) dialogues->MeteorShowerBeginDialogue();
    AudioManager::instance->PlayClip("Audio/Warning/meteors");
    const auto warning =
        Spawn<SpecialEventTextEffect>("SpecialEvents/specialEventTextEffect", Position() + Axis::up * 5.f);
    warning->SetString(LocalisationSystem::GetLocalisedValue("meteorShower"));
    // Between 27 and 153 degrees, so the source is always above the truck and never near the
    // horizon. All volleys of a shower share this direction.
    const float angle = Random::Real(0.15f, 0.85f) * pi;
    dir = {std::cos(angle), std::sin(angle), 0};
    beginPos = Position() + dir * sourceDistance;
    meteorShowerPrefab->SetActive(false);
    // Gives the player three seconds of warning before the first volley.
    co_await Seconds(3);
    for (int i = 0; i < volleys; ++i) {
        SpawnMeteorShowers();
        co_await Seconds(volleyInterval);
    }
    // Lets the last volley land before the event is over. At the default speed of 12, the 20 units
    // back to the root's height take less than 1.7 seconds.
    co_await Seconds(2);
    MonsterManager::instance->MeteorShowerOver();
    SpecialEventOver();
}

void MeteorShowerRoot::SpawnMeteorShowers() {
    for (int i = 0; i < meteorsInVolley; ++i) {
        const auto meteor = Clone(meteorShowerPrefab, node);
        // The direction and position are set before the meteor is switched on, because its OnStart
        // turns it by dropDir. Only x varies within a volley, so the meteors fall on parallel
        // paths.
        meteor->dropDir = -dir;
        meteor->SetPosition(beginPos + Axis::right * Random::Spread(sourceWidth));
        meteor->SetActive(true);
    }
}

// Points the meteor's own up axis back along its path: falling straight down gives 90 - 90, no
// rotation.
void MeteorShower::OnStart() { node->SetRotation(RotationZ(AngleOf(-dropDir) - 90)); }

void MeteorShower::OnStep() {
    if (hitTruck) return;
    dropSpeed += Time::Delta() * meteorSpeedUp;
    node->Move(dropDir * (Time::Delta() * dropSpeed));
    // The ground is y = 0. The impact and the stone are placed exactly there, as the last step may
    // have carried the meteor below it.
    if (Position().y > 0) return;
    Spawn("Effects/meteorImpact", {Position().x, 0, 0});
    AudioManager::instance->PlayClip("Audio/Boss/meteorImpact", 0.5f);
    if (Random::Chance(stoneChance)) {
        // The stone hangs under the meteor's parent, since the meteor itself is destroyed a few
        // lines below.
        const auto stone = Clone(meteorDiamondStonePrefab, node->Parent());
        stone->SetPosition({Position().x, 0, 0});
        stone->SetActive(true);
    }
    node->Destroy();
}

void MeteorShower::OnTriggerEnter(Collider& other) {
    const auto shield = other.Get<TrunkShield>();
    if (hitTruck || !shield) return;
    shield->TruckShieldHitted(meteorDamage, Position());
    // Stops OnStep and any further contact from acting on a meteor that has already hit. It also
    // means that a meteor caught by the shield leaves no stone.
    hitTruck = true;
    Spawn("Effects/meteorImpact", Position());
    node->Destroy();
}

void MeteorDiamondStone::OnTriggerEnter(Collider& other) {
    // The flag keeps truck and robot, touching the stone together, from getting two diamonds.
    // Whoever touches it, the nugget flies to the truck.
    if (got || (!other.Get<TrunkShield>() && !other.Get<MinerRobot>())) return;
    const auto nugget = ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(pos + Axis::up * 0.5f);
    nugget->SetTypeToDiamond();
    nugget->MoveToTruck();
    got = true;
    Spawn("Effects/treasureBurst", Position());
    node->Destroy();
}

// The oxen

Routine MigrationOxRoot::Migrate() {
    beginPos = Position() + Vec3(-13.416408f, 6.708204f, 0);
    migrationOxPrefab->SetActive(false);
    // Counted down only after a herd is enlisted, so HerdsComing stays true until the last oxen
    // are part of the wave. Ten herds with nine pauses take about 9.5 seconds.
    for (herdsToCome = herds; herdsToCome > 0;) {
        SpawnOxs();
        if (--herdsToCome > 0) co_await Seconds(herdInterval);
    }
    // The last group may have been shot down as it came.
    MonsterManager::instance->EndWaveIfCleared();
}

// Looks through the scene instead of keeping a shared counter, so without an ox root the answer is
// simply false.
bool MigrationOxRoot::HerdsComing() {
    return std::ranges::any_of(FindAllInScene<MigrationOxRoot>(), [](auto root) { return root->herdsToCome > 0; });
}

void MigrationOxRoot::SpawnOxs() {
    MonsterManager& waves = *MonsterManager::instance;
    for (int i = 0; i < oxenInHerd; ++i) {
        const auto ox = Clone(migrationOxPrefab, node);
        ox->SetPosition(beginPos + Vec3(Random::Spread(1), Random::Spread(1), 0));
        ox->SetActive(true);
        waves.Enlist(ox);
    }
}

void MigrationOx::MonsterStateLogic() {
    // Once an ox has left, it neither moves nor reports its departure again.
    if (monsterDisapear) return;
    node->Move(Axis::right * (moveSpeed * Time::Delta()));
    // Measured from the truck's present position, so the line moves along with the truck.
    if (Position().x > TruckPosition().x + oxLeavesBeyond) {
        MonsterDisapear();
        monsterDisapear = true;
    }
}

void MigrationOx::Dead() {
    // Returns before the coin, so a repeated call on a dead ox does not pay again.
    if (dead) return;
    Monster::Dead();
    Spawn<GoldFlying>("Prefab/goldFlying", Position());
}

// The floating word

void SpecialEventTextEffect::OnCreate() { label = GetInChildren<WorldText>(); }

void SpecialEventTextEffect::OnStart() {
    TweenMove(node, Position() + Axis::up, 1);
    // Matches the length of the rise, so the word vanishes as it comes to a stop.
    node->DestroyAfter(1);
}

void SpecialEventTextEffect::SetString(std::string_view text) { label->text = text; }

void SpecialEventTextEffect::SetColor(Color color) { label->color = color; }
