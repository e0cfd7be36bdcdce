/*
 * Lays out candidate points along the ground and places buildings on them for the labs that are
 * equipped. SetAllPoints fills the free list, then moves points from it into one list for each
 * kind of building, so no two buildings share a point. SpawnAllBuildings turns those lists into
 * clones and must run after it. Both can be repeated: the lists are rebuilt and the old buildings
 * destroyed.
 */
#include "game/progression/buildings/planet_building_manager.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(PlanetBuildingManager, Component,
          FIELDS(buildingPointPosList, portalsPointPosList, shopPointPosList, oldWeaponPointPosList,
                 detectionTowerPointPosList, buildingShopPrefab, buildingOldWeaponPrefab, buildingPortalPrefab,
                 buildingDetectionTowerPrefab, buildingList),
          OPERATIONS(SetAllPoints, SpawnAllBuildings));

namespace {

constexpr int pointCount = 20;
constexpr int triesForApartPoints = 100;
constexpr float apartDistance = 20;

}  // namespace

void PlanetBuildingManager::OnStart() {
    SetAllPoints();
    SpawnAllBuildings();
}

void PlanetBuildingManager::SetAllPoints() {
    const float half = float(LevelMapDataSO::OfScene()->chunkCountHalf);
    buildingPointPosList.clear();
    // Twenty points make nineteen equal gaps, over 90% of the width from -10 × half to 10 × half.
    // With a half count of 10 they run from x = -90 to 90, about 9.5 apart.
    for (int i = 0; i < pointCount; ++i)
        buildingPointPosList.push_back({0.9f * (-10 * half + 20 * half * float(i) / float(pointCount - 1)), 0, 0});
    portalsPointPosList.clear();
    shopPointPosList.clear();
    oldWeaponPointPosList.clear();
    detectionTowerPointPosList.clear();

    const BluePrintAndUnlockManager& flags = *BluePrintAndUnlockManager::instance;
    // Portals choose first, while the list is still full and in order, which puts them at both
    // ends and near the middle. Each index is worked out after the previous take has shortened the
    // list: 0, then 18 of 19 left, then 9 of 18 left, which are the original points 0, 19 and 10.
    if (flags.labPlanetPortalEquipped == 1) {
        portalsPointPosList.push_back(TakePoint(0));
        portalsPointPosList.push_back(TakePoint(int(std::ssize(buildingPointPosList)) - 1));
        portalsPointPosList.push_back(TakePoint(RoundToInt(float(std::ssize(buildingPointPosList)) * 0.5f)));
    }
    if (flags.labPlanetShopEquipped == 1)
        shopPointPosList.push_back(TakePoint(Random::Int(0, int(std::ssize(buildingPointPosList)))));
    if (flags.labPlanetOldWeaponEquipped == 1) TakeApartPoints(oldWeaponPointPosList, 2);
    if (flags.labDetectionTowerEquipped == 1) TakeApartPoints(detectionTowerPointPosList, 2);
}

void PlanetBuildingManager::SpawnAllBuildings() {
    for (const auto& building : buildingList) building->DestroyNow();
    buildingList.clear();
    const Ref<Node> prefabs[] = {buildingPortalPrefab, buildingShopPrefab, buildingOldWeaponPrefab,
                                 buildingDetectionTowerPrefab};
    // The clones are not switched on one by one, so the templates are active while they are copied
    // and hidden again afterwards. All four templates must be set, even when a lab is not
    // equipped.
    for (const auto& prefab : prefabs) prefab->SetActive(true);
    SpawnAt(buildingPortalPrefab, portalsPointPosList);
    SpawnAt(buildingShopPrefab, shopPointPosList);
    SpawnAt(buildingOldWeaponPrefab, oldWeaponPointPosList);
    SpawnAt(buildingDetectionTowerPrefab, detectionTowerPointPosList);
    for (const auto& prefab : prefabs) prefab->SetActive(false);
}

// Copies the point before erasing it. Later points move down by one, so an index worked out before
// this call no longer fits.
Vec3 PlanetBuildingManager::TakePoint(int index) {
    const Vec3 point = buildingPointPosList.at(index);
    buildingPointPosList.erase(buildingPointPosList.begin() + index);
    return point;
}

// Draws free points at random and keeps those far enough from the ones in `taken`. Distance to
// other kinds of building is not checked, so a tower may stand right beside a portal. A rejected
// point stays free and may be drawn again.
void PlanetBuildingManager::TakeApartPoints(std::vector<Vec3>& taken, int wanted) {
    // The limit matters in a narrow world: with a half count of 1 the points span just 18 units,
    // so a second one can never be 20 away and the result is one building.
    for (int tries = 0; tries < triesForApartPoints && std::ssize(taken) < wanted; ++tries) {
        if (buildingPointPosList.empty()) return;
        const int index = Random::Int(0, int(std::ssize(buildingPointPosList)));
        const float x = buildingPointPosList[index].x;
        const bool apart =
            std::ranges::all_of(taken, [x](const Vec3& point) { return std::abs(point.x - x) >= apartDistance; });
        if (apart) taken.push_back(TakePoint(index));
    }
}

void PlanetBuildingManager::SpawnAt(Ref<Node> prefab, const std::vector<Vec3>& points) {
    for (const Vec3& point : points) {
        const auto building = Clone(prefab, node);
        building->SetPosition(point);
        // Remembered so that the next SpawnAllBuildings can destroy it.
        buildingList.push_back(building);
    }
}
