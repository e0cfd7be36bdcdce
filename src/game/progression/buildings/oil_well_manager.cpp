/*
 * Runs a row of wells that earn gold on levels without mining. The manager copies an inactive
 * template until the upgrade count is met, then pushes the current speed and value to all wells,
 * so calling UpdateOilWells again applies later upgrades. Each well then works alone, filling its
 * timer, paying through MoneyManager and drawing its progress bar.
 */
#include "game/progression/buildings/oil_well_manager.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/building_data_manager.h"
#include "game/core/presentation/floating_text.h"
#include "game/progression/money/money_manager.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(OilWellController, Component, FIELDS(digTimer, digSpeed, digValue, sliderRoot, sliderValue),
          OPERATIONS(DigOut, RenderSlider));
COMPONENT(OilWellManager, Component, FIELDS(speed, value, count, controllerPrefab, containerList, controllerDistance),
          OPERATIONS(UpdateOilWells, SortControllers));

void OilWellController::OnStep() {
    digTimer += Time::Delta() * digSpeed;
    if (digTimer >= 1) {
        // The excess over 1 is dropped, so a well pumps at most once a step. At speed 0.5 a pump
        // takes about two seconds.
        digTimer = 0;
        DigOut();
    }
    RenderSlider();
}

void OilWellController::DigOut() {
    // Rounded once, so the floating text shows exactly what was paid: 2.5 pays and shows 2.
    const int gold = RoundToInt(digValue);
    MoneyManager::instance->AddGold(gold);
    AudioManager::instance->PlayClip("Audio/Pickup/coin", 0.7f);
    TextEffect::Show(fmt::format("+{}", gold), sliderRoot->Position() + Axis::up);
}

void OilWellController::RenderSlider() {
    // The bar's width runs from 0 to 0.25; a half-full timer gives 0.125.
    sliderValue->node->SetLocalScale({std::clamp(digTimer, 0.f, 1.f) * 0.25f, 0.05f, 0.1f});
}

void OilWellManager::OnCreate() {
    instance = this;
    containerList.clear();
    // Keeps the template from pumping gold as a well of its own.
    controllerPrefab->SetActive(false);
}

void OilWellManager::OnStart() {
    After(0.5f, [this] {
        const auto level = GameManager::instance->currentLevelMapData();
        if (level && level->noMining) UpdateOilWells();
    });
}

void OilWellManager::UpdateOilWells() {
    const auto level = GameManager::instance->currentLevelMapData();
    if (!level || !level->noMining) return;
    const BuildingDataManager& data = *BuildingDataManager::instance;
    speed = data.oilWellSpeedValue;
    value = data.oilWellValueValue;
    // Cuts off the fraction, so 2.9 gives two wells.
    count = int(data.oilWellCountValue);
    // Adds just the difference: with two wells and a count of five, three are cloned. A lower
    // count leaves the row as it is.
    while (std::ssize(containerList) < count) {
        const auto well = Clone(controllerPrefab, node);
        well->node->SetPosition(controllerPrefab->Position());
        well->SetActive(true);
        containerList.push_back(well);
    }
    controllerPrefab->SetActive(false);
    // Covers the old wells as well as the new, as all of them share one speed and value.
    for (const auto& well : containerList) {
        well->digSpeed = speed;
        well->digValue = value;
    }
    SortControllers();
}

void OilWellManager::SortControllers() {
    // Well 0 stands on the template's spot; at a distance of 3 the next two stand 3 and 6 units to
    // its left.
    for (int k = 0; k < std::ssize(containerList); ++k)
        containerList[k]->node->SetPosition(controllerPrefab->Position() +
                                            Axis::left * (controllerDistance * float(k)));
}
