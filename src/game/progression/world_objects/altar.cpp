/*
 * Sells random rewards at an altar for a rising price and lets the robot collect what is thrown
 * out. Contact with the robot spawns a window tied to the altar, and each donation reports its
 * price and result there. Donate charges the gold, counts the donation and picks one of four
 * rewards with a single roll. Two of them spawn a RelicDropFromAltar, which flies first and gives
 * its reward on a later touch; the other two put their goods into the world at once.
 */
#include "game/progression/world_objects/altar.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/additional_money_spawn_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/ui_round/world_objects/alter_canvas.h"
#include "game/world/tiles/flower_tile.h"

COMPONENT(Altar, Component, FIELDS(price, workTime, priceTextMesh, currentAlterCanvas, altarScrapped),
          OPERATIONS(Donate, RandomUpgrade, CharacterValueUpgrade, RandomRelic, RandomMoney, AltarDestroy));
COMPONENT(RelicDropFromAltar, Component,
          FIELDS(thisRelicType, dropCurve, timer, startPos, canTouch, got, textMesh, oneRelicSpriteRenderer,
                 randomUpgradeSpriteRenderer));

namespace {
// The donations cost 5, 10, 15, 20 and 25, so an altar takes 75 gold in all.
constexpr int donations = 5;
constexpr int priceStep = 5;
}  // namespace

void Altar::OnStart() {
    price = priceStep;
    workTime = 0;
    RenderPriceTextMesh();
    priceTextMesh->order = -5;
}

// Reads workTime as well as price, so it has to run after both have changed. The fifth donation
// brings workTime to the limit, and the scrapped label replaces the price.
void Altar::RenderPriceTextMesh() {
    if (workTime < donations) {
        priceTextMesh->text = fmt::format("$ {}", price);
        return;
    }
    priceTextMesh->text = LocalisationSystem::GetUILocalisedValue("altarScrappedShort");
    priceTextMesh->color = Color::black;
    priceTextMesh->outlineColor = Color::Hex(0x8b87ad);
}

void Altar::OnTriggerEnter(Collider& other) {
    // An open window blocks a second one, so repeated contacts do not stack windows.
    if (other.Get<MinerRobot>() && workTime < donations && !currentAlterCanvas) EnterAltar();
}

void Altar::OnTriggerExit(Collider& other) {
    if (!other.Get<MinerRobot>() || !currentAlterCanvas) return;
    currentAlterCanvas->LeaveAlter();
    // OnTriggerEnter opens a window only while this reference is empty, so it is cleared for the
    // next visit.
    currentAlterCanvas = nullptr;
}

void Altar::EnterAltar() {
    currentAlterCanvas = Spawn<AlterCanvas>("UIPrefab/alterCanvas");
    currentAlterCanvas->currentAltar = this;
    currentAlterCanvas->ShowPrice(price);
}

void Altar::Donate() {
    if (altarScrapped) return;
    MoneyManager& money = *MoneyManager::instance;
    if (money.goldCount < price) return AudioManager::instance->PlayClip("GameSounds/moneyNotEnough");
    money.SpentGold(price);
    // The old price is already paid here. The first donation costs 5 and leaves price at 10 and
    // workTime at 1.
    price += priceStep;
    ++workTime;
    RenderPriceTextMesh();
    altarScrapped = workTime >= donations;

    // One roll serves all the branches, each a quarter wide: 0.6 fails the first two tests and
    // gives a relic drop.
    const float roll = Random::Value();
    if (roll < 0.25f) {
        RandomUpgrade();
    } else if (roll < 0.5f) {
        CharacterValueUpgrade();
    } else if (roll < 0.75f) {
        RandomRelic();
    } else if (roll < 1) {
        RandomMoney();
    }
    if (currentAlterCanvas) currentAlterCanvas->ShowPrice(price);
    AudioManager::instance->PlayClip("Audio/alterWork");
}

// Takes an int because the header declares RelicType only after Altar. The drop's OnStart picks
// its label and picture by the type, so the type must be set before that runs.
void Altar::DropRelic(int type) {
    const auto drop = Spawn<RelicDropFromAltar>("Prefab/relicDropFromAltar", Position() + Axis::up * 0.5f);
    drop->thisRelicType = RelicDropFromAltar::RelicType(type);
}

void Altar::ShowResult(std::string_view key) {
    if (currentAlterCanvas) currentAlterCanvas->ShowDonateResult(LocalisationSystem::GetUILocalisedValue(key));
}

void Altar::RandomUpgrade() {
    DropRelic(int(RelicDropFromAltar::RelicType::RandomUpgrade));
    ShowResult("altarRandomUpgrade");
}

void Altar::CharacterValueUpgrade() {
    const auto flower = Spawn<FlowerTile>("Prefab/flowerTile", Position());
    // Random::Int leaves out its upper bound, so the flower carries 1 to 4 points.
    flower->pointsCount = Random::Int(1, 5);
    Log("character value upgrade");
    ShowResult("altarCharacterValueUpgrade");
}

void Altar::RandomRelic() {
    DropRelic(int(RelicDropFromAltar::RelicType::OneRelic));
    Log("random relic");
    ShowResult("altarRandomRelic");
}

void Altar::RandomMoney() {
    const Vec3 above = Position() + Axis::up * 2.f;
    AdditionalMoneySpawnManager::instance->SpawnMinerals(above, Random::Int(2, 9));
    AdditionalMoneySpawnManager::instance->SpawnCrystal(above, Random::Int(1, 3));
    Log("random money");
    ShowResult("altarRandomMoney");
}

void Altar::AltarDestroy() {
    if (const auto look = node->GetInChildren<SpriteRenderer>()) look->color = {0.5f, 0.5f, 0.5f, 1};
}

void RelicDropFromAltar::OnStart() {
    startPos = Position();
    SetContainer();
}

void RelicDropFromAltar::SetContainer() {
    const bool relic = thisRelicType == RelicType::OneRelic;
    textMesh->text = LocalisationSystem::GetLocalisedValue(relic ? "relic" : "randomUpgrade");
    oneRelicSpriteRenderer->SetActive(relic);
    randomUpgradeSpriteRenderer->SetActive(!relic);
}

void RelicDropFromAltar::OnStep() {
    if (timer >= 1) return;
    timer += Time::Delta();
    // The place is worked out from startPos and the elapsed time, not added up step by step. At
    // timer 0.5 the drop is 1.5 units to the right, and its height is 3 times the curve's value
    // there.
    SetPosition(startPos + Vec3(3 * timer, 3 * dropCurve.Evaluate(timer), 0));
    if (timer >= 1) canTouch = true;
}

void RelicDropFromAltar::OnTriggerEnter(Collider& other) {
    if (!canTouch || got || !other.Get<MinerRobot>()) return;
    // Set before the reward is given, so that a further contact cannot give it twice.
    got = true;
    node->Destroy();
    if (thisRelicType == RelicType::RandomUpgrade) {
        DataManager::instance->AddRandomFreeUpgrade();
    } else {
        GameManager::instance->RelicChooseBegin(RelicChoosePanelEnum::One);
    }
}
