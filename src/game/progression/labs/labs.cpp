/*
 * Runs the hub's diamond generator and the small components around it. The generator copies its
 * speed, batch size and capacity from LabDataManager, fills its store step by step while working,
 * and hands the store to MoneyManager on a click. ShipSetSail leaves the departure time in the
 * settings, and the next OnStart turns it into diamonds and deletes it. After a purchase
 * UpdateLabsData has to run, since the generator works on its own copies.
 */
#include "game/progression/labs/labs.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"

COMPONENT(LabBase, Component, FIELDS(spriteRenderers, labNameTextMesh));
COMPONENT(LabDiamondAutoSpawner, Component,
          FIELDS(timer, spawnSpeed, spawnCount, currentDiamondCount, maxDiamondCount, spawnSliderValueRoot, countText,
                 shipSetSailTime, shipBackTime, working, labInteraction),
          OPERATIONS(LoadData, CollectButtonClick, ShipSetSail, SpawnDiamond, LabUnlock, LabLock, RenderCountText));
COMPONENT(LabDiamondAutoSpawnerCollectButton, Component);
COMPONENT(LabsManager, Component,
          FIELDS(labCloseColor, labOpenColor, labBase, labDAS, labMR, labPR, labWeapons, labBank, labRelicResearch,
                 labTruckRepair, labTruckRail, labDeviceResearch, labDiamondAutoSpawner),
          OPERATIONS(UpdateLabsData, ShowLab, CloseLabs, CheckLabs));
COMPONENT(LabBank, Component, FIELDS(bankEquipped), OPERATIONS(LoadData));

namespace {

constexpr const char* sailTimeKey = "shipSetSailTime";

}  // namespace

void LabBase::OnCreate() {
    // Inactive children are included, so parts that are hidden at creation are gathered too.
    spriteRenderers = node->GetAllInChildren<SpriteRenderer>(Inactive::Include);
    labNameTextMesh = GetInChildren<WorldText>(Inactive::Include);
}

void LabDiamondAutoSpawner::OnStart() {
    shipBackTime = float(Time::Now());
    Settings& settings = Service<Settings>();
    shipSetSailTime = settings.GetFloat(sailTimeKey);
    // Has to come before the credit: speed and capacity are 0 until loaded, and the voyage would
    // earn nothing.
    LoadData();
    // The time away is credited once: a later visit to the hub, with no voyage between, finds no sail time.
    if (settings.Has(sailTimeKey)) {
        settings.Delete(sailTimeKey);
        const float elapsed = shipBackTime - shipSetSailTime;
        // A sail time later than now would give a negative credit and is ignored. At speed 0.1, 95
        // seconds away give floor(9.5) = 9 diamonds, which fit a capacity of 10.
        if (elapsed > 0)
            currentDiamondCount =
                std::min(maxDiamondCount, currentDiamondCount + int(std::floor(elapsed * spawnSpeed)));
    }
    RenderCountText();
}

void LabDiamondAutoSpawner::OnStep() {
    // A full store stops the timer. The batch that filled it had already reset the timer and drawn
    // the slider at 0, so the slider rests empty until diamonds are collected.
    if (!working || currentDiamondCount >= maxDiamondCount) return;
    timer += Time::Delta() * spawnSpeed;
    if (timer > 1) {
        // Starts from zero without carrying the excess over, so one step makes at most one batch.
        timer = 0;
        SpawnDiamond();
    }
    RenderSlider(timer);
}

// Leaves the current count and the timer alone, so a reload in mid-batch loses no progress.
void LabDiamondAutoSpawner::LoadData() {
    const LabDataManager& labs = *LabDataManager::instance;
    spawnSpeed = labs.diamondAutoSpawnerSpeedValue;
    spawnCount = int(labs.diamondAutoSpawnerCountValue);
    maxDiamondCount = int(labs.diamondAutoSpawnerCapacityValue);
}

void LabDiamondAutoSpawner::CollectButtonClick() {
    if (currentDiamondCount > 0) AudioManager::instance->PlayClip("Audio/Pickup/diamond");
    // The store is banked before it is cleared. An empty store banks 0, without the sound.
    MoneyManager::instance->AddDiamondInSpace(currentDiamondCount);
    currentDiamondCount = 0;
    RenderCountText();
}

void LabDiamondAutoSpawner::ShipSetSail() {
    shipSetSailTime = shipBackTime = float(Time::Now());
    Service<Settings>().SetFloat(sailTimeKey, shipSetSailTime);
}

void LabDiamondAutoSpawner::SpawnDiamond() {
    // A batch that does not fit is cut at the capacity: 9 of 10 plus a batch of 4 gives 10.
    currentDiamondCount = std::min(maxDiamondCount, currentDiamondCount + spawnCount);
    RenderCountText();
}

void LabDiamondAutoSpawner::LabUnlock() {
    working = true;
    labInteraction->SetActive(true);
}

void LabDiamondAutoSpawner::LabLock() {
    working = false;
    labInteraction->SetActive(false);
}

void LabDiamondAutoSpawner::RenderCountText() {
    countText->text = fmt::format("{}/{}", currentDiamondCount, maxDiamondCount);
}

void LabDiamondAutoSpawner::RenderSlider(float percent) { spawnSliderValueRoot->SetLocalScale({percent, 1, 1}); }

void LabDiamondAutoSpawnerCollectButton::OnPointerDown(const PointerEvent&) {
    // The generator is looked up at each click, and without one in the scene the click does
    // nothing.
    if (const auto generator = FindInScene<LabDiamondAutoSpawner>()) generator->CollectButtonClick();
}

void LabDiamondAutoSpawnerCollectButton::OnPointerEnter(const PointerEvent&) { TweenScale(node, 1.1f, 0.25f); }

void LabDiamondAutoSpawnerCollectButton::OnPointerExit(const PointerEvent&) { TweenScale(node, 1, 0.25f); }

void LabsManager::UpdateLabsData() { labDiamondAutoSpawner->LoadData(); }

void LabBank::LoadData() { bankEquipped = BluePrintAndUnlockManager::instance->labBankEquipped == 1; }
