#pragma once

#include "engine/assets/resources.h"

class MiningToolDataSO;
class Sprite;
class TruckDataSO;
class WeaponDetailDataSO;

/// The card of a found blueprint, in "BluePrintDataSO".
class BluePrintDataSO : public Resource {
public:
    enum class BluePrintType { Weapon, PlanetMap, Lab, Truck, MiningTool, MiningToolChildType };

    std::string bluePrintName;  ///< The key, and the English name.
    std::string bluePrintNameCH;
    std::string bluePrintType;  ///< The key of the interface text that names its kind.
    std::string bluePrintDescription;
    std::string bluePrintDescriptionCH;
    std::string childTypeString;  ///< "B" or "C".
    Ref<Sprite> bluePrintIcon;
    BluePrintType thisBluePrintType = BluePrintType::Weapon;
    Ref<WeaponDetailDataSO> weaponDetailDataSO;
    Ref<TruckDataSO> truckDataSO;
    Ref<MiningToolDataSO> miningToolDataSO;

    /// A weapon, truck, tool or child type takes its texts and icon from the linked asset.
    void LoadData();

private:
    void Describe(std::string nameCH, std::string description, std::string descriptionCH, Ref<Sprite> icon);
};
