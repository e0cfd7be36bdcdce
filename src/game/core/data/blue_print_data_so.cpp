/*
 * Fills a blueprint card with texts and an icon copied from the weapon, truck or tool asset it
 * links to. The link or the card's type selects the source, and one helper then overwrites the
 * display fields together. Cards of other types keep what they have.
 */
#include "game/core/data/blue_print_data_so.h"

#include "game/core/data/mining_tool_data_so.h"
#include "game/core/data/truck_data_so.h"
#include "game/core/data/weapon_detail_data_so.h"

DATA_ASSET(BluePrintDataSO, Resource,
           FIELDS(bluePrintName, bluePrintNameCH, bluePrintType, bluePrintDescription, bluePrintDescriptionCH,
                  childTypeString, bluePrintIcon, thisBluePrintType, weaponDetailDataSO, truckDataSO,
                  miningToolDataSO));

// A linked weapon wins whatever the card's type says. Truck and tool links are followed without a
// test, so a card of those types must have its link set.
void BluePrintDataSO::LoadData() {
    const auto truck = truckDataSO;
    const auto tool = miningToolDataSO;
    const bool childType = thisBluePrintType == BluePrintType::MiningToolChildType;
    if (const auto weapon = weaponDetailDataSO) {
        Describe(weapon->weaponNameCH, weapon->weaponDescription, weapon->weaponDescriptionCH, weapon->weaponIcon);
    } else if (thisBluePrintType == BluePrintType::Truck) {
        // Trucks and tools also overwrite the key; weapons and child types keep the card's own.
        bluePrintName = truck->truckName;
        Describe(truck->truckNameCH, truck->truckDescription, truck->truckDescriptionCH, truck->truckIcon);
    } else if (thisBluePrintType == BluePrintType::MiningTool) {
        bluePrintName = tool->miningToolName;
        Describe(tool->miningToolNameCH, tool->miningToolDescription, tool->miningToolDescriptionCH,
                 tool->miningToolIcon);
    } else if (childType && childTypeString == "B") {
        // The tool's plain child type description is the Chinese one, so the EN text goes first,
        // to match Describe's order.
        Describe(tool->miningToolNameCH + "TypeB", tool->typeBDescriptionEN, tool->typeBDescription, tool->typeBIcon);
    } else if (childType && childTypeString == "C") {
        Describe(tool->miningToolNameCH + "TypeC", tool->typeCDescriptionEN, tool->typeCDescription, tool->typeCIcon);
    }
}

void BluePrintDataSO::Describe(std::string nameCH, std::string description, std::string descriptionCH,
                               Ref<Sprite> icon) {
    bluePrintNameCH = std::move(nameCH);
    bluePrintDescription = std::move(description);
    bluePrintDescriptionCH = std::move(descriptionCH);
    bluePrintIcon = icon;
}
