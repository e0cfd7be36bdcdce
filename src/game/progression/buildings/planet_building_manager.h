#pragma once

#include "engine/scene/component.h"

/// Stands the buildings of the equipped planet labs on the surface of a run: three portals, a shop, and up to two old
/// weapons and two detection towers, on 20 candidate points spread over the middle of the world. The buildings only
/// stand there: none of them does anything yet.
class PlanetBuildingManager : public Component {
public:
    std::vector<Vec3> buildingPointPosList;  ///< The points still free.
    std::vector<Vec3> portalsPointPosList;
    std::vector<Vec3> shopPointPosList;
    std::vector<Vec3> oldWeaponPointPosList;
    std::vector<Vec3> detectionTowerPointPosList;
    Ref<Node> buildingShopPrefab, buildingOldWeaponPrefab, buildingPortalPrefab, buildingDetectionTowerPrefab;
    std::vector<Ref<Node>> buildingList;

    void OnStart() override;

    void SetAllPoints();
    void SpawnAllBuildings();

private:
    Vec3 TakePoint(int index);
    /// Up to `wanted` free points, each at least 20 units in x from the others taken here.
    void TakeApartPoints(std::vector<Vec3>& taken, int wanted);
    void SpawnAt(Ref<Node> prefab, const std::vector<Vec3>& points);
};
