/*
 * Runs a reward chest from its first appearance to its payout. OnStart dresses it for its type,
 * OnStep ends its fall and pulls the robot in, and OnTriggerStay accepts a touch and schedules
 * GotInTurn, which leads through Got to Grant. Three flags tie these steps together: `useGravity`
 * bars a touch while the chest falls, `got` lets it be taken once, and `holdMinerRobot` keeps the
 * pull going until Got clears it.
 */
#include "game/mining/chests/treasure_mineral.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/body/shields.h"
#include "game/ui_round/relics/relic_display_panel.h"

COMPONENT(TreasureMineral, Component,
          FIELDS(thisTreasureType, useGravity, dropFromSky, got, bluePrintDropFromBoss, rigibody, iconSpriteRenderer,
                 holeSpriteRenderer, groundStuffContainerRenderer, treasureBoxSpriteRenderer, lightSpriteRenderer,
                 gotGraySpriteRenderer, deviceSprite, relicSprite, relicLevelTwoSprite, relicLevelThreeSprite,
                 bluePrintSprite, trinkSprite, scrollSprite, truckAbilitySprite, relicTreasureLevel, smokeEffect,
                 holdMinerRobot),
          OPERATIONS(SetType, DropFromBoss, DropFromSky, Got, GotInTurn));

namespace {

constexpr float restingHeight = 0.5f;
// Share of the remaining gap closed per second: a step of 0.02 seconds moves the robot 0.2 of the
// way.
constexpr float pullRate = 10;
constexpr float reopenDelay = 0.1f;  ///< Of game time, which stands while the game is held.

void Hide(Ref<Component> part) {
    if (part) part->SetActive(false);
}

// Rolled once for each chest taken, whatever it holds. The key count is only tested against zero;
// `luckyKeyChance` alone decides the roll. Without a display panel the upgrade is still given and
// just the shake is left out.
void RollLuckyKey() {
    const RelicManager& relics = *RelicManager::instance;
    if (relics.luckyKeyCount <= 0 || !Random::Chance(relics.luckyKeyChance)) return;
    DataManager::instance->AddRandomFreeUpgrade();
    if (RelicDisplayPanel::instance) RelicDisplayPanel::instance->RelicContainerShake("luckyKeyCount");
}

}  // namespace

Ref<Sprite> HoleSpriteOfLevel() {
    constexpr const char* rocks[] = {"blue", "vol", "ice", "sand", "wood"};
    const int level = GameManager::instance->currentLevelIndex;
    // A level outside the table falls back to the first rock: level 2 gives "hole_ice", level 5
    // gives "hole_blue".
    return Load<Sprite>(fmt::format("Texture/hole/hole_{}", rocks[level > 0 && level < std::ssize(rocks) ? level : 0]));
}

void TreasureMineral::OnCreate() { rigibody = Get<Body>(); }

void TreasureMineral::OnStart() {
    SetTreasureMineralText();
    After(0.1f, &TreasureMineral::SetHoleSpriteRenderer);
}

void TreasureMineral::OnStep() {
    if (useGravity) {
        // The fall ends in the first step that finds the chest at or below the resting height. Its
        // speed is cleared and it is lifted by the overshoot, so a chest found at 0.3 moves up by
        // 0.2.
        useGravity = Position().y > restingHeight;
        rigibody->gravityScale = useGravity ? 1 : 0;
        if (!useGravity) {
            rigibody->velocity = {};
            node->Move(Axis::up * (restingHeight - Position().y));
        }
    }
    if (holdMinerRobot) {
        Node& robot = *MinerRobot::instance->node;
        // The move shrinks with the gap, so the robot comes in fast and slows down as it gets
        // near.
        robot.Move((Position() - robot.Position()) * (Time::Delta() * pullRate));
    }
}

void TreasureMineral::OnTriggerStay(Collider& other) {
    // Stay events keep arriving, so a chest that lands on the robot is refused while falling and
    // taken once it rests.
    if (useGravity || got) return;
    holdMinerRobot = static_cast<bool>(other.Get<MinerRobot>());
    // A touch by the shield takes the chest with `holdMinerRobot` false, so the robot is not
    // pulled.
    if (!holdMinerRobot && !other.Get<TrunkShield>()) return;
    got = true;
    After(0.5f, &TreasureMineral::GotInTurn);
    AudioManager::instance->PlayClip("Audio/OpenBox/openBoxA");
    RollLuckyKey();
}

void TreasureMineral::SetType(TreasureType targetTreasureType) {
    // Must follow the order of TreasureType. Trinket is 3 and gets "trinket"; Technology is 6,
    // past the last entry, and gets an empty icon, as does TruckAbility.
    constexpr const char* badges[] = {"device", "relic", "bluePrint", "trinket", "weapon", "scroll"};
    thisTreasureType = targetTreasureType;
    SetTreasureMineralText();
    // The icon is made on the first call and reused after that. Its order is one above the box's,
    // so the box does not cover it.
    if (!iconSpriteRenderer) {
        iconSpriteRenderer = NewNode("icon", node)->Add<SpriteRenderer>();
        iconSpriteRenderer->node->SetLocalScale(0.15f);
        if (treasureBoxSpriteRenderer) iconSpriteRenderer->order = treasureBoxSpriteRenderer->order + 1;
    }
    const auto type = static_cast<size_t>(thisTreasureType);
    iconSpriteRenderer->sprite =
        type < std::size(badges) ? Load<Sprite>(fmt::format("Texture/treasureIcons/{}", badges[type])) : nullptr;
}

// Runs from OnStart and from each SetType, so a relic chest rolls its level anew each time. A type
// with no branch here, such as Weapon, keeps its present text and picture. Without a label,
// neither picture nor level is set.
void TreasureMineral::SetTreasureMineralText() {
    label = GetInChildren<WorldText>();
    if (!treasureBoxSpriteRenderer) return;
    if (label) {
        using enum TreasureType;
        if (thisTreasureType == Device) Dress("chestDevice", deviceSprite);
        if (thisTreasureType == BluePrint) Dress("chestBluePrint", bluePrintSprite);
        if (thisTreasureType == Trinket) Dress("chestTrinket", trinkSprite);
        if (thisTreasureType == TruckAbility) Dress("chestAbility", truckAbilitySprite);
        if (thisTreasureType == Relic) {
            Dress("chestRelic", relicSprite);
            // Comes after Dress, whose plain relic picture it replaces with that of the rolled
            // level.
            SetRelicLevelByDepth();
        }
    }
    if (!useGravity) return;
    Hide(holeSpriteRenderer);
    Hide(lightSpriteRenderer);
    Hide(groundStuffContainerRenderer);
}

// Uses the label and the box renderer unchecked; the caller has tested both.
void TreasureMineral::Dress(std::string_view labelKey, Ref<Sprite> picture) {
    label->text = LocalisationSystem::GetLocalisedValue(labelKey);
    treasureBoxSpriteRenderer->sprite = picture;
}

void TreasureMineral::SetRelicLevelByDepth() {
    // Depth is negative, so the factor makes a chest count as a tenth deeper: one at -28 is
    // treated as -30.8 and leaves the top band, where the level is fixed at 0.
    const float y = Position().y * (RelicManager::instance->gotVelunBless ? 1.1f : 1);
    if (y > -30) {
        relicTreasureLevel = 0;
    } else if (const float roll = Random::Value(); y > -60) {
        // The comparison itself is the level: a roll of 0.7 gives 0, and 0.8 gives 1.
        relicTreasureLevel = roll > 0.75f;
    } else {
        // The two tests add up: a roll of 0.4 gives 0, 0.6 gives 1 and 0.9 gives 2. The roll
        // declared in the condition above is still in scope here.
        relicTreasureLevel = (roll > 0.5f) + (roll >= 0.8f);
    }
    treasureBoxSpriteRenderer->sprite =
        std::array{relicSprite, relicLevelTwoSprite, relicLevelThreeSprite}[relicTreasureLevel];
}

void TreasureMineral::SetHoleSpriteRenderer() {
    if (holeSpriteRenderer) holeSpriteRenderer->sprite = HoleSpriteOfLevel();
}

void TreasureMineral::DropFromBoss() {
    useGravity = bluePrintDropFromBoss = true;
    // Throws the chest upwards first; OnStep then applies gravity until it has come down.
    rigibody->velocity = {0, 15};
}

void TreasureMineral::DropFromSky() {
    useGravity = dropFromSky = true;
    rigibody->Freeze(false);
    treasureBoxSpriteRenderer->sprite = relicSprite;
    smokeEffect = Spawn("Effects/dropFromSkySmokeEffect", Position());
    // Makes the smoke travel with the falling chest; Got destroys it.
    smokeEffect->SetParent(node);
    Log("drop from sky");
}

void TreasureMineral::GotInTurn() {
    // Choices do not lie over each other: the one under would be left open, unanswered, once the other closed the
    // game's pause. A chest reached while another choice holds the game waits until that is closed.
    if (GameManager::instance->gamePausing) return After(reopenDelay, &TreasureMineral::GotInTurn);
    // Got repeats the pause test because it is also registered as an operation and can be run
    // without passing through here.
    Got();
}

void TreasureMineral::Got() {
    // Choices do not lie over each other: the one under would be left open, unanswered, once the other closed the
    // game's pause. A chest reached while another choice holds the game waits until that is closed.
    if (GameManager::instance->gamePausing) return After(reopenDelay, &TreasureMineral::Got);
    // Cleared only after the pause test, so a chest that has to wait keeps hold of the robot until
    // it opens.
    holdMinerRobot = false;
    if (gotGraySpriteRenderer) gotGraySpriteRenderer->color = {0.2f, 0.2f, 0.2f, 1};
    if (groundStuffContainerRenderer) groundStuffContainerRenderer->color = Color::grey;
    Hide(treasureBoxSpriteRenderer);
    Hide(lightSpriteRenderer);
    Hide(iconSpriteRenderer);
    Hide(label);
    Spawn("Effects/treasureBurst", Position());
    Grant();
    if (smokeEffect) smokeEffect->Destroy();
    // Only a chest from the sky is removed; the others stay behind, greyed and empty.
    if (dropFromSky) node->Destroy();
}

void TreasureMineral::Grant() const {
    GameManager& game = *GameManager::instance;
    BluePrintAndUnlockManager& bluePrints = *BluePrintAndUnlockManager::instance;
    switch (thisTreasureType) {
        case TreasureType::Device: return game.FindTreasureMineralOfDevice();
        case TreasureType::Relic: return game.FindTreasureMineralOfRelic(relicTreasureLevel);
        case TreasureType::BluePrint: return bluePrints.FondNextBluePrint();
        case TreasureType::Trinket: return game.FindTreasureMineralOfTrinket();
        case TreasureType::Weapon: return game.WeaponChooseBegin();
        // A scroll chest opens like the others but grants nothing here.
        case TreasureType::Scroll: return;
        case TreasureType::Technology: return bluePrints.FondNextArtifactBluePrint();
        case TreasureType::TruckAbility: return game.TruckAbilityChooseBegin();
    }
}
